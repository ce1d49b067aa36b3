/*
 * Runs the debug panel from two pieces of state: m_current, the selected tab, and m_isOpen. Init
 * connects the button and the tabs; after that a tab click goes through ClickTab and a button
 * click through TriggerOpenPage, which flips m_isOpen and lets ChangeView apply it.
 */
#include "game/Common/Debug/DebugUI.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Common/Debug/DebugTab.h"

namespace Tarn::Common {

void DebugUI::Init() {
    static const char kOpen = 0, kTab = 0;
    if (Engine::Button* button = m_button.get())
        button->onClick().AddListener(Engine::Callback<>::Make(this, &kOpen, [this] { TriggerOpenPage(); }));
    m_tabs.clear();
    if (Engine::GameObject* root = m_rootTab.get())
        for (DebugTab* tab : root->GetComponentsInChildren<DebugTab>(true)) {
            tab->ClickEvent.Add(
                Engine::Callback<DebugTab*>::Make(this, &kTab, [this](DebugTab* t) { ClickTab(t); }));
            // Every tab starts deselected, so the pages are hidden whatever the scene had active,
            // and the first one is selected after the loop.
            tab->SetIsSelected(false);
            m_tabs.emplace_back(tab);
        }
    if (!m_tabs.empty()) ClickTab(m_tabs.front().get());
    // Brings the scene in line with m_isOpen, which is false at first, so the panel starts closed.
    ChangeView();
}

void DebugUI::ClickTab(DebugTab* tab) {
    // Deselecting first also covers a click on the current tab: it goes off and on again and ends
    // up selected. A null tab leaves none selected.
    if (DebugTab* current = m_current.get()) current->SetIsSelected(false);
    if (tab) tab->SetIsSelected(true);
    m_current = tab;
}

void DebugUI::TriggerOpenPage() {
    m_isOpen = !m_isOpen;
    ChangeView();
}

void DebugUI::ChangeView() {
    if (Engine::Button* button = m_button.get())
        if (Engine::Graphic* image = button->targetGraphic()) {
            Engine::Color c = image->color();
            // Only the alpha changes; the colour set in the scene is kept for the next opening.
            c.a = m_isOpen ? 1.0f : 0.0f;
            image->SetColor(c);
            image->SetEnabled(m_isOpen);
        }
    if (Engine::GameObject* mask = m_mask.get()) mask->SetActive(m_isOpen);
    if (Engine::GameObject* panel = m_panel.get()) panel->SetActive(m_isOpen);
}

void DebugUI::Reflect(Engine::TypeBuilder<DebugUI>& t) {
    t.Base<UI::UIBase>();
    t.Field("m_mask", &DebugUI::m_mask);
    t.Field("m_button", &DebugUI::m_button);
    t.Field("m_panel", &DebugUI::m_panel);
    t.Field("m_rootTab", &DebugUI::m_rootTab);
    // Described as a method too, so it can be reached by name as well as through the listener
    // added in Init.
    t.Method("TriggerOpenPage", &DebugUI::TriggerOpenPage);
}

namespace {
const Engine::RegisterComponent<DebugUI> kDebugUIComponent;
}  // namespace

}  // namespace Tarn::Common
