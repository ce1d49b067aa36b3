/*
 * Feeds key clicks into a sliding window and unlocks when it matches the answer. Init wires each
 * key: the click enters it through Input, while pointer down and up only play sounds. On a match
 * OnLockCorrect shuts off leaving, invokes onPasswordUnlocked and starts the delayed sound; the
 * puzzle ends later, when CompletePuzzle is called.
 */
#include "game/Puzzles/Lock/PasswordLock.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/Subscription.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PasswordLock> kPasswordLockComponent;
}

void PasswordLock::Init() {
    StatefulPuzzle::Init();
    static const char kInput = 0;
    for (const auto& key : buttons) {
        PasswordLockButton* button = key.get();
        if (!button) continue;
        // Every subscription ends with the puzzle.
        Engine::Ref<PasswordLockButton> pressed = key;
        button->onClick().AddListener(
            Engine::Callback<>::Make(this, &kInput, [this, pressed] { Input(pressed.get()); }));
        button->OnPointerDownAsObservable()
            .Subscribe(
                [this](const Engine::PointerEventData&) { PuzzleSoundExt::PlayOneShot(m_pressDownSound); })
            .AddTo(this);
        button->OnPointerUpAsObservable()
            .Subscribe(
                [this](const Engine::PointerEventData&) { PuzzleSoundExt::PlayOneShot(m_pressUpSound); })
            .AddTo(this);
    }
}

void PasswordLock::Input(PasswordLockButton* button) {
    // For the answer A, B, C the presses X, A, B, C leave A, B, C once the oldest is dropped, so a
    // wrong start needs no reset. With an empty answer the window stays empty and any press
    // unlocks.
    m_userInputStream.emplace_back(button);
    while (m_userInputStream.size() > answer.size()) m_userInputStream.erase(m_userInputStream.begin());
    if (CheckAnswer()) OnLockCorrect();
}

// Until enough keys are pressed the sizes differ and the check fails; after that each position
// must refer to the same button object.
bool PasswordLock::CheckAnswer() const {
    if (m_userInputStream.size() != answer.size()) return false;
    for (size_t i = 0; i < answer.size(); ++i)
        if (m_userInputStream[i].get() != answer[i].get()) return false;
    return true;
}

// Also offered as a skip operation, and it needs nothing from the input stream. Back is disabled
// before the listeners run, so leaving is already blocked when they start.
void PasswordLock::OnLockCorrect() {
    displayBackButton = false;
    enabledBackFunction = false;
    onPasswordUnlocked.Invoke();
    PlayUnlockSound().Forget();
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
}

Engine::Task<void> PasswordLock::PlayUnlockSound() {
    co_await Engine::Delay(m_unlockSoundDelay);
    PuzzleSoundExt::PlayOneShot(m_unlockSound);
}

void PasswordLock::Reflect(Engine::TypeBuilder<PasswordLock>& t) {
    t.Base<StatefulPuzzle>();
    t.Attribute(
        PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("OnLockCorrect", &PasswordLock::OnLockCorrect)}});
    t.Field("answer", &PasswordLock::answer);
    t.Field("buttons", &PasswordLock::buttons);
    t.Field("onPasswordUnlocked", &PasswordLock::onPasswordUnlocked);
    t.Field("m_unlockSoundDelay", &PasswordLock::m_unlockSoundDelay);
    t.Field("m_unlockSound", &PasswordLock::m_unlockSound);
    t.Field("m_pressDownSound", &PasswordLock::m_pressDownSound);
    t.Field("m_pressUpSound", &PasswordLock::m_pressUpSound);
    t.Method("CompletePuzzle", &PasswordLock::CompletePuzzle);
}

}  // namespace Tarn::Puzzles
