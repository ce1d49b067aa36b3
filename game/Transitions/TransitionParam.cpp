/*
 * Holds the reflection bodies for the whole family of transition settings, including FlowTarget
 * and both override types, along with the shared DEFAULT row. The setting is the root: its
 * reflected fields lead to the two override lists, and its base is built on the group and row
 * types.
 */
#include "game/Transitions/TransitionParam.h"

#include "engine/reflection/Registration.h"
#include "game/Transitions/TransitionHelper.h"
#include "game/Transitions/TransitionSetting.h"
#include "game/View/View.h"

namespace Tarn {

// Needs static lifetime, because GetTransitionParam returns a reference to it for unknown keys.
const TransitionParam TransitionParam::DEFAULT{};

std::vector<std::string> TransitionParam::getTransitionTypes() {
    return TransitionHelper::GetTransitionTypes();
}

// The field name is a string separate from the member, so renaming the member alone leaves the
// reflected name unchanged.
void TransitionParam::Reflect(Engine::TypeBuilder<TransitionParam>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("TransitionType", &TransitionParam::TransitionType);
    t.Field("Duration", &TransitionParam::Duration);
}

void TransitionGroup::Reflect(Engine::TypeBuilder<TransitionGroup>& t) {
    t.Base<Settings::GroupBase<TransitionParam>>();
}

void ViewOverrideSetup::Reflect(Engine::TypeBuilder<ViewOverrideSetup>& t) {
    t.Field("from", &ViewOverrideSetup::from);
    t.Field("to", &ViewOverrideSetup::to);
    t.Field("transitionKey", &ViewOverrideSetup::transitionKey);
}

void FlowOverrideSetup::Reflect(Engine::TypeBuilder<FlowOverrideSetup>& t) {
    t.Field("from", &FlowOverrideSetup::from);
    t.Field("to", &FlowOverrideSetup::to);
    t.Field("transitionKey", &FlowOverrideSetup::transitionKey);
}

void FlowTarget::Reflect(Engine::TypeBuilder<FlowTarget>& t) {
    t.Field("Type", &FlowTarget::Type);
    t.Field("Target", &FlowTarget::Target);
}

void TransitionSetting::Reflect(Engine::TypeBuilder<TransitionSetting>& t) {
    t.Base<Settings::SettingBase<TransitionGroup, TransitionParam>>();
    t.Field("defaultTransitionKey", &TransitionSetting::defaultTransitionKey);
    t.Field("viewOverrides", &TransitionSetting::viewOverrides);
    t.Field("flowOverrides", &TransitionSetting::flowOverrides);
}

namespace {
// Nothing uses this object by name; constructing it during static initialization is its whole
// purpose.
const Engine::AutoRegister<TransitionSetting> kTransitionSettingType;
}

}  // namespace Tarn
