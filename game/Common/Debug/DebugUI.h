#pragma once
// The tabbed debug UI root: a button opens and closes the panel (with its mask); the tabs under
// the tab root switch the pages, one selected at a time. Nothing in the game calls Init; a debug
// scene does.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Layer/UIBase.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tarn::Common {

class DebugTab;

class DebugUI : public UI::UIBase {
public:
    Engine::Ref<Engine::GameObject> m_mask;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<Engine::GameObject> m_rootTab;

    void Init();
    // Selects the tab (the current one is deselected first).
    void ClickTab(DebugTab* tab);
    void ChangeView();
    void TriggerOpenPage();

    bool isOpen() const { return m_isOpen; }
    DebugTab* current() const { return m_current.get(); }
    const std::vector<Engine::Ref<DebugTab>>& tabs() const { return m_tabs; }

    static void Reflect(Engine::TypeBuilder<DebugUI>& t);

private:
    std::vector<Engine::Ref<DebugTab>> m_tabs;
    Engine::Ref<DebugTab> m_current;
    bool m_isOpen = false;
};

}  // namespace Tarn::Common
