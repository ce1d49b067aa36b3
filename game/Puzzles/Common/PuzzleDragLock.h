#pragma once
// What a puzzle piece holds while the player drags it: one All input lock, the gamepad
// broadcaster off and the on-screen back button locked, so nothing else reacts mid-drag.
// Each piece owns one and applies and releases that same lock.
#include "game/Input/InputLock/InputLock.h"

namespace Tarn::Puzzles {

class PuzzleDragLock {
public:
    PuzzleDragLock();

    void Apply();
    // Always safe: a lock that was never applied is simply not there.
    void Release();
    bool IsApplied() const;
    const Inputs::InputLock& Lock() const { return m_lock; }

    // The gamepad broadcaster on or off (pointer down and up switch it without a lock).
    static void SetBroadcast(bool enabled);
    static void SetBackLocked(bool locked);

private:
    Inputs::InputLock m_lock;
};

}  // namespace Tarn::Puzzles
