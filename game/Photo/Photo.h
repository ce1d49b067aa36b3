#pragma once
// One entry of the photo index: its kind, key, picture link and metadata. Entries are shared
// (std::shared_ptr): the index owns them and the collection book holds the same objects.
// IsDirty (set when an easter egg's picture was replaced) lives in memory only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Texture2D.h"
#include "game/Photo/PhotoGameMeta.h"
#include "game/Photo/PhotoLinkData.h"
#include "game/Photo/PhotoLinkHandler_FileIO.h"
#include "game/Photo/PhotoMiscMeta.h"
#include "game/Photo/PhotoType.h"

namespace Tarn::PhotographySystem {

class Photo {
public:
    Photo();
    Photo(std::shared_ptr<PhotoLinkData> _fileLink, PhotoGameMeta _gameMeta, PhotoMiscMeta _miscMeta);
    Photo(const Photo&) = delete;
    Photo& operator=(const Photo&) = delete;

    PhotoType Type = PhotoType::Unknown;
    std::shared_ptr<PhotoLinkData> photoDataLinkage;
    PhotoGameMeta gameMeta;
    PhotoMiscMeta miscMeta;

    const std::string& key() const { return m_key; }
    bool IsDirty() const { return m_isDirty; }
    void SetIsDirty(bool value) { m_isDirty = value; }
    bool IsExist() const { return _photoLinkHelper->Exist(); }
    // The picture's file is written (IsExist also counts a picture still being written).
    bool IsOnDisk() const { return _photoLinkHelper->IsOnDisk(); }
    bool IsWriting() const { return _photoLinkHelper->IsWriting(); }
    const std::string& npKey() const { return gameMeta.npKey; }
    const PhotoLinkHandlerBase& LinkHandler() const { return *_photoLinkHelper; }

    void SetupKey();
    // Landscape: "photo/landscape/{chapter}/{serial}", taking the next serial number from the
    // save store; EasterEgg: the key of the first catalogue row of that point; otherwise none.
    static std::optional<std::string> ConstructPhotoKey(PhotoType type, const PhotoGameMeta& gameMeta);
    static std::optional<std::string> ConstructPhotoKey(PhotoType type, std::string npKey,
                                                        std::string chapter);

    void SetFileName(std::string fileName);
    // The picture's file, through the link handler: Save faults without a file name or when the
    // write failed; Load faults with "Exception: Target photo path doesn't exist" when there is
    // no file and yields none for a file that cannot be decoded.
    Engine::Task<void> Save(const Engine::Texture2D* texture) { return _photoLinkHelper->Save(texture); }
    Engine::Task<std::shared_ptr<Engine::Texture2D>> Load() { return _photoLinkHelper->Load(); }
    // Starts reading the picture ahead of a Load (off the frame loop); Load gives the same.
    void Prefetch() { _photoLinkHelper->Prefetch(); }
    // Removes the picture's file when there is one.
    void Delete();
    // A new picture and new metadata for the same entry; an entry without a file yet (a seeded
    // slot, a lost file) takes its key and file name anew.
    void ReplacePhoto(const Engine::Texture2D* newPhoto, std::string npKey, std::string chapter);

    void OnAfterDeserialize();

    static void Reflect(Engine::TypeBuilder<Photo>& t);

private:
    bool m_isDirty = false;
    std::string m_key;
    std::shared_ptr<PhotoLinkHandlerBase> _photoLinkHelper;
};

}  // namespace Tarn::PhotographySystem
