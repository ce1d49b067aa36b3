/*
 * Runs a letter as a small state machine driven by its envelopes' events. OnTransitionStart hooks
 * up the envelopes, CurrentPuzzle brings the first one to its front, and a tap then goes through
 * TriggerNextStep to the envelope at m_pointer. The envelope answers through TriggerEvent, where
 * true sets Click, and through EndEvent, which moves m_pointer on or, after the last envelope,
 * sets Wait. Wait is the state in which OnAction lets a letter being read close. m_reading and
 * m_readMomentFired keep the delayed moment and the one at the close from both firing.
 */
#include "game/Puzzles/Letter/LetterReceiving.h"

#include <algorithm>

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<LetterReceiving> kLetterReceivingComponent;

void SetActive(const Engine::Ref<Engine::CanvasGroup>& group, bool active) {
    if (Engine::CanvasGroup* g = group.get()) g->gameObject()->SetActive(active);
}
}  // namespace

LetterReceiving::LetterReceiving()
    : m_startReadLetterWithDelay(
          std::make_shared<Utilities::PuzzleAudioEvent>("Start Read Letter With Delay")) {}

LetterReceiving::~LetterReceiving() = default;

void LetterReceiving::Init() {
    PuzzleBase::Init();
    // Content faults are told once here; such a letter or envelope then simply stops.
    if (m_envelopes.empty())
        Engine::Debug::LogWarning("Letter " + Key() + " has no envelopes: it cannot be read or closed.",
                                  this);
    for (size_t i = 0; i < m_envelopes.size(); ++i) {
        LetterEnvelope* e = m_envelopes[i].get();
        if (!e)
            Engine::Debug::LogError(Engine::Format("Letter {0}: envelope {1} is missing.", Key(), i), this);
        else if (e->m_items.empty())
            Engine::Debug::LogWarning("Letter " + Key() + ": envelope " + e->gameObject()->name() +
                                          " has no pieces: it stays open with nothing to take.",
                                      this);
    }
}

void LetterReceiving::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    // Entered in any other state than Current or After, the letter shows neither group.
    SetActive(m_current, m_enterState == PuzzleState::Current);
    SetActive(m_after, m_enterState == PuzzleState::After);
    m_state = m_enterState == PuzzleState::Current ? LetterState::Init : LetterState::Wait;
    if (m_enterState != PuzzleState::Current) return;
    for (const auto& ref : m_envelopes) {
        LetterEnvelope* e = ref.get();
        if (!e) continue;
        e->Init(m_paramFlip, m_paramFade);
        // The envelopes are prepared again on every entry as Current, but the listeners are added
        // on the first one alone; a second set would make one EndEvent advance m_pointer twice.
        if (m_connected) continue;
        // The cast picks the bool overload, since the class also brings in the base's OnTrigger by
        // a using declaration.
        e->TriggerEvent.Add(Engine::Callback<bool>::Bind<static_cast<void (LetterReceiving::*)(bool)>(
                                &LetterReceiving::OnTrigger)>(this));
        e->EndEvent.Add(Engine::Callback<>::Bind<&LetterReceiving::NextStep>(this));
    }
    m_connected = true;
}

void LetterReceiving::BeforePuzzle() {
    UpdateCursors(EnvelopeState::Init);
}

void LetterReceiving::AfterPuzzle() {
    UpdateCursors(EnvelopeState::End);
}

void LetterReceiving::CurrentPuzzle() {
    m_pointer = 0;
    // A new number makes a FireReadMomentLater still waiting from an earlier reading drop its
    // moment.
    ++m_reading;
    m_readMomentFired = false;
    // With an envelope absent the state stays Init, in which taps do nothing and OnAction refuses
    // to close. Past this check the references below can be used without a null test.
    if (m_envelopes.empty() || std::any_of(m_envelopes.begin(), m_envelopes.end(),
                                           [](const Engine::Ref<LetterEnvelope>& e) { return !e.get(); }))
        return;
    for (const auto& ref : m_envelopes) ref->SwitchState(EnvelopeState::Shake);
    m_envelopes.front()->SwitchState(EnvelopeState::Front);
    UpdateCursors(m_envelopes.front()->GetEnvelopeState());
}

// Clamps m_pointer into the list, so the last envelope stays current after the reading has ended.
// With three envelopes, -1 gives index 0 and 3 gives index 2.
LetterEnvelope* LetterReceiving::CurrentEnvelope() const {
    if (m_envelopes.empty()) return nullptr;
    size_t i = std::min(static_cast<size_t>(std::max(m_pointer, 0)), m_envelopes.size() - 1);
    return m_envelopes[i].get();
}

void LetterReceiving::TriggerNextStep() {
    // Final is not set in this class; a subclass that sets it receives the taps in FinalStep.
    if (m_state == LetterState::Final) {
        FinalStep();
        return;
    }
    if (m_state != LetterState::Click) return;
    if (m_pointer >= static_cast<int>(m_envelopes.size())) return;
    if (LetterEnvelope* e = m_envelopes[static_cast<size_t>(m_pointer)].get()) e->TriggerNextStep();
    PuzzleSoundExt::PlayOneShot(m_takeoutSound);
    // A tap that ended the reading leaves the cursors its end has set (the final step's hand).
    if (m_state == LetterState::Final) return;
    // The envelope is looked up again because the tap may have ended the previous one and moved
    // m_pointer.
    if (LetterEnvelope* e = CurrentEnvelope()) UpdateCursors(e->GetEnvelopeState());
}

