#pragma once
// A keypad lock without an enter key: it keeps the latest presses, as many as the answer has, and
// opens as soon as they equal the answer (same keys, same order). Completion is left to the
// scene, which calls CompletePuzzle when its opening has played.
#include <string>
#include <vector>

#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/Common/StatefulPuzzle.h"

namespace Tarn::Puzzles {

class PasswordLockButton;

class PasswordLock : public StatefulPuzzle {
public:
    std::vector<Engine::Ref<PasswordLockButton>> answer;
    std::vector<Engine::Ref<PasswordLockButton>> buttons;
    Engine::PersistentEvent<> onPasswordUnlocked;
    float m_unlockSoundDelay = 0.7f;
    std::string m_unlockSound;
    std::string m_pressDownSound;
    std::string m_pressUpSound;

    void Init() override;
    void Input(PasswordLockButton* button);
    bool CheckAnswer() const;
    // Called by the scene.
    void CompletePuzzle() { PuzzleEnd().Forget(); }
    Engine::Task<void> PlayUnlockSound();

    const std::vector<Engine::Ref<PasswordLockButton>>& userInputStream() const { return m_userInputStream; }

    static void Reflect(Engine::TypeBuilder<PasswordLock>& t);

private:
    void OnLockCorrect();

    std::vector<Engine::Ref<PasswordLockButton>> m_userInputStream;
};

}  // namespace Tarn::Puzzles
