#pragma once
// Toggles that exclude one another: turning one on turns the others off, and the last one on
// cannot be turned off by a click unless switching off is allowed.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_allowSwitchOff = v; }
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool sendCallback);

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace Engine
