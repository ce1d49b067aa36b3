#pragma once
// A push button of the dry box: each click flips it between up and down and cross-fades its
// two pictures. OnButtonPressingChanged tells the new state as the toggle starts,
// OnButtonPressedChanged the state found when that toggle's fade has ended (a second click
// during a fade toggles again at once).
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Puzzles {

class DryBoxInterlayerLockButton : public Engine::MonoBehaviour,
                                   public Engine::IPointerClickHandler,
                                   public UI::ICursorHoverable {
public:
    Engine::Ref<Engine::Image> buttonDefault;  // up; takes the clicks
    Engine::Ref<Engine::Image> buttonPressed;  // down
    float fadeTime = 0.5f;

    bool IsPressed() const { return isPressed; }
    Engine::Rx::Observable<bool> OnButtonPressingChanged() const {
        return buttonPressingSubject.AsObservable();
    }
    Engine::Rx::Observable<bool> OnButtonPressedChanged() const {
        return buttonPressedSubject.AsObservable();
    }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    UI::CursorTarget GetCursorTarget(Engine::GameObject*) override { return UI::CursorTarget::Puzzle_Finger; }
    // Neither picture takes clicks any more.
    void SetFinished();

    static void Reflect(Engine::TypeBuilder<DryBoxInterlayerLockButton>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Toggle();
    Engine::Task<void> CrossFade(bool pressed);

    bool isPressed = false;
    bool m_finished = false;
    Engine::Rx::Subject<bool> buttonPressingSubject;
    Engine::Rx::Subject<bool> buttonPressedSubject;
};

}  // namespace Tarn::Puzzles
