#pragma once
// The layout object of an interactive point, re-anchored by its puzzle's state: After at the
// position that holds the correct item, Before and Current back where it started; Skip and
// Unknown leave it where it is. Minimal for now; the interactive-points work adds the slots.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"
#include "game/Puzzles/PuzzleState.h"

namespace Tarn {

class NPLayout : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void UpdateByPuzzleState(Puzzles::PuzzleState state);

    // The object moved (this object when unset) and where it goes once the puzzle is solved.
    Engine::Ref<Engine::Transform> m_layoutObject;
    Engine::Ref<Engine::Transform> m_correctPos;

    Puzzles::PuzzleState LastState() const { return m_lastState; }

    static void Reflect(Engine::TypeBuilder<NPLayout>& t);

private:
    Engine::Transform* Target() const;

    Engine::Vector3 m_startPosition;
    bool m_hasStart = false;
    Puzzles::PuzzleState m_lastState = Puzzles::PuzzleState::Unknown;
};

}  // namespace Tarn
