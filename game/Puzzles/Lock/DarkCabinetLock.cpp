/*
 * Takes characters from the keypad into m_currentInput, whose subscription lights the monitor
 * marks, and judges the entry in Enter when it reaches the password's length. OnFailed and
 * OnSolved both raise m_passwordEnterLock, which blocks keys and d-pad alike; OnFailed alone
 * lowers it again. Solving does not complete the puzzle: that waits for TriggerToPlayAnimator,
 * which starts the ending timeline and a timed Complete.
 */
#include "game/Puzzles/Lock/DarkCabinetLock.h"

#include "engine/animation/Animator.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/rx/Subscription.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"
#include "engine/ui/Image.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<DarkCabinetLock> kDarkCabinetLockComponent;
}

DarkCabinetLock::DarkCabinetLock() = default;
DarkCabinetLock::~DarkCabinetLock() = default;

void DarkCabinetLock::Init() {
    PuzzleBase::Init();
    static const char kEnter = 0;
    for (const KeyboardButton& key : m_keyboardNumbers) {
        PasswordLockButton* button = key.button.get();
        if (!button) continue;
        // Copied so that the callback keeps its own character after the loop has moved on.
        const char c = key.input;
        button->onClick().AddListener(Engine::Callback<>::Make(this, &kEnter, [this, c] { Enter(c); }));
        button->OnPointerDownAsObservable()
            .Subscribe([this](const Engine::PointerEventData& e) {
                // The handler takes a non-const reference while the stream hands out a const one,
                // hence the copy; changes made to it do not reach other subscribers.
                Engine::PointerEventData copy = e;
                OnPointerDown(copy);
            })
            .AddTo(this);
        button->OnPointerUpAsObservable()
            .Subscribe([this](const Engine::PointerEventData& e) {
                Engine::PointerEventData copy = e;
                OnPointerUp(copy);
            })
            .AddTo(this);
    }
    // One mark per character entered.
    m_currentInput
        .Subscribe([this](const std::string& entry) {
            // Redraws all marks from the entry's length, so the same code lights and clears them.
            // An entry of two characters on four marks lights the first two; an empty one turns
            // all four off.
            for (size_t i = 0; i < m_monitorNumbers.size(); ++i)
                if (Engine::Image* mark = m_monitorNumbers[i].get())
                    mark->gameObject()->SetActive(i < entry.size());
        })
        .AddTo(this);
}

void DarkCabinetLock::OnTransitionEnd() {
    PuzzleBase::OnTransitionEnd();
    // The selector was given raw pointers to the targets, so it is disposed of and released before
    // they are destroyed. This also makes a repeated entry start afresh.
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
    m_dPadTargets.clear();
    std::vector<Inputs::ITarnSelectable*> targets;
    for (const KeyboardButton& key : m_keyboardNumbers) {
        m_dPadTargets.push_back(std::make_unique<UI::UIGamepadButton>(key.button.get()));
        // The raw pointer stays valid while m_dPadTargets grows, because the vector moves the
        // owning pointers and not the buttons.
        targets.push_back(m_dPadTargets.back().get());
    }
    m_dPadSelect =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets[0]);
    m_dPadSelect->MoveToDefault();
}

void DarkCabinetLock::Enter(char c) {
    if (m_passwordEnterLock) return;
    std::string entry = m_currentInput.Value();
    if (entry.size() < m_password.size()) entry.push_back(c);
    // Published before the entry is judged, so the last character's mark is lit while the result
    // plays. With a four-character password, the first three presses return below and the fourth
    // is compared.
    m_currentInput.SetValue(entry);
    if (entry.size() != m_password.size()) return;
    if (entry == m_password)
        OnSolved().Forget();
    else
        OnFailed().Forget();
}

Engine::Task<void> DarkCabinetLock::OnFailed() {
    // The lock spans the animation and the clearing, so no key is added to the rejected entry.
    m_passwordEnterLock = true;
    PuzzleSoundExt::PlayOneShot(m_failedSound);
    co_await m_failedAnimation.PlayAwait();
    m_currentInput.SetValue(std::string());
    m_passwordEnterLock = false;
}

// The lock stays up from here on, which keeps further keys from judging the entry again. Going
// back is switched off as well.
Engine::Task<void> DarkCabinetLock::OnSolved() {
    PuzzleSoundExt::PlayOneShot(m_unlockSound);
    enabledBackFunction = false;
    m_passwordEnterLock = true;
    co_await m_successAnimation.PlayAwait();
}

