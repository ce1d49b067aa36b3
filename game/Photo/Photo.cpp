/*
 * Keeps the key, link data and picture file of one index entry in step. The entry and its link
 * handler share a single PhotoLinkData object, so a file name set here is at once the one the
 * handler saves, loads and deletes by. The key comes before the file name, because the name is
 * derived from it.
 */
#include "game/Photo/Photo.h"

#include "engine/core/Format.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Photo/PhotoInfo.h"
#include "game/Photo/PhotoPathHelper.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::PhotographySystem {

Photo::Photo() : Photo(std::make_shared<PhotoLinkData>(), {}, {}) {}

// A null link becomes a fresh one, since SetFileName dereferences it unchecked. The handler is
// built from the member because the parameter has been moved from by then; this relies on
// photoDataLinkage being declared before _photoLinkHelper.
Photo::Photo(std::shared_ptr<PhotoLinkData> _fileLink, PhotoGameMeta _gameMeta, PhotoMiscMeta _miscMeta)
    : photoDataLinkage(_fileLink ? std::move(_fileLink) : std::make_shared<PhotoLinkData>()),
      gameMeta(std::move(_gameMeta)),
      miscMeta(std::move(_miscMeta)),
      _photoLinkHelper(std::make_shared<PhotoLinkHandler_FileIO>(photoDataLinkage)) {}

void Photo::OnAfterDeserialize() {
    if (!photoDataLinkage) photoDataLinkage = std::make_shared<PhotoLinkData>();
    // Reading may have put another link object in place, while the constructor's handler would
    // still hold the old one.
    _photoLinkHelper = std::make_shared<PhotoLinkHandler_FileIO>(photoDataLinkage);
}

void Photo::SetupKey() {
    m_key = ConstructPhotoKey(Type, gameMeta).value_or(std::string());
}

std::optional<std::string> Photo::ConstructPhotoKey(PhotoType type, const PhotoGameMeta& gameMeta) {
    switch (type) {
        case PhotoType::Landscape:
            // Each call takes a new serial number: chapter "Ch3" with serial 7 gives
            // "photo/landscape/Ch3/7".
            return Engine::Format("photo/landscape/{0}/{1}", gameMeta.chapter,
                                  Common::DeviceCacher::GetNextLandscapeSerialNumber());
        case PhotoType::EasterEgg: {
            Branchs::BranchInfo* branch = Settings::SettingManager::I()->Branch();
            if (!branch || !branch->Photo) return std::nullopt;
            for (const PhotoInfo* info : branch->Photo->Infos())
                if (info->NP == gameMeta.npKey) return info->Key();
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Photo::ConstructPhotoKey(PhotoType type, std::string npKey, std::string chapter) {
    return ConstructPhotoKey(type, PhotoGameMeta(std::move(npKey), std::move(chapter)));
}

void Photo::SetFileName(std::string fileName) {
    photoDataLinkage->photoName = std::move(fileName);
}

void Photo::Delete() {
    if (IsExist()) _photoLinkHelper->Delete();
}

void Photo::ReplacePhoto(const Engine::Texture2D* newPhoto, std::string npKey, std::string chapter) {
    gameMeta = PhotoGameMeta(std::move(npKey), std::move(chapter));
    miscMeta = PhotoMiscMeta::Now();
    // With a picture already there, key and name stay, so the new one goes to the same file and a
    // landscape takes no further serial number.
    if (!IsExist()) {
        m_key = ConstructPhotoKey(Type, gameMeta).value_or(std::string());
        // Must precede UpdatePhoto, whose Save faults on an empty name.
        SetFileName(PhotoPathHelper::PhotoNameOf(m_key).value_or(std::string()));
    }
    _photoLinkHelper->UpdatePhoto(newPhoto);
}

}  // namespace Tarn::PhotographySystem

namespace Tarn::PhotographySystem {

void Photo::Reflect(Engine::TypeBuilder<Photo>& t) {
    t.Field("Type", &Photo::Type).EnumsAsNumbers();
    t.Field("m_key", &Photo::m_key);
    t.Field("photoDataLinkage", &Photo::photoDataLinkage);
    t.Field("gameMeta", &Photo::gameMeta);
    t.Field("miscMeta", &Photo::miscMeta);
}

}  // namespace Tarn::PhotographySystem