void LetterReceiving::TriggerExit() {
    if (OnAction()) PuzzleBase::OnBackStart().Forget();
}

Engine::Task<bool> LetterReceiving::ReqeustToBack() {
    co_return OnAction();
}

// For a letter being read, the call that closes it still returns false, as Complete has taken
// over; later calls find Exit and return true. A letter entered in another state plays the close
// sound and may be left at once.
bool LetterReceiving::OnAction() {
    if (m_state == LetterState::Exit) return true;
    if (m_enterState == PuzzleState::Current) {
        if (m_state != LetterState::Wait) return false;
        if (LetterEnvelope* e = CurrentEnvelope()) e->OnEnd();
        // Fired before the state becomes Exit, so a close within the delay does not lose the
        // moment; the flag then silences the pending one.
        FireReadMoment();
        Complete();
        m_state = LetterState::Exit;
        PuzzleSoundExt::PlayOneShot(m_closeSound);
        Engine::Debug::Log("[Letter] " + Key() + " closed");
        return false;
    }
    m_state = LetterState::Exit;
    PuzzleSoundExt::PlayOneShot(m_closeSound);
    return true;
}

void LetterReceiving::OnTrigger(bool accepting) {
    // Click is what lets TriggerNextStep pass taps on. False leaves the state alone, while the
    // sound plays for both values.
    if (accepting) m_state = LetterState::Click;
    PuzzleSoundExt::PlayOneShot(m_openSound);
}

void LetterReceiving::NextStep() {
    const int count = static_cast<int>(m_envelopes.size());
    // With three envelopes, m_pointer goes 0, 1, 2 and the third EndEvent lands here. The last
    // envelope is not faded now but in OnAction, when the letter is closed.
    if (m_pointer >= count - 1) {
        OnEnd();
        return;
    }
    if (LetterEnvelope* e = m_envelopes[static_cast<size_t>(m_pointer)].get()) e->OnEnd();
    ++m_pointer;
    if (LetterEnvelope* next = m_envelopes[static_cast<size_t>(m_pointer)].get())
        next->SwitchState(EnvelopeState::Front);
}

void LetterReceiving::OpenClose() {
    SetEnterType(PuzzleEnterType::CloseButton);
    displayBackButton = true;
    enabledBackFunction = true;
}

void LetterReceiving::OnEnd() {
    // Must be set for the close button to work: OnAction turns down a letter being read in the
    // states before Wait.
    m_state = LetterState::Wait;
    OpenClose();
    if (LetterEnvelope* e = CurrentEnvelope()) UpdateCursors(e->GetEnvelopeState());
    Engine::Debug::Log("[Letter] " + Key() + " read through");
    // The reading's number is passed by value, so the task can compare it with m_reading after the
    // delay.
    FireReadMomentLater(m_reading).Forget();
}

void LetterReceiving::FireReadMoment() {
    if (m_readMomentFired) return;
    m_readMomentFired = true;
    m_startReadLetterWithDelay->Trigger();
}

Engine::Task<void> LetterReceiving::FireReadMomentLater(int reading) {
    co_await Engine::Delay(kReadMomentDelay);
    // A close in the meantime fired it already; a new reading has a moment of its own.
    if (reading == m_reading) FireReadMoment();
}

// The cursors depend on both the puzzle's state and the envelope's, so this has to be called again
// after a step that changes either. Both cursor references may be empty.
void LetterReceiving::UpdateCursors(EnvelopeState envelopeState) {
    if (auto* c = m_cursorTrigger.get()) c->SetHoverObjectType(m_enterState, envelopeState);
    if (auto* c = m_cursorExit.get()) c->SetHoverObjectType(m_enterState, envelopeState);
}

void LetterReceiving::Reflect(Engine::TypeBuilder<LetterReceiving>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_current", &LetterReceiving::m_current);
    t.Field("m_after", &LetterReceiving::m_after);
    t.Field("m_cursorTrigger", &LetterReceiving::m_cursorTrigger);
    t.Field("m_cursorExit", &LetterReceiving::m_cursorExit);
    t.Field("m_envelopes", &LetterReceiving::m_envelopes);
    t.Field("m_paramFlip", &LetterReceiving::m_paramFlip);
    t.Field("m_paramFade", &LetterReceiving::m_paramFade);
    t.Field("m_openSound", &LetterReceiving::m_openSound);
    t.Field("m_closeSound", &LetterReceiving::m_closeSound);
    t.Field("m_takeoutSound", &LetterReceiving::m_takeoutSound);
    t.Method("TriggerNextStep", &LetterReceiving::TriggerNextStep);
    t.Method("TriggerExit", &LetterReceiving::TriggerExit);
}

}  // namespace Tarn::Puzzles
