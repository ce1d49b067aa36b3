/*
 * Reads the state of one puzzle key from the manager and switches three objects to match. Nothing
 * here polls or subscribes, so UpdateState has to be called again after the state changes.
 */
#include "game/Puzzles/Common/PuzzleStateControl.h"

#include "engine/reflection/Registration.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleStateControl> kPuzzleStateControlComponent;

void Set(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}
}  // namespace

void PuzzleStateControl::UpdateState() {
    // IsDestroyed is asked before I(), so no manager is fetched after its destruction; Unknown
    // then leads to the return below.
    PuzzleManager* manager = PuzzleManager::IsDestroyed() ? nullptr : PuzzleManager::I();
    PuzzleState state = manager ? manager->GetState(PuzzleKey) : PuzzleState::Unknown;
    // Returning here keeps the objects as they are instead of hiding all three.
    if (state != PuzzleState::Before && state != PuzzleState::Current && state != PuzzleState::After) return;
    Set(m_before, state == PuzzleState::Before);
    Set(m_current, state == PuzzleState::Current);
    Set(m_after, state == PuzzleState::After);
}

void PuzzleStateControl::Reflect(Engine::TypeBuilder<PuzzleStateControl>& t) {
    t.Field("PuzzleKey", &PuzzleStateControl::PuzzleKey);
    t.Field("m_before", &PuzzleStateControl::m_before);
    t.Field("m_current", &PuzzleStateControl::m_current);
    t.Field("m_after", &PuzzleStateControl::m_after);
}

}  // namespace Tarn::Puzzles
