/*
 * Blocks other input during a drag and restores it afterwards. Apply adds an input lock, stops the
 * gamepad broadcast and locks the back button; Release undoes all three, so each Apply needs its
 * Release. Managers that are absent are skipped.
 */
#include "game/Puzzles/Common/PuzzleDragLock.h"

#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputManager.h"
#include "game/UI/Common/BackUIHandler.h"
#include "game/UI/CommonUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::Puzzles {

namespace {
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}
}  // namespace

// The lock is created once and kept, so adding, removing and looking it up all concern the same
// uid.
PuzzleDragLock::PuzzleDragLock() : m_lock(Inputs::LockType::All) {}

void PuzzleDragLock::Apply() {
    if (Inputs::InputManager* input = Input()) input->AddLock(m_lock);
    SetBroadcast(false);
    SetBackLocked(true);
}

void PuzzleDragLock::Release() {
    if (Inputs::InputManager* input = Input()) input->RemoveLock(m_lock);
    SetBroadcast(true);
    SetBackLocked(false);
}

bool PuzzleDragLock::IsApplied() const {
    Inputs::InputManager* input = Input();
    // Asks only about the input lock; the broadcast and back button flags aren't consulted.
    return input && input->ContainsLock(m_lock.uid);
}

void PuzzleDragLock::SetBroadcast(bool enabled) {
    Inputs::InputManager* input = Input();
    Inputs::GamepadHandler* pad = input ? input->gamepadHandler() : nullptr;
    // The broadcaster's flag means the opposite of the parameter, hence the negation. It is a
    // plain flag, not a count: the last call wins.
    if (Inputs::GamepadInputBroadcaster* broadcaster = pad ? pad->inputBroadcaster() : nullptr)
        broadcaster->DisableBroadcast = !enabled;
}

void PuzzleDragLock::SetBackLocked(bool locked) {
    if (!UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return;
    UI::CommonUI* common = UI::UIManager::I()->CommonUI();
    if (UI::BackUIHandler* back = common ? common->BackHandler() : nullptr) back->IsLock = locked;
}

}  // namespace Tarn::Puzzles
