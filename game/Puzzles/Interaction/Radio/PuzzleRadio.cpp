/*
 * Joins the two knobs, the dial cursor and the signal handler. Knob events subscribed in Init
 * write to the cursor, and the cursor's channel event leads to UpdateAnswerVolume, which turns the
 * distance from the answer into a volume for the signal handler. Init has to run first: it checks
 * the references that the event handlers later use without a null test. A refused setup sets
 * m_inert, and the transition and pend hooks then start and stop no sound. The close-up is a
 * separate state, switched by SwitchPopup and consulted by ReqeustToBack.
 */
#include "game/Puzzles/Interaction/Radio/PuzzleRadio.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Puzzles/Interaction/Radio/CursorHandler.h"
#include "game/Puzzles/Interaction/Radio/KnobHandler.h"
#include "game/Puzzles/Interaction/Radio/LightHandler.h"
#include "game/Puzzles/Interaction/Radio/RadioRules.h"
#include "game/Puzzles/Interaction/Radio/SignalHandler.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles::Radio {

namespace {
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

void PuzzleRadio::Init() {
    PuzzleBase::Init();
    std::string error;
    KnobHandler* band = m_intervalKnob.get();
    KnobHandler* tuning = m_channelKnob.get();
    // The first failure wins. Later checks run only while error is empty, so neither a null knob
    // nor a missing signal handler is dereferenced below.
    if (!band || !tuning || !m_cursor || !m_signalHandler)
        error = "a knob, the cursor or the signal handler is missing";
    // RadioRules spreads a knob's clicks over m_maxClicks - 1 gaps, so fewer than two clicks leave
    // no gap to turn through. A knob without intervals is not tested.
    for (KnobHandler* knob : {band, tuning})
        if (error.empty() && knob->hasIntervals && knob->m_maxClicks < 2)
            error = Engine::Format("knob {0} has {1} clicks, fewer than 2", knob->gameObject()->name(),
                                   knob->m_maxClicks);
    if (error.empty()) error = m_signalHandler->Validate();
    if (!error.empty()) {
        Engine::Debug::LogError("[Radio] " + Key() + " refused: " + error, this);
        m_inert = true;
        // Leaving here skips the subscriptions, so turning a knob reaches nothing in this class.
        return;
    }
    // The lambdas capture this, so each subscription is tied to the component with AddTo.
    band->intervalClick().Subscribe([this](int click) { OnBandClick(click); }).AddTo(this);
    tuning->rotateDelta().Subscribe([this](float delta) { OnTuningDelta(delta); }).AddTo(this);
    m_cursor->onChannelUpdated().Subscribe([this](float) { UpdateAnswerVolume(); }).AddTo(this);
    // Called once directly, so the volumes match the starting channel without waiting for a cursor
    // event.
    UpdateAnswerVolume();
    if (Engine::GameObject* popup = m_popupUI.get()) popup->SetActive(false);
    if (Engine::Image* trigger = m_triggerPopup.get()) {
        trigger->SetEnabled(true);
        // Pixels of the trigger image with alpha below 0.5 do not take the pointer, so only the
        // visible shape can be clicked.
        trigger->SetAlphaHitTestMinimumThreshold(0.5f);
    }
}

void PuzzleRadio::OnBandClick(int click) {
    m_cursor->activeIntervalIndex.SetValue(click);
    Engine::Debug::Log(Engine::Format("[Radio] band {0}", click));
}

void PuzzleRadio::OnTuningDelta(float delta) {
    CursorHandler* cursor = m_cursor.get();
    // A zero delta moves nothing and only logs the current reading.
    if (delta == 0) {
        LogTuning();
        return;
    }
    // With the default speed of 10, a delta of 10 adds 0.27 to the position; from 0.9 the clamp
    // stops it at 1.
    cursor->channelPosition.SetValue(
        std::clamp(cursor->channelPosition.Value() + m_channelRotateSpeed * delta * 0.0027f, 0.0f, 1.0f));
}

void PuzzleRadio::LogTuning() const {
    const SignalHandler* signal = m_signalHandler.get();
    Engine::Debug::Log(Engine::Format("[Radio] band {0} channel {1:F3}: signal {2:F2}, noise {3:F2}",
                                      m_cursor->currentIntervalIndex(), channel(), signal->answerVolume(),
                                      1 - signal->answerVolume()));
}

float PuzzleRadio::channel01() const {
    const CursorHandler* cursor = m_cursor.get();
    return cursor ? cursor->currentChannel01() : 0;
}

float PuzzleRadio::channel() const {
    return channelMin + (channelMax - channelMin) * std::clamp(channel01(), 0.0f, 1.0f);
}

void PuzzleRadio::UpdateAnswerVolume() {
    if (SignalHandler* signal = m_signalHandler.get())
        signal->SetSignalVolume(RadioRules::AnswerVolume(channel(), answerChannel, answerHandlingRange));
}

// The solved state shows the after background at once and starts no sound. The cursor is set up
// only on the first entry in the Current state, while the signal handler starts again on each one
// because Pend has ended its loop.
void PuzzleRadio::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    if (m_inert) return;
    if (m_enterState == PuzzleState::After) {
        SetAlpha(m_backgroundAfter.get(), 1);
    } else if (m_enterState == PuzzleState::Current) {
        if (!m_isCursorInit) {
            m_isCursorInit = true;
            m_cursor->Init();
        }
        m_signalHandler->Init();
    }
}

