/*
 * Drives the flyer puzzle as a chain of cuts, each started by input and closed by an animation
 * event. Using the item makes the first cut; the event then arms a single tap, and that tap asks
 * m_cuts which trigger and sound come next. m_cuts holds the rule state, while m_cutStep copies
 * its step so that a change can be noticed.
 */
#include "game/Puzzles/PuzzleFlyer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleFlyer> kPuzzleFlyerComponent;
using Handler = Engine::Callback<>;
}  // namespace

// Without an animator or with an empty trigger name nothing happens, so a parameter may be left
// blank.
void PuzzleFlyer::Fire(const std::string& trigger) {
    if (Engine::Animator* a = m_animator.get(); a && !trigger.empty()) a->SetTrigger(trigger);
}

void PuzzleFlyer::SetHover(bool enabled) {
    if (Engine::Collider2D* c = m_cursorHoverCollider.get()) c->SetEnabled(enabled);
}

// Starts from a fresh rule state, with the hover collider off until the first cut turns it on.
void PuzzleFlyer::Init() {
    PuzzleItemInteraction::Init();
    m_cuts = {};
    m_cutStep = 0;
    SetHover(false);
}

void PuzzleFlyer::AfterPuzzle() {
    SetItemInteractivable(false);
    Switch(true);
    Fire(m_afterParam);
}

void PuzzleFlyer::HandleItemInteractived(const std::string& itemKey) {
    // An empty key is ignored before the base class or the cut rule hears of it.
    if (itemKey.empty()) return;
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    // From the first cut on, the puzzle offers no way back.
    displayBackButton = enabledBackFunction = false;
    Fire(m_interactiveParam);
    m_cuts.ScissorsUsed();
    m_cutStep = m_cuts.step();
    Engine::Debug::Log("[Flyer] cut 1");
    PuzzleSoundExt::PlayOneShot(m_cutsfx_1);
    SetHover(true);
}

void PuzzleFlyer::HandleCutAnimateStepFinished() {
    m_cuts.CutAnimationFinished();
    if (ClickHandler* click = m_clickEvent.get()) {
        // One tap per finished cut, however often the animation reports.
        click->OnClick.Remove(Handler::Bind<&PuzzleFlyer::HandleClickEvent>(this));
        click->OnClick.Add(Handler::Bind<&PuzzleFlyer::HandleClickEvent>(this));
    }
}

// The handler removes itself first, so further taps do nothing until the next finished cut adds it
// again.
void PuzzleFlyer::HandleClickEvent() {
    if (ClickHandler* click = m_clickEvent.get())
        click->OnClick.Remove(Handler::Bind<&PuzzleFlyer::HandleClickEvent>(this));
    const FlyerRule::Cuts::Tap tap = m_cuts.TapFlyer();
    if (tap.trigger == FlyerRule::Cuts::Trigger::None) return;
    // m_cutStep still holds the step from before the tap: if the tap moved the rule from 1 to 2,
    // this is true and "cut 2" is logged.
    const bool stepped = m_cuts.step() != m_cutStep;
    m_cutStep = m_cuts.step();
    if (stepped) Engine::Debug::Log("[Flyer] cut " + std::to_string(m_cutStep));
    if (tap.sound == 2) PuzzleSoundExt::PlayOneShot(m_cutsfx_2);
    if (tap.sound == 3) PuzzleSoundExt::PlayOneShot(m_cutsfx_3);
    if (tap.hoverOff) SetHover(false);
    Fire(tap.trigger == FlyerRule::Cuts::Trigger::Step2 ? m_step2Param : m_step1Param);
}

void PuzzleFlyer::Reflect(Engine::TypeBuilder<PuzzleFlyer>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_animator", &PuzzleFlyer::m_animator);
    t.Field("m_interactiveParam", &PuzzleFlyer::m_interactiveParam);
    t.Field("m_step1Param", &PuzzleFlyer::m_step1Param);
    t.Field("m_step2Param", &PuzzleFlyer::m_step2Param);
    t.Field("m_afterParam", &PuzzleFlyer::m_afterParam);
    t.Field("m_cutsfx_1", &PuzzleFlyer::m_cutsfx_1);
    t.Field("m_cutsfx_2", &PuzzleFlyer::m_cutsfx_2);
    t.Field("m_cutsfx_3", &PuzzleFlyer::m_cutsfx_3);
    t.Field("m_clickEvent", &PuzzleFlyer::m_clickEvent);
    t.Field("m_cursorHoverCollider", &PuzzleFlyer::m_cursorHoverCollider);
    t.Method("HandleCutAnimateStepFinished", &PuzzleFlyer::HandleCutAnimateStepFinished);
    t.Method("HandleClickEvent", &PuzzleFlyer::HandleClickEvent);
}

}  // namespace Tarn::Puzzles
