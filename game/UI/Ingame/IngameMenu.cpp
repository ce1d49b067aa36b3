#include "game/UI/Ingame/IngameMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Input/ViewState.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

Engine::GameObject* IngameMenu::Page() {
    return m_page ? m_page.get() : gameObject();
}

bool IngameMenu::AllowEscape() const {
    auto* input = Inputs::InputManager::IsDestroyed() ? nullptr : Engine::FindObjectOfType<Inputs::InputManager>(true);
    if (input && input->LockType() == Inputs::LockType::All) return false;
    if (!Inputs::BackManager::IsDestroyed() && Inputs::BackManager::I()->IsBacking()) return false;
    if (Inputs::ViewState::IsTransitionPlaying()) return false;
    if (!UIManager::IsDestroyed())
        if (DialogUI* dialog = UIManager::I()->Dialog(); dialog && dialog->isActiveAndEnabled()) return false;
    return true;
}

void IngameMenu::OnBack() {
    if (!AllowEscape()) return;
    if (m_open)
        Close();
    else
        Open();
}

void IngameMenu::Open() {
    if (m_open) return;
    m_open = true;
    Page()->SetActive(true);
    Engine::Debug::Log("[IngameMenu] open", this);
    Inputs::BackManager::I()->Push(this);
}

void IngameMenu::Close() {
    if (!m_open) return;
    m_open = false;
    Engine::Debug::Log("[IngameMenu] close", this);
    if (!Inputs::BackManager::IsDestroyed()) Inputs::BackManager::I()->Pop(this);
    if (Page() != gameObject()) Page()->SetActive(false);
}

// A back request on the open menu closes it; the back stack pops it afterwards.
Engine::Task<void> IngameMenu::OnBackStart() {
    m_open = false;
    Engine::Debug::Log("[IngameMenu] close", this);
    if (Page() != gameObject()) Page()->SetActive(false);
    return Engine::Task<void>::CompletedTask();
}

void IngameMenu::Reflect(Engine::TypeBuilder<IngameMenu>& t) {
    t.Field("m_page", &IngameMenu::m_page);
}

}  // namespace Tarn::UI
