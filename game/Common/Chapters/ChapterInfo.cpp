/*
 * Picks the tint entry for a panorama key and reflects the chapter record.
 */
#include "game/Common/Chapters/ChapterInfo.h"

#include "engine/core/Format.h"

namespace Tarn::Common {

const PanoramaPostEffectSetting& ChapterInfo::GetPostEffectSettings(std::string_view panorama) const {
    for (const auto& setting : PanoramaPostEffectSettings)
        if (setting.Panorama == panorama) return setting;
    // Reached only when no key matched; an empty vector has no front() to refer to, so the call
    // throws here instead of returning a reference.
    if (PanoramaPostEffectSettings.empty())
        throw EmptyChapterPanoramasException(
            Engine::Format("{0} has no panorama post effect settings.", Chapter));
    return PanoramaPostEffectSettings.front();
}

}  // namespace Tarn::Common

namespace Tarn::Common {

void ChapterInfo::Reflect(Engine::TypeBuilder<ChapterInfo>& t) {
    t.Field("Chapter", &ChapterInfo::Chapter);
    t.Field("PanoramaPostEffectSettings", &ChapterInfo::PanoramaPostEffectSettings);
}

}  // namespace Tarn::Common
