#pragma once
// An on/off control; a click flips it. In a toggle group, turning one on turns the others off,
// and the last one on cannot be turned off unless the group allows it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* group);
    PersistentEvent<bool>& onValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override { SetGroup(nullptr); }

    static void Reflect(TypeBuilder<Toggle>& t);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    PersistentEvent<bool> m_onValueChanged;
};

inline const RegisterComponent<Toggle> kToggleComponent;

}  // namespace Engine
