#pragma once
// The common message dialog: a message with a confirm button and, when asked, a cancel button.
// While shown it is a Dialog-priority back target; a back request cancels it (or confirms a
// confirm-only dialog).
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::UI {

class DialogUI : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    using Action = std::function<void()>;

    void Confirm(const std::string& message, Action confirm, bool enableMask = true, bool isAutoHide = true);
    void ConfirmAndCancel(const std::string& message, Action confirm, Action cancel, bool enableMask = true,
                          bool isAutoHide = true);
    // Hides the dialog: buttons off, off the back stack.
    void Hidden();

    // The two buttons; a press does nothing while the button is not interactable.
    void PressConfirm();
    void PressCancel();

    const std::string& message() const { return m_message; }
    bool confirmInteractable() const { return m_confirmInteractable; }
    bool cancelShown() const { return m_hasCancel; }
    bool maskShown() const { return m_mask; }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Dialog; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "DialogUI"; }

    static void Reflect(Engine::TypeBuilder<DialogUI>& t);

private:
    void Show(const std::string& message, Action confirm, Action cancel, bool hasCancel, bool enableMask,
              bool isAutoHide);
    void Press(Action& action);

    std::string m_message;
    Action m_confirm, m_cancel;
    bool m_hasCancel = false, m_mask = false, m_autoHide = true;
    bool m_confirmInteractable = false, m_cancelInteractable = false;
    bool m_onStack = false;
};

}  // namespace Tarn::UI
