/*
 * Runs the hammock in two phases: first an item is used on it, then the player knocks left and
 * right through the step pictures. CurrentPuzzle enters the phase that m_ropeFlag calls for, and
 * HandleItemInteractived moves from the first to the second. Knock gets its verdict from
 * m_sequence and starts Fail or NextStep, which animate and reopen the triggers. Input is held off
 * through m_performing while they run. The last right knock leads to CompleteKnock, but the puzzle
 * completes only in OnItemAllPicked.
 */
#include "game/Puzzles/Hammock/PuzzleHammock.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleHammock> kPuzzleHammockComponent;

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

// KnockStep is the picture that waits for a knock; CorrectTransition replaces it for a second
// after a right one.
void KnockStepPair::Reflect(Engine::TypeBuilder<KnockStepPair>& t) {
    t.Field("KnockStep", &KnockStepPair::KnockStep);
    t.Field("CorrectTransition", &KnockStepPair::CorrectTransition);
}

void PuzzleHammock::Init() {
    PuzzleItemAnimateTrigger::Init();
    const std::string fault = KnockSequence::Check(m_answer.size(), m_steps.size());
    if (!fault.empty()) {
        // From here on the item, the knocks and the triggers are all refused, since m_sequence is
        // never built.
        m_refused = true;
        Engine::Debug::LogError("[Hammock] " + Key() + " " + fault + "; it stays still", this);
        return;
    }
    m_sequence = KnockSequence(m_answer, static_cast<int>(m_steps.size()));
}

void PuzzleHammock::CurrentPuzzle() {
    PuzzleItemAnimateTrigger::CurrentPuzzle();
    if (m_refused) {
        SetItemInteractivable(false);
        EnableClickTrigger(false);
        return;
    }
    InitPuzzle();
}

void PuzzleHammock::InitPuzzle() {
    // A set flag means the item was used on an earlier visit, so the knocking starts at once.
    // Knocks already made are not kept: FirstStep begins again at the first picture.
    m_enterKnockState = Flag::FlagManager::I()->IsTrue(m_ropeFlag);
    // Done in both phases, because HandleItemInteractived goes on to FirstStep without
    // subscribing.
    Subscribe(true);
    if (!m_enterKnockState) {
        EnableClickTrigger(false);
        return;
    }
    if (Engine::Animator* animator = m_animator.get(); animator && !m_interactiveParam.empty())
        animator->SetTrigger(m_interactiveParam);
    SetActive(m_beforeHammock, false);
    SetItemInteractivable(false);
    FirstStep().Forget();
}

void PuzzleHammock::Subscribe(bool on) {
    // Entering twice without this check would add the callbacks twice, and one tap would count as
    // two knocks.
    if (on == m_subscribed) return;
    m_subscribed = on;
    for (auto [handler, left] :
         {std::pair{m_leftTrigger.get(), true}, std::pair{m_rightTrigger.get(), false}}) {
        if (!handler) continue;
        auto cb = left ? Engine::Callback<>::Bind<&PuzzleHammock::KnockLeft>(this)
                       : Engine::Callback<>::Bind<&PuzzleHammock::KnockRight>(this);
        if (on)
            handler->OnClick.Add(cb);
        else
            handler->OnClick.Remove(cb);
    }
}

void PuzzleHammock::HandleItemInteractived(const std::string& itemKey) {
    if (m_refused || itemKey.empty()) return;
    PuzzleItemAnimateTrigger::HandleItemInteractived(itemKey);
    // The End event sets m_ropeFlag, which InitPuzzle reads on the next entry.
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Flag, Common::ActionState::End, m_ropeFlag));
    m_enterKnockState = true;
    SetActive(m_beforeHammock, false);
    FirstStep().Forget();
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Puzzle_Hammock_UseItem, true);
}

// Uses the first allowed item without a drag and joins the normal path. It does nothing once the
// knocking phase has begun or while the target takes no items.
void PuzzleHammock::FitRope() {
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (m_enterKnockState || !target || !target->Interactivable() || target->AllowItems.empty()) return;
    HandleItemInteractived(target->AllowItems.front());
}

void PuzzleHammock::EnableClickTrigger(bool enabled) {
    // Knock tests this flag as well, so a call that doesn't come through the handlers is also
    // refused during an animation.
    m_performing = !enabled;
    for (ClickHandler* handler : {m_leftTrigger.get(), m_rightTrigger.get()}) {
        if (!handler) continue;
        handler->SetEnabled(enabled);
        for (Engine::Collider2D* c : handler->GetComponents<Engine::Collider2D>()) c->SetEnabled(enabled);
    }
}

