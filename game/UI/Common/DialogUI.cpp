#include "game/UI/Common/DialogUI.h"

#include "engine/core/GameObject.h"
#include "game/Input/BackSystem/BackManager.h"

namespace Tarn::UI {

void DialogUI::Confirm(const std::string& message, Action confirm, bool enableMask, bool isAutoHide) {
    Show(message, std::move(confirm), nullptr, false, enableMask, isAutoHide);
}

void DialogUI::ConfirmAndCancel(const std::string& message, Action confirm, Action cancel, bool enableMask,
                                bool isAutoHide) {
    Show(message, std::move(confirm), std::move(cancel), true, enableMask, isAutoHide);
}

void DialogUI::Show(const std::string& message, Action confirm, Action cancel, bool hasCancel, bool enableMask,
                    bool isAutoHide) {
    m_message = message;
    m_confirm = std::move(confirm);
    m_cancel = std::move(cancel);
    m_hasCancel = hasCancel;
    m_mask = enableMask;
    m_autoHide = isAutoHide;
    m_confirmInteractable = true;
    m_cancelInteractable = hasCancel;
    gameObject()->SetActive(true);
    if (!m_onStack) {
        m_onStack = true;
        Inputs::BackManager::I()->Push_Function(this);
    }
}

void DialogUI::Hidden() {
    m_confirmInteractable = m_cancelInteractable = false;
    if (m_onStack) {
        m_onStack = false;
        if (!Inputs::BackManager::IsDestroyed()) Inputs::BackManager::I()->Pop_Function(this);
    }
    gameObject()->SetActive(false);
}

void DialogUI::Press(Action& action) {
    if (m_autoHide) Hidden();
    m_confirmInteractable = m_cancelInteractable = false;
    Action run = std::move(action);
    if (run) run();
}

void DialogUI::PressConfirm() {
    if (m_confirmInteractable) Press(m_confirm);
}

void DialogUI::PressCancel() {
    if (m_cancelInteractable) Press(m_cancel);
}

// Back on the dialog is its cancel (the confirm of a confirm-only dialog). The back stack pops
// the dialog itself afterwards, so it is only marked off here.
Engine::Task<bool> DialogUI::ReqeustToBack() {
    return Engine::Task<bool>::FromResult(m_confirmInteractable || m_cancelInteractable);
}

Engine::Task<void> DialogUI::OnBackStart() {
    m_onStack = false;
    if (m_hasCancel)
        PressCancel();
    else
        PressConfirm();
    m_confirmInteractable = m_cancelInteractable = false;
    gameObject()->SetActive(false);
    return Engine::Task<void>::CompletedTask();
}

void DialogUI::Reflect(Engine::TypeBuilder<DialogUI>&) {}

}  // namespace Tarn::UI
