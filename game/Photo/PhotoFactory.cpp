/*
 * Builds a photo entry in a fixed order: metadata, type, key and then, for an entry with a
 * picture, the file name derived from the key and the write itself. Both public makers share
 * CreatePhoto, so they differ only in whether a picture follows.
 */
#include "game/Photo/PhotoFactory.h"

#include "engine/core/Debug.h"
#include "game/Photo/PhotoPathHelper.h"

namespace Tarn::PhotographySystem {

std::shared_ptr<Photo> PhotoFactory::CreatePhoto(PhotoType photoType, std::string npKey,
                                                 std::string chapter) {
    auto photo =
        std::make_shared<Photo>(std::make_shared<PhotoLinkData>(),
                                PhotoGameMeta(std::move(npKey), std::move(chapter)), PhotoMiscMeta::Now());
    // Must come before SetupKey, which picks the key's form by Type; the default, Unknown, would
    // give an empty key.
    photo->Type = photoType;
    photo->SetupKey();
    return photo;
}

std::shared_ptr<Photo> PhotoFactory::CreatePhotoEmptyEntry(PhotoType _type, std::string _npKey,
                                                           std::string _chapter) {
    return CreatePhoto(_type, std::move(_npKey), std::move(_chapter));
}

std::shared_ptr<Photo> PhotoFactory::CreatePhotoOnDisk(PhotoType type, const Engine::Texture2D* texture,
                                                       std::string npKey, std::string chapter) {
    auto photo = CreatePhoto(type, std::move(npKey), std::move(chapter));
    SavePhotoFile(*photo, texture);
    return photo;
}

void PhotoFactory::SavePhotoFile(Photo& photo, const Engine::Texture2D* texture) {
    auto name = PhotoPathHelper::PhotoNameOf(photo.key());
    if (!name) {
        // The caller still receives the entry, with an empty file name and no picture.
        Engine::Debug::LogError("Photo key cannot name a file: " + photo.key());
        return;
    }
    photo.SetFileName(*name);
    // Nobody waits for the picture: the save store checks that the file is there.
    photo.Save(texture).Forget();
}

}  // namespace Tarn::PhotographySystem
