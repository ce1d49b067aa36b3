/*
 * Entering the puzzle picks the picture from m_enterState, so only After shows the solved one. A
 * touch flips both objects at once and leaves Complete to the PuzzleEnd coroutine, which lets the
 * player see the result first.
 */
#include "game/Puzzles/Common/PuzzleOneTouch.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleSetting.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleOneTouch> kPuzzleOneTouchComponent;
}

void PuzzleOneTouch::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    Switch(m_enterState == PuzzleState::After);
}

// The two objects are always set to opposite states; a missing one is skipped.
void PuzzleOneTouch::Switch(bool isEnd) {
    if (Engine::GameObject* go = m_before.get()) go->SetActive(!isEnd);
    if (Engine::GameObject* go = m_after.get()) go->SetActive(isEnd);
}

void PuzzleOneTouch::TriggerOneTouchEnd() {
    Switch(true);
    // The wait runs in the coroutine, so the sound below starts with the touch.
    StartCoroutine(PuzzleEnd());
    if (const PuzzleSetting* table = setting()) PuzzleSoundExt::PlayOneShot(table->oneTouchSound);
}

Engine::Routine PuzzleOneTouch::PuzzleEnd() {
    co_await Engine::WaitForSeconds{kEndDelay};
    Complete();
}

void PuzzleOneTouch::Reflect(Engine::TypeBuilder<PuzzleOneTouch>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_before", &PuzzleOneTouch::m_before);
    t.Field("m_after", &PuzzleOneTouch::m_after);
}

}  // namespace Tarn::Puzzles
