#pragma once
// The branch's view transitions: the rows by key, the default key and the overrides by pair of
// views and by pair of flow actions.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"
#include "game/Transitions/FlowOverrideSetup.h"
#include "game/Transitions/TransitionParam.h"
#include "game/Transitions/ViewOverrideSetup.h"

namespace Tarn::GameFlow {
class GameFlowAction;
}

namespace Tarn {

class View;

class TransitionGroup : public Settings::GroupBase<TransitionParam> {
public:
    static void Reflect(Engine::TypeBuilder<TransitionGroup>& t);
};

class TransitionSetting : public Settings::SettingBase<TransitionGroup, TransitionParam> {
public:
    std::string_view GetTypeName() const override { return "TransitionSetting"; }
    void SyncData() override { SyncGroupNames(); }

    std::string defaultTransitionKey;
    std::vector<ViewOverrideSetup> viewOverrides;
    std::vector<FlowOverrideSetup> flowOverrides;

    // Among the rows from `from`, the first to `to`. `key` is set to the default key first.
    bool SearchViewOverride(const View* from, const View* to, std::string& key) const;
    // The same over the flow overrides, by action.
    bool SearchFlowOverrider(const GameFlow::GameFlowAction& from, const GameFlow::GameFlowAction& to,
                             std::string& key) const;

    static void Reflect(Engine::TypeBuilder<TransitionSetting>& t);
};

}  // namespace Tarn
