#pragma once
// The message dialog: a text with up to two buttons (Confirm, Cancel) that fades in over the
// screen, sits on the blurred popup backdrop (or its own dim mask), is a Dialog-priority back
// target from the end of its fade-in to the end of its fade-out, and lets the d-pad move between
// its buttons. A back on it hides it and runs its cancel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {

class UIGamepadButton;

class DialogUI : public Engine::MonoBehaviour,
                 public Inputs::IBackTarget,
                 public Inputs::IGamepadInputReciever {
public:
    using Action = std::function<void()>;
    static constexpr float kFadeTime = 0.5f;

    Engine::Ref<Engine::CanvasGroup> m_canvas;
    Engine::Ref<Engine::Text> m_message;
    Engine::Ref<Engine::Button> m_confirm;
    Engine::Ref<Engine::Button> m_cancel;
    // The dialog's own dim mask, for when the blurred backdrop is not used.
    Engine::Ref<Engine::Image> m_mask;
    Action CancelEvent = [] {};
    Action ConfirmEvent = [] {};

    DialogUI();
    ~DialogUI() override;

    // One-time set-up by the owner: whether the dialog sits on the blurred popup backdrop.
    void Init(bool isBlurMask);
    void Info(const std::string& message, bool enableMask = true, bool isAutoHide = true);
    void Confirm(const std::string& message, Action fnConfirm, bool enableMask = true,
                 bool isAutoHide = true);
    void Cancel(const std::string& message, Action fnCancel, bool enableMask = true, bool isAutoHide = true);
    void ConfirmAndCancel(const std::string& message, Action fnConfirm, Action fnCancel,
                          bool enableMask = true, bool isAutoHide = true);
    void SetConfirm(bool isShow, Action fnEvent);
    void SetCancel(bool isShow, Action fnEvent);
    void SetMask(bool enableMask);
    // Fades in (a visible dialog only changes its text and buttons).
    void Show(const std::string& message);
    // Fades out; off the back stack and inactive at the end.
    void Hidden();
    void TriggerConfirm();
    void TriggerCancel();
    void CheckAndKillTweener();

    // A tap on a button (what the pointer's click does); nothing unless it can be pressed.
    void PressConfirm();
    void PressCancel();

    std::string message() const;
    bool confirmInteractable() const;
    bool cancelShown() const;
    bool confirmShown() const;
    bool maskShown() const;
    bool IsBlurMask() const { return m_isBlurMask; }
    bool IsFading() const { return m_tweener.IsActive(); }
    Inputs::TarnDPadSelect* DPadSelect() const { return m_dPadSelect.get(); }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Dialog; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "DialogUI"; }

    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2 vec) override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    void OnTriggerRelease() override {}

    static void Reflect(Engine::TypeBuilder<DialogUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButton(bool confirm);
    void SetButtonsInteractable(bool interactable);
    void SetButtonsEnabled(bool enabled);
    bool OnBackStack() const;

    // The d-pad targets of the two buttons, kept for the selector, which holds their addresses.
    std::vector<std::unique_ptr<UIGamepadButton>> m_dPadTargets;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    bool m_isBlurMask = true;
    bool m_isAutoHide = true;
    bool m_isInit = false;
    Engine::Tween m_tweener;
};

}  // namespace Tarn::UI
