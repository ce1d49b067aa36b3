#pragma once
// A key of a keypad lock: a UI button that also publishes every pointer down and up over it; the
// cursor shows the puzzle finger.
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Puzzles {

class PasswordLockButton : public Engine::Button, public UI::ICursorHoverable {
public:
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerDownAsObservable() const {
        return _pointerDownSubject.AsObservable();
    }
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerUpAsObservable() const {
        return _pointerUpSubject.AsObservable();
    }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    UI::CursorTarget GetCursorTarget(Engine::GameObject*) override { return UI::CursorTarget::Puzzle_Finger; }

    static void Reflect(Engine::TypeBuilder<PasswordLockButton>& t);

private:
    const Engine::Rx::Subject<Engine::PointerEventData> _pointerDownSubject;
    const Engine::Rx::Subject<Engine::PointerEventData> _pointerUpSubject;
};

}  // namespace Tarn::Puzzles