void PuzzleHammock::EnterStep(int step, bool fade) {
    for (const KnockStepPair& pair : m_steps) {
        SetActive(pair.KnockStep, false);
        SetActive(pair.CorrectTransition, false);
    }
    // All pictures are hidden by now, so a step outside the list leaves none showing.
    if (step < 0 || step >= static_cast<int>(m_steps.size())) return;
    Engine::GameObject* shown = m_steps[static_cast<size_t>(step)].KnockStep.get();
    if (!shown) return;
    shown->SetActive(true);
    if (!fade) return;
    for (Engine::Image* image : shown->GetComponentsInChildren<Engine::Image>()) {
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        // A picture takes no clicks while it fades in; the callback turns them on again after one
        // second.
        image->SetRaycastTarget(false);
        // The callback holds a Ref rather than the raw pointer, as the image may be gone before
        // the fade ends.
        Engine::Ref<Engine::Image> ref(image);
        Engine::UITweens::DOFade(image, 1, 1).OnComplete([ref] {
            if (Engine::Image* i = ref.get()) i->SetRaycastTarget(true);
        });
    }
}

// Without a hands object this finishes at once, so the steps that await it still go on.
Engine::Task<void> PuzzleHammock::MoveHands(Engine::Vector3 to) {
    Engine::GameObject* hands = m_hands.get();
    if (!hands) co_return;
    co_await Engine::PathTweens::DOLocalMove(hands->transform(), to, 1).AwaitCompletion();
}

Engine::Task<void> PuzzleHammock::FirstStep() {
    EnableClickTrigger(false);
    m_currentStep = 0;
    // The rule's position and m_currentStep are reset together; otherwise the picture and the
    // expected answer would differ.
    m_sequence.Restart();
    if (Engine::GameObject* hands = m_hands.get()) {
        hands->SetActive(true);
        hands->transform()->SetLocalPosition(m_defaultHandPosition);
    }
    EnterStep(0, false);
    // The hands start at m_defaultHandPosition and move to local zero, and the triggers open only
    // when they have arrived.
    co_await MoveHands(Engine::Vector3::zero());
    EnableClickTrigger(true);
}

void PuzzleHammock::Knock(bool isLeft) {
    if (m_refused || m_performing || !m_enterKnockState) return;
    const int step = m_currentStep;
    // The rule moves on immediately, while m_currentStep follows after the animation; the triggers
    // are off while the two differ.
    const KnockResult result = m_sequence.Knock(isLeft);
    if (result == KnockResult::Ignored) return;
    Engine::Debug::Log(Engine::Format("[Hammock] knock {0} at step {1} of {2}: {3}",
                                      isLeft ? "left" : "right", step + 1, m_sequence.knocksAsked(),
                                      result == KnockResult::Wrong ? "wrong, from the start" : "right"));
    // Finished takes the same way as Right, since NextStep finds the end by its own step count.
    if (result == KnockResult::Wrong)
        Fail().Forget();
    else
        NextStep().Forget();
}

// The hands withdraw before the first picture returns, then come back. m_sequence needs no
// Restart, because a wrong knock has already set it to its first answer.
Engine::Task<void> PuzzleHammock::Fail() {
    PuzzleSoundExt::PlayOneShot(m_stepFailedSound);
    EnableClickTrigger(false);
    co_await MoveHands(m_defaultHandPosition);
    ShowOS(m_stepFailedOSKey);
    m_currentStep = 0;
    EnterStep(0, false);
    co_await MoveHands(Engine::Vector3::zero());
    EnableClickTrigger(true);
}

