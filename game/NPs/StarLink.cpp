/*
 * Links the puzzle's start, the taps on the stars and the puzzle's end through callbacks, domain
 * events and tasks that nobody waits for. Start subscribes and then lets Init lock the stars and
 * hook the listener's EnableAction; that action adds the tap handlers and wakes the first star.
 * Each tap then wakes the star named by ActiveNext or finishes the link. FinishPerform serves both
 * the live finish and a puzzle passed earlier, and rewinds the index that PlayStarCrossSound steps
 * through.
 */
#include "game/NPs/StarLink.h"

#include <memory>

#include "audio/VixAudioManager.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/Common/PuzzleActivateAction.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<StarLink> kStarLinkComponent;

// Seconds allowed for a star's animation, both after a tap and after a star is woken.
constexpr float kStarPerform = 0.5f;
constexpr float kFinishToEnd = 7.0f;

void PlayOnce(const std::string& sound) {
    if (!sound.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(sound);
}

void Raise(Common::ActionType type, Common::ActionState state, const std::string& value) {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(type, state, value));
}

// The star's click source and collider take taps together.
void SetTappable(Engine::GameObject* star, bool tappable) {
    if (!star) return;
    if (auto* click = star->GetComponent<Puzzles::ClickHandler>()) click->SetEnabled(tappable);
    if (auto* collider = star->GetComponent<Engine::Collider>()) collider->SetEnabled(tappable);
}

// Null when the star is not set or has no animator, so callers must test the result.
Engine::Animator* AnimatorOf(const Engine::Ref<Puzzles::ClickHandler>& star) {
    Puzzles::ClickHandler* click = star.get();
    return click ? click->GetComponent<Engine::Animator>() : nullptr;
}
}  // namespace

void StarLink::Star::Reflect(Engine::TypeBuilder<Star>& t) {
    t.Field("ListenStar", &Star::ListenStar);
    t.Field("ActiveNext", &Star::ActiveNext);
    t.Field("ClickSound", &Star::ClickSound);
    t.Field("StarLinkCrossSound", &Star::StarLinkCrossSound);
}

void StarLink::Reflect(Engine::TypeBuilder<StarLink>& t) {
    t.Field("m_stars", &StarLink::m_stars);
    t.Field("StarLinkStartSound", &StarLink::StarLinkStartSound);
    t.Field("StarLinkCrossSound", &StarLink::StarLinkCrossSound);
    t.Field("FinishFlagKey", &StarLink::FinishFlagKey);
    t.Field("m_puzzleListener", &StarLink::m_puzzleListener);
    t.Method("PlayStarCrossSound", &StarLink::PlayStarCrossSound);
}

std::string StarLink::PuzzleKey() const {
    const Puzzles::PuzzleActivateAction* listener = m_puzzleListener.get();
    return listener ? listener->PuzzleKey() : std::string();
}

void StarLink::Start() {
    m_listening = true;
    Utilities::DomainEvents::Register<&StarLink::CheckIsPassed>(this);
    Init();
}

void StarLink::OnDestroy() {
    // The flag pairs this with the registration in Start, so nothing is unregistered if Start
    // never ran.
    if (m_listening) Utilities::DomainEvents::Unregister<&StarLink::CheckIsPassed>(this);
    m_listening = false;
}

void StarLink::Init() {
    // Locking all the stars is what enforces the order: from here on only ActiveNextStar makes a
    // star tappable.
    for (const Star& star : m_stars)
        if (Puzzles::ClickHandler* click = star.ListenStar.get()) SetTappable(click->gameObject(), false);
    Puzzles::PuzzleActivateAction* listener = m_puzzleListener.get();
    if (!listener) return;
    // Beside whatever the listener already does.
    Engine::Ref<StarLink> self(this);
    // The earlier action is copied because the assignment below overwrites it; it still runs
    // first. The new action holds a reference instead of this, so it does nothing if the component
    // has gone. Init must run once only, as a second call would wrap the action again and start
    // the link twice.
    auto onStart = listener->EnableAction;
    listener->EnableAction = [self, onStart] {
        if (onStart) onStart();
        if (StarLink* link = self.get()) link->StartLinkAsync().Forget();
    };
    auto onEnd = listener->DisableAction;
    listener->DisableAction = [onEnd] {
        if (onEnd) onEnd();
    };
}

Engine::Task<void> StarLink::StartLinkAsync() {
    StartLink(true);
    if (m_stars.empty()) co_return;
    // No other star's ActiveNext is needed to wake the first one, so its animator is taken from
    // its own click handler.
    Engine::Animator* first = AnimatorOf(m_stars.front().ListenStar);
    co_await ActiveNextStar(Engine::Ref<Engine::Animator>(first));
}

