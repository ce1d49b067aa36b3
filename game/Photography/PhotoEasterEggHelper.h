#pragma once
// What the snap flow and the album ask of the photo catalogue: which entries a snapshot captured,
// and the sprite an entry's photo is framed on. Without a setting given, the current branch's.
#include <memory>
#include <string_view>
#include <vector>

#include "game/Photography/DetectResult.h"

namespace Engine {
class Sprite;
}

namespace Tarn {
class PhotoInfo;
class PhotoSetting;
}  // namespace Tarn

namespace Tarn::PhotographySystem {

class PhotoEasterEggHelper {
public:
    PhotoEasterEggHelper() = delete;

    // Every catalogue entry, in catalogue order, whose point a shot of points captured (several
    // entries of one point included). `easterEggEntries` is always a fresh list; false when it
    // stays empty.
    static bool TryGetEasterEggEntries(const DetectResult& result,
                                       std::vector<const PhotoInfo*>& easterEggEntries);
    static bool TryGetEasterEggEntries(PhotoSetting* settings, const DetectResult& result,
                                       std::vector<const PhotoInfo*>& easterEggEntries);

    // The frame sprite of the first entry of this point; null when there is none.
    static std::shared_ptr<Engine::Sprite> GetEasterEggPhotoBackground(std::string_view npKey);
    static std::shared_ptr<Engine::Sprite> GetEasterEggPhotoBackground(PhotoSetting* settings,
                                                                       std::string_view npKey);
};

}  // namespace Tarn::PhotographySystem
