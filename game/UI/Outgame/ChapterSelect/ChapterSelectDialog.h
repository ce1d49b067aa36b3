#pragma once
// The chapter-select page's question: the chapter's picture, a text and Confirm and Cancel. It
// fades in and out over the blurred backdrop; requests while it fades, or after a confirm, are
// ignored. A back on it cancels it and counts as handled, so nothing else answers that press.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {

class UIGamepadButton;

class ChapterSelectDialog : public Engine::MonoBehaviour,
                            public Inputs::IBackTarget,
                            public Inputs::IGamepadInputReciever {
public:
    static constexpr float kFadeTime = 0.5f;

    std::function<void()> OnConfirmed;
    std::function<void()> OnCanceled;
    Engine::Ref<Engine::Text> MsgText;
    Engine::Ref<Engine::Image> ChapterImg;
    Engine::Ref<Engine::Button> ConfirmBtn;
    Engine::Ref<Engine::Button> CancelBtn;
    std::string m_msgKey;
    std::string m_msgReplaceRecordKey;

    ChapterSelectDialog();
    ~ChapterSelectDialog() override;

    void Show();
    void Hide();
    void SetMessage(bool replaceRecord);
    void SetChapterImg(std::shared_ptr<Engine::Sprite> sprite);
    void OnConfirmClicked();
    void OnCancelClicked();

    bool IsPerforming() const { return m_performing; }
    Inputs::TarnDPadSelect* DPadSelect() const { return m_dPadSelect.get(); }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Dialog; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    // Cancels the dialog (once its fade-in has ended, when it is still fading in) and takes the
    // press, so the quit question does not follow.
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "ChapterSelectDialog"; }

    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2 vec) override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    void OnTriggerRelease() override {}

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ChapterSelectDialog>& t);

private:
    void SetButtonsInteractable(bool interactable);

    bool m_performing = false;
    bool m_confirmed = false;
    bool m_cancelWhenShown = false;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    std::vector<std::unique_ptr<UIGamepadButton>> m_dPadTargets;
};

}  // namespace Tarn::UI
