/*
 * Changes a toggle's state and keeps its group in step: clicks and setters go through Set, which
 * stores the value before the group turns others off and listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get()) old->Unregister(this);
    m_group = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins: members already on go off, with their callbacks.
        if (m_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* g = m_group.get();
    // An inactive or disabled toggle may still go off here, leaving the group with none on.
    if (g && !on && !g->allowSwitchOff() && isActiveAndEnabled()) return;  // the last one stays on
    m_isOn = on;
    if (g && on) g->NotifyToggleOn(this, notify);
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("m_IsOn", &Toggle::m_isOn);
    t.Field("onValueChanged", &Toggle::m_onValueChanged);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::Toggle>;
