#pragma once
// One chapter's panoramas and their tints; the first entry's panorama is where the chapter
// starts when no flow action names one.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Chapters/PanoramaPostEffectSetting.h"

namespace Tarn::Common {

// A chapter without panoramas asked for its post effects.
class EmptyChapterPanoramasException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ChapterInfo {
public:
    Common::Chapter Chapter = Common::Chapter::Unknown;
    std::vector<PanoramaPostEffectSetting> PanoramaPostEffectSettings;

    // The entry of this panorama key (ordinal), else the first entry; the list must not be empty.
    const PanoramaPostEffectSetting& GetPostEffectSettings(std::string_view panorama) const;

    static void Reflect(Engine::TypeBuilder<ChapterInfo>& t);
};

}  // namespace Tarn::Common
