/*
 * Holds a group's members and turns the others off when one goes on, writing their state directly
 * because Set would refuse while switching off is disallowed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(t)) == m_toggles.end())
        m_toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references that have become null.
    std::erase_if(m_toggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Loops over a copy, since a callback may add or remove members and invalidate iterators into
    // m_toggles.
    auto toggles = m_toggles;
    for (auto& r : toggles) {
        Toggle* t = r.get();
        if (!t || t == on || !t->m_isOn) continue;
        t->m_isOn = false;
        if (sendCallback) t->m_onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_allowSwitchOff;
    // Lifted for the loop only; otherwise Set would leave active toggles on.
    m_allowSwitchOff = true;
    auto toggles = m_toggles;
    for (auto& r : toggles)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    m_allowSwitchOff = old;
}

}  // namespace Engine
