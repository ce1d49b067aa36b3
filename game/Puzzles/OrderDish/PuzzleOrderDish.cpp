/*
 * Connects the bell, the ticket and the cart, leaving the decisions to m_rule. CurrentPuzzle hooks
 * the bell and resets the count; HandleItemInteractived records the ticket in the rule.
 * HandleBellClicked then asks the rule about each ring and plays what it answers: the cart, a
 * complaint or an unlock. BeforePuzzle and AfterPuzzle keep the bell and the item out of use
 * outside the puzzle's turn.
 */
#include "game/Puzzles/OrderDish/PuzzleOrderDish.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleOrderDish> kPuzzleOrderDishComponent;

// A missing animator or an empty trigger name is skipped, so either may be left unset.
void Fire(const Engine::Ref<Engine::Animator>& animator, const std::string& trigger) {
    if (Engine::Animator* a = animator.get(); a && !trigger.empty()) a->SetTrigger(trigger);
}
}  // namespace

void PuzzleOrderDish::SetBellInteractable(bool interactable) {
    if (Engine::Button* bell = m_bell.get()) bell->SetInteractable(interactable);
}

// Binds the same method and object as CurrentPuzzle does, which is how the listener to remove is
// identified.
void PuzzleOrderDish::UnhookBell() {
    if (Engine::Button* bell = m_bell.get())
        bell->onClick().RemoveListener(Engine::Callback<>::Bind<&PuzzleOrderDish::HandleBellClicked>(this));
}

void PuzzleOrderDish::BeforePuzzle() {
    SetItemInteractivable(false);
    SetBellInteractable(false);
}

void PuzzleOrderDish::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    // A visit before its turn left the bell dead; in its turn it rings again.
    SetBellInteractable(true);
    UnhookBell();  // one handler, however often the dish is entered
    if (Engine::Button* bell = m_bell.get())
        bell->onClick().AddListener(Engine::Callback<>::Bind<&PuzzleOrderDish::HandleBellClicked>(this));
    // Reset clears the ring count and makes the bell listen again, but it keeps a placed ticket.
    // After re-entry with the ticket down, the first ring calls the cart.
    m_rule.SetStep(StepAchievement);
    m_rule.Reset();
    m_bellClicked = 0;
}

void PuzzleOrderDish::AfterPuzzle() {
    SetItemInteractivable(false);
    Switch(true);
    SetBellInteractable(false);
    Fire(m_animator, m_afterTrigger);
}

// Placing the ticket does not call the cart; the next handled ring does. An empty key changes
// nothing.
void PuzzleOrderDish::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    Fire(m_animator, m_ticketTrigger);
    displayBackButton = enabledBackFunction = false;
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    m_rule.PlaceTicket();
}

// With StepAchievement at 11, rings 1 to 10 unlock nothing and ring 11 does, whether it complains
// or calls the cart. The method is also registered by name, so the rule's own check matters even
// when the button is unhooked.
void PuzzleOrderDish::HandleBellClicked() {
    const BellRule::Bell::Ring ring = m_rule.RingOnce(!m_noTicketBellOS.empty());
    // Once the cart has been called, a ring makes no sound and is not counted.
    if (!ring.handled) return;
    PuzzleSoundExt::PlayOneShot(m_bellClickSound);
    Fire(m_bellAnimator, m_bellClickedTrigger);
    m_bellClicked = m_rule.rings();
    Engine::Debug::Log(Engine::Format("[OrderDish] bell rung {0}{1}", m_bellClicked,
                                      ring.callsCart ? ", the cart is called" : ", no ticket"));
    if (ring.callsCart) {
        UnhookBell();
        // The same trigger name serves two animators: m_bellAnimator gets it on every handled
        // ring, m_animator only on the one that calls the cart.
        Fire(m_animator, m_bellClickedTrigger);
    } else if (ring.complains) {
        ShowOS(m_noTicketBellOS);
    }
    if (ring.unlocks)
        if (auto* achievements = Mox::Achievement::AchievementManager::I())
            achievements->Unlock(m_achievementName);
}

// Registered by name in Reflect; it plays the sound and changes no puzzle state.
void PuzzleOrderDish::OnCartShowUp() {
    Engine::Debug::Log("[OrderDish] " + Key() + " the cart shows up");
    PuzzleSoundExt::PlayOneShot(m_cartShowUpSound);
}

void PuzzleOrderDish::Reflect(Engine::TypeBuilder<PuzzleOrderDish>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_animator", &PuzzleOrderDish::m_animator);
    t.Field("m_ticketTrigger", &PuzzleOrderDish::m_ticketTrigger);
    t.Field("m_bellClickedTrigger", &PuzzleOrderDish::m_bellClickedTrigger);
    t.Field("m_afterTrigger", &PuzzleOrderDish::m_afterTrigger);
    t.Field("m_bellAnimator", &PuzzleOrderDish::m_bellAnimator);
    t.Field("m_bell", &PuzzleOrderDish::m_bell);
    t.Field("m_noTicketBellOS", &PuzzleOrderDish::m_noTicketBellOS);
    t.Field("m_bellClickSound", &PuzzleOrderDish::m_bellClickSound);
    t.Field("m_cartShowUpSound", &PuzzleOrderDish::m_cartShowUpSound);
    t.Field("m_achievementName", &PuzzleOrderDish::m_achievementName);
    t.Field("StepAchievement", &PuzzleOrderDish::StepAchievement);
    t.Method("HandleBellClicked", &PuzzleOrderDish::HandleBellClicked);
    t.Method("OnCartShowUp", &PuzzleOrderDish::OnCartShowUp);
}

}  // namespace Tarn::Puzzles
