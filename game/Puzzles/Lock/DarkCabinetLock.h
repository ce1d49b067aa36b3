#pragma once
// A keypad with a small monitor: each press adds a character and lights one mark. A full entry
// is judged at once: wrong plays the failure animation (keys ignored meanwhile) and clears the
// monitor, right plays the success animation and locks the pad for good. The scene then
// triggers the ending timeline, whose named track drives the puzzle camera, and the puzzle
// completes puzzleCompleteDelay seconds later.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/Lock/KeyboardButton.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Image;
class PlayableDirector;
}  // namespace Engine

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {
class UIGamepadButton;
}

namespace Tarn::Puzzles {

class DarkCabinetLock : public PuzzleBase,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    DarkCabinetLock();
    ~DarkCabinetLock() override;

    std::string m_password;
    std::vector<Engine::Ref<Engine::Image>> m_monitorNumbers;
    std::vector<KeyboardButton> m_keyboardNumbers;
    Common::AnimationTrigger m_successAnimation;
    Common::AnimationTrigger m_failedAnimation;
    Engine::Ref<Engine::PlayableDirector> playableDirector;
    float puzzleCompleteDelay = 2;
    std::string m_btnDownSound = "Button";
    std::string m_btnUpSound = "Button";
    std::string m_failedSound = "Button";
    std::string m_unlockSound = "Button";
    std::string m_endingAnimationSound = "Button";
    std::string targetTrackName;

    size_t m_passwordLength() const { return m_password.size(); }
    const std::string& currentInput() const { return m_currentInput.Value(); }
    bool IsEnterLocked() const { return m_passwordEnterLock; }
    Inputs::TarnDPadSelect* dPadSelect() const { return m_dPadSelect.get(); }

    void Init() override;
    void OnTransitionEnd() override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void Enter(char c);
    // Called by the scene once the cabinet is open; only the first call counts.
    void TriggerToPlayAnimator();
    void PlayEndingTimeline();

    static void Reflect(Engine::TypeBuilder<DarkCabinetLock>& t);

private:
    Engine::Task<void> OnFailed();
    Engine::Task<void> OnSolved();
    Engine::Task<void> PlayAnimator();
    bool IsKeyObject(const Engine::PointerEventData& eventData) const;

    Engine::Rx::ReactiveProperty<std::string> m_currentInput;
    bool m_passwordEnterLock = false;
    std::vector<std::unique_ptr<UI::UIGamepadButton>> m_dPadTargets;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    bool m_isClick = false;
};

}  // namespace Tarn::Puzzles
