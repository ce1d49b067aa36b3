/*
 * Logs the drawer opening and plays its sound, with both the sound and the handler exposed through
 * reflection.
 */
#include "game/Puzzles/ToyHouse/PuzzleToyHouse.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleToyHouse> kPuzzleToyHouseComponent;
}

void PuzzleToyHouse::OnDrawerOpened() {
    Engine::Debug::Log("[ToyHouse] " + Key() + " drawer open");
    PuzzleSoundExt::PlayOneShot(m_drawerOpenSound);
}

void PuzzleToyHouse::Reflect(Engine::TypeBuilder<PuzzleToyHouse>& t) {
    t.Base<PuzzleItemAnimateTrigger>();
    t.Field("m_drawerOpenSound", &PuzzleToyHouse::m_drawerOpenSound);
    // The string is the name the handler is published under, so it must stay in step with the
    // animation event.
    t.Method("OnDrawerOpened", &PuzzleToyHouse::OnDrawerOpened);
}

}  // namespace Tarn::Puzzles