Engine::Task<void> PuzzleHammock::NextStep() {
    PuzzleSoundExt::PlayOneShot(m_stepSuccessSound);
    const KnockStepPair& pair = m_steps[static_cast<size_t>(m_currentStep)];
    SetActive(pair.KnockStep, false);
    SetActive(pair.CorrectTransition, true);
    // These copies live in the coroutine for the final fade, which comes after the wait.
    Engine::Ref<Engine::GameObject> fading = pair.CorrectTransition;
    Engine::Ref<Engine::GameObject> knocked = pair.KnockStep;
    EnableClickTrigger(false);
    co_await Engine::Delay(1.0f);
    ShowOS(m_stepCorrectOSKey);
    m_currentStep += 1;
    const int last = static_cast<int>(m_steps.size()) - 1;
    // With four pictures last is 3: the knocks at steps 0 and 1 open the next picture, and the one
    // at step 2 brings m_currentStep to 3 and falls through to the ending. The last picture is
    // never knocked on.
    if (m_currentStep != last) {
        EnterStep(m_currentStep, false);
        EnableClickTrigger(true);
        co_return;
    }
    for (const Engine::Ref<Engine::GameObject>& ref : {knocked, fading}) {
        Engine::GameObject* go = ref.get();
        if (!go) continue;
        for (Engine::Image* image : go->GetComponentsInChildren<Engine::Image>()) {
            // Alpha is set to 1 first so the fade starts from a fully visible picture.
            Engine::Color c = image->color();
            c.a = 1;
            image->SetColor(c);
            Engine::UITweens::DOFade(image, 0, FinalFadeDuration);
        }
    }
    // This waits for a set time, not for the tweens. CompleteKnock then hides both pictures, so a
    // wait shorter than FinalFadeDuration would cut the fade off.
    co_await Engine::Delay(FinalFadeWaitDuration);
    co_await CompleteKnock();
}

// m_currentStep is the last index here, so EnterStep fades in the closing picture.
Engine::Task<void> PuzzleHammock::CompleteKnock() {
    PuzzleSoundExt::PlayOneShot(m_finishSound);
    EnterStep(m_currentStep, true);
    EnableClickTrigger(false);
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    // The way back is closed because the puzzle isn't complete yet: that still depends on the
    // items being picked.
    displayBackButton = enabledBackFunction = false;
    ShowOS_FinalStep();
    Engine::Debug::Log("[Hammock] " + Key() + " rhythm complete");
    // The fade-in takes one second, so the animator is triggered after the picture is fully
    // visible.
    co_await Engine::Delay(2.0f);
    if (Engine::Animator* animator = m_animator.get(); animator && !m_knockedParam.empty())
        animator->SetTrigger(m_knockedParam);
}

void PuzzleHammock::OnItemAllPicked() {
    AfterPuzzle();
    PuzzleItemAnimateTrigger::Complete();
}

// Dropping the callbacks also clears m_subscribed, which lets the next entry add them again.
void PuzzleHammock::OnPend() {
    PuzzleItemAnimateTrigger::OnPend();
    Subscribe(false);
}

// The two final durations are registered and can be set from data. The three methods are
// registered by name, so renaming one also means changing whatever calls it by that name.
void PuzzleHammock::Reflect(Engine::TypeBuilder<PuzzleHammock>& t) {
    t.Base<PuzzleItemAnimateTrigger>();
    t.Field("m_ropeFlag", &PuzzleHammock::m_ropeFlag);
    t.Field("m_knockedParam", &PuzzleHammock::m_knockedParam);
    t.Field("m_answer", &PuzzleHammock::m_answer);
    t.Field("m_steps", &PuzzleHammock::m_steps);
    t.Field("m_beforeHammock", &PuzzleHammock::m_beforeHammock);
    t.Field("m_hands", &PuzzleHammock::m_hands);
    t.Field("m_defaultHandPosition", &PuzzleHammock::m_defaultHandPosition);
    t.Field("m_leftTrigger", &PuzzleHammock::m_leftTrigger);
    t.Field("m_rightTrigger", &PuzzleHammock::m_rightTrigger);
    t.Field("m_stepSuccessSound", &PuzzleHammock::m_stepSuccessSound);
    t.Field("m_stepFailedSound", &PuzzleHammock::m_stepFailedSound);
    t.Field("m_finishSound", &PuzzleHammock::m_finishSound);
    t.Field("m_stepCorrectOSKey", &PuzzleHammock::m_stepCorrectOSKey);
    t.Field("m_stepFailedOSKey", &PuzzleHammock::m_stepFailedOSKey);
    t.Field("FinalFadeDuration", &PuzzleHammock::FinalFadeDuration);
    t.Field("FinalFadeWaitDuration", &PuzzleHammock::FinalFadeWaitDuration);
    t.Method("FitRope", &PuzzleHammock::FitRope);
    t.Method("KnockLeft", &PuzzleHammock::KnockLeft);
    t.Method("KnockRight", &PuzzleHammock::KnockRight);
}

}  // namespace Tarn::Puzzles
