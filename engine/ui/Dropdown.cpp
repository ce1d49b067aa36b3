#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) m_options.push_back({t});
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    if (m_options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    if (index == m_value) return;
    m_value = index;
    RefreshShownValue();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) m_expanded = true;
}

void Dropdown::Hide() {
    m_expanded = false;
}

void Dropdown::Select(int index) {
    if (!m_expanded) return;
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_expanded ? Hide() : Show();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = m_captionText.get())
        caption->SetText(m_options.empty() ? std::string() : m_options[m_value].text);
}

void Dropdown::Reflect(TypeBuilder<Dropdown>& t) {
    t.Field("m_CaptionText", &Dropdown::m_captionText);
    t.Field("m_Options", &Dropdown::m_options);
    t.Field("m_Value", &Dropdown::m_value);
    t.Field("m_OnValueChanged", &Dropdown::m_onValueChanged);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::Dropdown>;
