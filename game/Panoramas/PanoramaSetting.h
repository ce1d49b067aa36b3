#pragma once
// The branch's panoramas.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "engine/tween/Ease.h"
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Panoramas/TransitionCommon.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class PanoramaGroup : public Settings::GroupBase<PanoramaInfo> {
public:
    static void Reflect(Engine::TypeBuilder<PanoramaGroup>& t);
};

class PanoramaSetting : public Settings::SettingBase<PanoramaGroup, PanoramaInfo> {
public:
    std::string_view GetTypeName() const override { return "PanoramaSetting"; }
    void SyncData() override { SyncGroupNames(); }

    // The easing of the entry mask's fades.
    Engine::Ease CurveMask = Engine::Ease::Linear;
    Panoramas::TransitionCommon Common;
    Panoramas::TransitionCommon Cut;

    // Cut for a row of mode Cut, else Common; a key outside the table warns and gives Common
    // (the flow's entry fade needs timings either way).
    const Panoramas::TransitionCommon& GetTransition(std::string_view key);

    static void Reflect(Engine::TypeBuilder<PanoramaSetting>& t);
};

inline const Engine::AutoRegister<PanoramaSetting> kPanoramaSettingType;

}  // namespace Tarn
