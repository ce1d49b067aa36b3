/*
 * Chooses the mask-fade timings for entering a panorama from the mode of its row, and registers
 * the setting's own fields on top of those of its base.
 */
#include "game/Panoramas/PanoramaSetting.h"

#include "engine/core/Debug.h"
#include "engine/tween/EaseNames.h"

namespace Tarn {

void PanoramaGroup::Reflect(Engine::TypeBuilder<PanoramaGroup>& t) {
    t.Base<Settings::GroupBase<PanoramaInfo>>();
}

void PanoramaSetting::Reflect(Engine::TypeBuilder<PanoramaSetting>& t) {
    t.Base<Settings::SettingBase<PanoramaGroup, PanoramaInfo>>();
    t.Field("CurveMask", &PanoramaSetting::CurveMask);
    t.Field("Common", &PanoramaSetting::Common);
    t.Field("Cut", &PanoramaSetting::Cut);
}

const Panoramas::TransitionCommon& PanoramaSetting::GetTransition(std::string_view key) {
    const PanoramaInfo* info = GetInfo(key);
    if (!info) {
        Engine::Debug::LogWarning("PanoramaSetting: no panorama '" + std::string(key) +
                                  "', entering it with the Common timings.");
        return Common;
    }
    // Every mode other than Cut lands on Common, so a mode added later gets those timings without
    // a warning.
    return info->Mode == Panoramas::PanoramaMode::Cut ? Cut : Common;
}

}  // namespace Tarn
