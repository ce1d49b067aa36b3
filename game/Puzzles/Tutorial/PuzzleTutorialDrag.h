#pragma once
// The drag tutorial: completes once the player has dragged (or turned the right stick) far
// enough, summed over the squared deltas from its Init on.
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Inputs {
struct DragEvent;
struct RightStickEvent;
}  // namespace Tarn::Inputs

namespace Tarn::Puzzles {

class PuzzleTutorialDrag : public PuzzleBase {
public:
    float targetDragDelta = 10;

    void Init() override;
    Engine::Task<void> OnCompleted() override;
    void OnDestroy() override;

    void OnDrag(const Inputs::DragEvent& e);
    // The stick's rotation event, beside the gamepad receiver's own (empty) stick hook.
    using PuzzleBase::OnRightStick;
    void OnRightStick(const Inputs::RightStickEvent& e);

    float dragDeltaSum() const { return m_dragDeltaSum; }

    static void Reflect(Engine::TypeBuilder<PuzzleTutorialDrag>& t);

private:
    void Add(float squaredLength);
    void Unregister();

    float m_dragDeltaSum = 0;
    bool m_registered = false;
};

}  // namespace Tarn::Puzzles
