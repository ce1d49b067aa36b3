#pragma once
// Makes photo entries: empty slots (no picture, no file) and entries whose picture is written
// at once.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/Photo/Photo.h"

namespace Tarn::PhotographySystem {

class PhotoFactory {
public:
    static std::shared_ptr<Photo> CreatePhotoEmptyEntry(PhotoType _type, std::string _npKey,
                                                        std::string _chapter);
    static std::shared_ptr<Photo> CreatePhotoOnDisk(PhotoType type, const Engine::Texture2D* texture,
                                                    std::string npKey, std::string chapter);

private:
    static std::shared_ptr<Photo> CreatePhoto(PhotoType photoType, std::string npKey, std::string chapter);
    static void SavePhotoFile(Photo& photo, const Engine::Texture2D* texture);
};

}  // namespace Tarn::PhotographySystem