void DarkCabinetLock::TriggerToPlayAnimator() {
    // Latched for good, so repeated triggers cannot start a second timeline or a second Complete.
    if (m_isClick) return;
    m_isClick = true;
    PlayAnimator().Forget();
    PuzzleSoundExt::PlayOneShot(m_endingAnimationSound);
}

Engine::Task<void> DarkCabinetLock::PlayAnimator() {
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    PlayEndingTimeline();
    // The delay counts from the start of the timeline, not from its end, so puzzleCompleteDelay
    // has to cover as much of it as should be seen.
    co_await Engine::Delay(puzzleCompleteDelay);
    Complete();
}

void DarkCabinetLock::PlayEndingTimeline() {
    Engine::PlayableDirector* director = playableDirector.get();
    // Without a director no ending plays, yet PlayAnimator still completes the puzzle after its
    // delay.
    if (!director) return;
    PuzzleManager* manager = PuzzleManager::IsDestroyed() ? nullptr : PuzzleManager::I();
    Engine::Camera* camera = manager ? manager->puzzleCamera() : nullptr;
    Engine::Animator* animator = camera ? camera->GetComponent<Engine::Animator>() : nullptr;
    if (director->playableAsset) {
        // The camera's animator is bound at run time to the first animation track named
        // targetTrackName; other tracks keep their bindings. This comes before Play so that the
        // timeline starts with the binding in place.
        for (const Engine::TrackAsset* track : director->playableAsset->GetOutputTracks()) {
            if (track->kind != Engine::TrackKind::Animation || track->name != targetTrackName) continue;
            director->SetGenericBinding(track, animator);
            break;
        }
    }
    director->Play();
}

bool DarkCabinetLock::IsKeyObject(const Engine::PointerEventData& eventData) const {
    Engine::GameObject* hit = eventData.pointerCurrentObject();
    if (!hit) return false;
    // The object hit must be the button's own; a hit on one of its children does not count and
    // stays silent.
    for (const KeyboardButton& key : m_keyboardNumbers)
        if (PasswordLockButton* button = key.button.get(); button && button->gameObject() == hit) return true;
    return false;
}

void DarkCabinetLock::OnPointerDown(Engine::PointerEventData& eventData) {
    if (IsKeyObject(eventData)) PuzzleSoundExt::PlayOneShot(m_btnDownSound);
}

void DarkCabinetLock::OnPointerUp(Engine::PointerEventData& eventData) {
    if (IsKeyObject(eventData)) PuzzleSoundExt::PlayOneShot(m_btnUpSound);
}

void DarkCabinetLock::OnDPad(Engine::Vector2 vec) {
    // After a solved entry the lock is never lowered, so the d-pad stays dead too.
    if (m_passwordEnterLock || !m_dPadSelect) return;
    m_dPadSelect->OnDPad(vec);
}

void DarkCabinetLock::Reflect(Engine::TypeBuilder<DarkCabinetLock>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_password", &DarkCabinetLock::m_password);
    t.Field("m_monitorNumbers", &DarkCabinetLock::m_monitorNumbers);
    t.Field("m_keyboardNumbers", &DarkCabinetLock::m_keyboardNumbers);
    t.Field("m_successAnimation", &DarkCabinetLock::m_successAnimation);
    t.Field("m_failedAnimation", &DarkCabinetLock::m_failedAnimation);
    t.Field("playableDirector", &DarkCabinetLock::playableDirector);
    t.Field("puzzleCompleteDelay", &DarkCabinetLock::puzzleCompleteDelay);
    t.Field("m_btnDownSound", &DarkCabinetLock::m_btnDownSound);
    t.Field("m_btnUpSound", &DarkCabinetLock::m_btnUpSound);
    t.Field("m_failedSound", &DarkCabinetLock::m_failedSound);
    t.Field("m_unlockSound", &DarkCabinetLock::m_unlockSound);
    t.Field("m_endingAnimationSound", &DarkCabinetLock::m_endingAnimationSound);
    t.Field("targetTrackName", &DarkCabinetLock::targetTrackName);
    t.Method("TriggerToPlayAnimator", &DarkCabinetLock::TriggerToPlayAnimator);
}

}  // namespace Tarn::Puzzles
