/*
 * Keeps a chosen index into a list of options and builds a temporary list of button rows while
 * open. A left click goes to Show or Hide, which create and destroy the list's objects. A row's
 * click goes to Select, which closes the list and then passes through Set, where the index is
 * clamped, the caption refreshed and the listeners told.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    // Without options the clamp below would have an upper bound of -1, under its lower one, which
    // std::clamp does not allow.
    if (m_options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    if (index == m_value) return;
    m_value = index;
    // The value and the caption are in place before listeners run, so a listener reads the new
    // state.
    RefreshShownValue();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Dropdown::Show() {
    if (m_expanded || !IsActive() || !IsInteractable()) return;
    m_expanded = true;
    auto* own = dynamic_cast<RectTransform*>(transform());
    const float height = own ? own->rect().height : 30.0f;
    GameObject* list = GameObject::Create<RectTransform>("Dropdown List", transform());
    m_list = list;
    auto* listRect = static_cast<RectTransform*>(list->transform());
    listRect->SetAnchorMin({0, 0});
    listRect->SetAnchorMax({1, 1});
    listRect->SetOffsetMin({0, 0});
    listRect->SetOffsetMax({0, 0});
    for (size_t i = 0; i < m_options.size(); ++i) {
        GameObject* row = GameObject::Create<RectTransform>("Item " + std::to_string(i), list->transform());
        auto* rt = static_cast<RectTransform*>(row->transform());
        // Stacked under the control, the first row right below it.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 0});
        // At a height of 30, row 0 spans 0 to -30 and row 1 spans -30 to -60, measured from the
        // control's bottom edge.
        rt->SetOffsetMin({0, -height * static_cast<float>(i + 1)});
        rt->SetOffsetMax({0, -height * static_cast<float>(i)});
        auto* image = row->AddComponent<Image>();
        image->SetColor(Color(0.15f, 0.15f, 0.15f, 0.95f));
        auto* button = row->AddComponent<Button>();
        button->SetTargetGraphic(image);
        static const char kRow = 0;
        // Captured by value, so each row keeps its own index after the loop moves on.
        const int index = static_cast<int>(i);
        button->onClick().AddListener(Callback<>::Make(this, &kRow, [this, index] { Select(index); }));
        GameObject* label = GameObject::Create<RectTransform>("Label", row->transform());
        auto* lrt = static_cast<RectTransform*>(label->transform());
        lrt->SetAnchorMin({0, 0});
        lrt->SetAnchorMax({1, 1});
        lrt->SetOffsetMin({0, 0});
        lrt->SetOffsetMax({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(m_options[i].text);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color(1, 1, 1, 1));
        // Keeps the label from taking the click meant for the row's image behind it.
        text->SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    m_expanded = false;
    if (GameObject* list = m_list.get()) Object::Destroy(list);
    m_list = nullptr;
}

void Dropdown::Select(int index) {
    if (!m_expanded) return;
    // Closed first, so a listener run by SetValue finds the dropdown collapsed and may open it
    // again without this call closing it.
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
