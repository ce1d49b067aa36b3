#pragma once
// The map's rules without a scene: the glass's pull back into its region, the enlarged map's
// offset under the glass, and whether a back request leaves the map or completes it.
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Puzzles/PuzzleState.h"

namespace Tarn::Puzzles::MapRule {

// How far the glass must move in x and y so that its pivot lies in the region again: nothing
// when the pivot is inside, else the way to the nearest edge point.
Engine::Vector2 SnapDelta(std::span<const Engine::Vector2> region, Engine::Vector2 pivot);

// The enlarged map's local position that keeps the spot under the glass (the target's local x and
// y) in place when the map is scaled by `scale` about its pivot.
Engine::Vector3 ScaleUpOffset(Engine::Vector3 scale, Engine::Vector3 targetLocal);

// One visit's progress: a map entered in Current is ready once its item step is done (at once
// without an item target); the first back from a ready map completes it, any later back leaves.
class Progress {
public:
    enum class Back { Leave, Complete };

    void Enter(PuzzleState entryState, bool hasItemTarget) {
        m_entryState = entryState;
        m_isInteractiveSuccess = entryState == PuzzleState::Current ? !hasItemTarget : true;
        m_isPickupSuccess = true;
        m_isExit = false;
    }
    void ItemUsed() { m_isInteractiveSuccess = true; }
    bool IsReady() const { return m_isInteractiveSuccess && m_isPickupSuccess; }
    Back RequestBack() {
        if (m_isExit) return Back::Leave;
        m_isExit = true;
        return m_entryState == PuzzleState::Current && IsReady() ? Back::Complete : Back::Leave;
    }
    bool isInteractiveSuccess() const { return m_isInteractiveSuccess; }
    bool isPickupSuccess() const { return m_isPickupSuccess; }
    bool isExit() const { return m_isExit; }

private:
    PuzzleState m_entryState = PuzzleState::Unknown;
    bool m_isInteractiveSuccess = false;
    bool m_isPickupSuccess = false;
    bool m_isExit = false;
};

}  // namespace Tarn::Puzzles::MapRule
