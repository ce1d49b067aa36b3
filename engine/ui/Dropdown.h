#pragma once
// A drop-down list of texts: the caption shows the chosen option's text; a click opens or closes
// the list, one row per option under the control (each as tall as the control, a button with its
// text), and choosing an entry (a click on its row, or Select) sets the value, closes the list and
// notifies.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        static void Reflect(TypeBuilder<OptionData>& t) { t.Field("m_Text", &OptionData::text); }
    };

    const std::vector<OptionData>& options() const { return m_options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    // -1 while there are no options.
    int value() const { return m_options.empty() ? -1 : m_value; }
    // Clamped into the options; notifies only on a change.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    PersistentEvent<int>& onValueChanged() { return m_onValueChanged; }

    bool isExpanded() const { return m_expanded; }
    // The open list's object (its rows are its children, in option order); null while closed.
    GameObject* list() const { return m_list.get(); }
    void Show();
    void Hide();
    // Chooses an entry of the open list (as a click on it would) and closes it.
    void Select(int index);

    Ref<Text> m_captionText;

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }

    static void Reflect(TypeBuilder<Dropdown>& t);

private:
    void Set(int index, bool notify);
    void RefreshShownValue();

    std::vector<OptionData> m_options;
    int m_value = 0;
    bool m_expanded = false;
    Ref<GameObject> m_list;
    PersistentEvent<int> m_onValueChanged;
};

inline const RegisterComponent<Dropdown> kDropdownComponent;

}  // namespace Engine