void StarLink::StartLink(bool active) {
    // A second set of handlers would make one tap run the whole step twice.
    if (!active || m_tapsAdded) return;
    m_tapsAdded = true;
    for (size_t i = 0; i < m_stars.size(); ++i) {
        Puzzles::ClickHandler* click = m_stars[i].ListenStar.get();
        if (!click) continue;
        // The handler keeps the star's index, which OnStarClicked and ListenStarClickPerform check
        // against the list's size.
        click->OnClick.Add(
            Engine::Callback<>::Make(this, &m_stars[i], [this, i] { OnStarClicked(i).Forget(); }));
    }
}

Engine::Task<void> StarLink::OnStarClicked(size_t star) {
    co_await ListenStarClickPerform(star);
    // Checked again because the list may have changed during the wait.
    if (star >= m_stars.size()) co_return;
    Engine::Ref<Engine::Animator> next = m_stars[star].ActiveNext;
    // The end is marked by an empty ActiveNext, not by the place in the list: with A naming B, B
    // naming C and C naming none, the tap on C finishes the link.
    if (!next)
        FinishStarLink().Forget();
    else
        co_await ActiveNextStar(next);
}

Engine::Task<void> StarLink::ActiveNextStar(Engine::Ref<Engine::Animator> animator) {
    Engine::Animator* a = animator.get();
    if (!a) co_return;
    a->SetTrigger(ActiveNextTrigger);
    // The tap parts are looked up on the animator's own object, so a star's click handler and
    // collider must sit beside its animator. The star can be tapped at once, before the wait below
    // is over.
    SetTappable(a->gameObject(), true);
    co_await Engine::Delay(kStarPerform);
}

Engine::Task<void> StarLink::ListenStarClickPerform(size_t index) {
    if (index >= m_stars.size()) co_return;
    const Star& star = m_stars[index];
    if (Engine::Animator* animator = AnimatorOf(star.ListenStar)) animator->SetTrigger(ClickTrigger);
    // Locked before the wait, so a quick second tap cannot advance the link again.
    if (Puzzles::ClickHandler* click = star.ListenStar.get()) SetTappable(click->gameObject(), false);
    PlayOnce(star.ClickSound);
    co_await Engine::Delay(kStarPerform);
}

Engine::Task<void> StarLink::FinishStarLink() {
    FinishPerform();
    PlayOnce(StarLinkStartSound);
    // The key is read once, before the wait, so Pending and End name the same puzzle even if the
    // listener goes away in between.
    const std::string puzzle = PuzzleKey();
    Raise(Common::ActionType::Flag, Common::ActionState::End, FinishFlagKey);
    Raise(Common::ActionType::Puzzle, Common::ActionState::Pending, puzzle);
    co_await Engine::Delay(kFinishToEnd);
    Raise(Common::ActionType::Puzzle, Common::ActionState::End, puzzle);
}

void StarLink::FinishPerform() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool(FinishState, true);
    // Rewound so that the crossing sounds begin with the first star again.
    m_playStarLinkCrossSoundIdx = 0;
    for (const Star& star : m_stars)
        if (Engine::Animator* animator = AnimatorOf(star.ListenStar)) animator->SetTrigger(AfterTrigger);
}

void StarLink::CheckIsPassed(const Common::GameFlowInitCompleteEvent&) {
    Puzzles::PuzzleManager* puzzles =
        Puzzles::PuzzleManager::IsDestroyed() ? nullptr : Puzzles::PuzzleManager::I();
    // Only the finished look is applied here; the flag and puzzle events of FinishStarLink are not
    // raised again.
    if (puzzles && puzzles->IsPassOrSkipPuzzle(PuzzleKey())) FinishPerform();
}

// Each call plays the next star's crossing sound. With three stars, calls after the third do
// nothing until FinishPerform rewinds the index.
void StarLink::PlayStarCrossSound() {
    if (m_playStarLinkCrossSoundIdx < 0 || m_playStarLinkCrossSoundIdx >= static_cast<int>(m_stars.size()))
        return;
    const Star& star = m_stars[m_playStarLinkCrossSoundIdx++];
    // A star without a crossing sound of its own uses the common one.
    PlayOnce(star.StarLinkCrossSound.empty() ? StarLinkCrossSound : star.StarLinkCrossSound);
}

}  // namespace Tarn::NPs