void PuzzleRadio::OnPend() {
    PuzzleBase::OnPend();
    if (SignalHandler* signal = m_signalHandler.get(); signal && !m_inert) signal->Pend();
}

// The flag is raised straight away and does not wait for the half-second fade. An empty
// itemSetupFlag raises nothing.
void PuzzleRadio::RaiseItemFlag() {
    if (Engine::Image* background = m_backgroundAfter.get())
        Engine::UITweens::DOFade(background, 1, 0.5f).SetEase(Engine::Ease::InOutSine);
    if (!itemSetupFlag.empty())
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::Flag, Common::ActionState::End, itemSetupFlag));
}

// The trigger image is off while the popup is open, so it cannot take the pointer then. The enter
// type follows the popup: CloseButton while open, BackButton after it closes.
void PuzzleRadio::SwitchPopup(bool isShow) {
    if (Engine::GameObject* popup = m_popupUI.get()) popup->SetActive(isShow);
    if (Engine::Image* trigger = m_triggerPopup.get()) trigger->SetEnabled(!isShow);
    if (isShow) {
        SetEnterType(PuzzleEnterType::CloseButton);
        displayBackButton = true;
        enabledBackFunction = true;
    } else {
        SetEnterType(PuzzleEnterType::BackButton);
    }
}

// The answer is false when the request was spent on closing the popup, and true when no popup was
// open.
Engine::Task<bool> PuzzleRadio::ReqeustToBack() {
    if (Engine::GameObject* popup = m_popupUI.get(); popup && popup->activeSelf()) {
        SwitchPopup(false);
        co_return false;
    }
    co_return true;
}

void PuzzleRadio::Reflect(Engine::TypeBuilder<PuzzleRadio>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_intervalKnob", &PuzzleRadio::m_intervalKnob);
    t.Field("m_channelKnob", &PuzzleRadio::m_channelKnob);
    t.Field("m_cursor", &PuzzleRadio::m_cursor);
    t.Field("m_signalHandler", &PuzzleRadio::m_signalHandler);
    t.Field("m_triggerPopup", &PuzzleRadio::m_triggerPopup);
    t.Field("m_popupUI", &PuzzleRadio::m_popupUI);
    t.Field("m_backgroundAfter", &PuzzleRadio::m_backgroundAfter);
    t.Field("m_channelRotateSpeed", &PuzzleRadio::m_channelRotateSpeed);
    t.Field("channelMax", &PuzzleRadio::channelMax);
    t.Field("channelMin", &PuzzleRadio::channelMin);
    t.Field("answerChannel", &PuzzleRadio::answerChannel);
    t.Field("answerHandlingRange", &PuzzleRadio::answerHandlingRange);
    t.Field("itemSetupFlag", &PuzzleRadio::itemSetupFlag);
    t.Method("RaiseItemFlag", &PuzzleRadio::RaiseItemFlag);
    t.Method("SwitchPopup", &PuzzleRadio::SwitchPopup);
}

// The radio's parts are named only by content; they register here. Content names the dial's
// cursor by its full name, apart from the software cursor.
namespace {
// Constructing these objects during static initialisation does the registering, so they must stay
// although no code refers to them.
const Engine::RegisterComponent<PuzzleRadio> kPuzzleRadioComponent;
const Engine::RegisterComponent<KnobHandler> kKnobHandlerComponent;
const Engine::RegisterComponent<CursorHandler> kCursorHandlerComponent;
const Engine::RegisterComponent<SignalHandler> kSignalHandlerComponent;
const Engine::RegisterComponent<LightHandler> kLightHandlerComponent;
}  // namespace

}  // namespace Tarn::Puzzles::Radio
