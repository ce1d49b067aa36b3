#pragma once
// A UI button of a puzzle: its click event is the UI button's own; the cursor shows the puzzle
// finger over it.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Common/IButton.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Puzzles {

class CanvasButton : public Engine::MonoBehaviour,
                     public IButton,
                     public Engine::IPointerClickHandler,
                     public UI::ICursorHoverable {
public:
    // The UI button on the same object; throws when there is none.
    Engine::PersistentEvent<>& onClick() override;
    // The UI button raises its own event.
    void OnPointerClick(Engine::PointerEventData&) override {}
    UI::CursorTarget GetCursorTarget(Engine::GameObject*) override { return UI::CursorTarget::Puzzle_Finger; }

    static void Reflect(Engine::TypeBuilder<CanvasButton>& t);
};

}  // namespace Tarn::Puzzles
