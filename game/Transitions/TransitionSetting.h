#pragma once
// The branch's view transitions.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"
#include "game/Transitions/TransitionParam.h"

namespace Tarn {

class TransitionGroup : public Settings::GroupBase<TransitionParam> {
public:
    static void Reflect(Engine::TypeBuilder<TransitionGroup>& t) {
        t.Base<Settings::GroupBase<TransitionParam>>();
    }
};

class TransitionSetting : public Settings::SettingBase<TransitionGroup, TransitionParam> {
public:
    std::string_view GetTypeName() const override { return "TransitionSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<TransitionSetting>& t) {
        t.Base<Settings::SettingBase<TransitionGroup, TransitionParam>>();
    }
};

inline const Engine::AutoRegister<TransitionSetting> kTransitionSettingType;

}  // namespace Tarn
