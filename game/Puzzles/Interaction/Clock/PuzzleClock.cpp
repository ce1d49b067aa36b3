/*
 * Runs the clock puzzle from fitting the hand to the answer. Init checks the setup, and each entry
 * restores the time from the puzzle-state rows. Once an item is accepted, InitClock connects the
 * minute hand: its changes add to totalMinutesDragged, whose subscription rewrites currentTime and
 * turns the hour hand, and the end of a drag stores and tests the time.
 */
#include "game/Puzzles/Interaction/Clock/PuzzleClock.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/Clock/ClockDial.h"
#include "game/Puzzles/Interaction/Clock/MinuteHandController.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
// The fallback is used only when the row does not exist; a stored 0 is returned as 0.
float RowFloat(const std::string& key, float fallback) {
    auto row = Datatable::DatatableManager::I()->GetValue(key);
    return row ? row->FloatValue : fallback;
}
}  // namespace

float PuzzleClock::CurrentMinute() const {
    const MinuteHandController* hand = minuteHandController.get();
    return hand ? hand->CurrentMinuteValue() : currentTime.minute;
}

void PuzzleClock::Init() {
    PuzzleItemInteraction::Init();
    std::string error;
    if (!minuteHandController)
        error = "no minute hand";
    else
        for (const std::string& key : {datatableKey_Hour, datatableKey_Minute})
            if (!Datatable::DatatableManager::I()->GetValue(key)) error = "no puzzle-state row " + key;
    if (error.empty()) return;
    Engine::Debug::LogError("[Clock] " + Key() + " refused: " + error, this);
    // The entry and fitting code stops on this flag, which lets it use the minute hand without a
    // null check.
    m_inert = true;
}

void PuzzleClock::OnTransitionStart() {
    PuzzleItemInteraction::OnTransitionStart();
    if (m_inert) {
        SetItemInteractivable(false);
        return;
    }
    Switch(m_itemInteractived);
    currentTime = {RowFloat(datatableKey_Hour, 2), RowFloat(datatableKey_Minute, 30)};
    MinuteHandController* hand = minuteHandController.get();
    // No event, since restoring the time is not a drag and must not add to the total. It comes
    // before Init, which takes this minute as the sound's starting point.
    hand->UpdateMinute(currentTime.minute, false);
    hand->Init();
    // On a return visit the total must match the restored time, or the next drag would go on from
    // the old one; before the hand is fitted this is left to InitClock.
    if (m_clockInit) totalMinutesDragged.SetValue(currentTime.ToTotalMinutes());
}

void PuzzleClock::CurrentPuzzle() {
    if (m_inert) return;
    // A fitted hand needs no drop target, so the base step is skipped.
    if (!m_itemInteractived) PuzzleItemInteraction::CurrentPuzzle();
}

void PuzzleClock::OnTransitionEnd() {
    if (const PuzzleInfo* info = selfInfo()) {
        switch (m_enterState) {
            case PuzzleState::Before:
                ShowOS(info->osData.Before_Start);
                break;
            case PuzzleState::After:
                ShowOS(info->osData.After_Start);
                break;
            case PuzzleState::Current:
                if (!m_itemInteractived) ShowOS(info->osData.Current_Start);
                break;
            default:
                break;
        }
    }
    HandleEnterTypeEvents().Forget();
}

void PuzzleClock::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty() || m_inert) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("Item interactvied: " + itemKey);
    SetItemInteractivable(false);
    RemoveTargetHandlers();
    m_itemInteractived = true;
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    Switch(true);
    InitClock();
    // Only the first enabled collider is turned off; the break leaves the others as they are.
    for (Engine::BoxCollider2D* box : gameObject()->GetComponentsInChildren<Engine::BoxCollider2D>())
        if (box->enabled()) {
            box->SetEnabled(false);
            break;
        }
    Engine::Debug::Log("[Clock] hand fitted at " + ClockDial::Text(currentTime));
    if (!clockPointerFlag.empty())
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::Flag, Common::ActionState::End, clockPointerFlag));
}

void PuzzleClock::InitClock() {
    // A second run would subscribe again and count every drag twice.
    if (m_clockInit) return;
    m_clockInit = true;
    MinuteHandController* hand = minuteHandController.get();
    hand->OnMinuteChanged.Subscribe([this](float delta) { MinuteDragged(delta); }).AddTo(this);
    hand->OnDragEnd.Subscribe([this](Engine::Rx::Unit) { CheckAnswer(); }).AddTo(this);
    // Set without an event because MinuteDragged is already subscribed and would count it.
    hand->UpdateMinute(currentTime.minute, false);
    totalMinutesDragged.SetValue(currentTime.hour * 60 + currentTime.minute);
    totalMinutesDragged
        .Subscribe([this](float m) {
            currentTime = ClockDial::TimeOfDragged(m);
            UpdateClockHand();
        })
        .AddTo(this);
    // Draws the hour hand at the restored time, whether or not subscribing ran the handler above.
    UpdateClockHand();
}

void PuzzleClock::MinuteDragged(float deltaMinutes) {
    // At 11:58 the total is 718; a change of +4 gives 722, kept as 2, and the subscription sets
    // 0:02.
    totalMinutesDragged.SetValue(ClockDial::AddDragged(totalMinutesDragged.Value(), deltaMinutes));
}

void PuzzleClock::UpdateClockHand() {
    if (Engine::Image* hand = hourHand.get()) {
        // Only z is replaced, so a tilt about x or y is kept.
        Engine::Vector3 euler = hand->transform()->eulerAngles();
        euler.z = ClockDial::HourHandAngle(currentTime);
        hand->transform()->SetEulerAngles(euler);
    }
}

void PuzzleClock::CheckAnswer() {
    Datatable::DatatableManager* rows = Datatable::DatatableManager::I();
    // Stored before the test, so a wrong time is kept for the next visit too.
    rows->SetValue(datatableKey_Hour, currentTime.hour);
    rows->SetValue(datatableKey_Minute, CurrentMinute());
    const bool answer = ClockDial::IsAnswer(currentTime, answerTime_start, answerTime_end);
    Engine::Debug::Log("[Clock] time " + ClockDial::Text(currentTime) + (answer ? " (the answer)" : ""));
    if (!answer) return;
    // The way back is closed once the answer is found. With isAutoCompleted off, completion is
    // left to the bound event, which can call PuzzleEnd.
    enabledBackFunction = false;
    if (isAutoCompleted)
        Complete();
    else
        onCompletedEvent.Invoke();
}

void PuzzleClock::PuzzleEnd() {
    Complete();
}

void PuzzleClock::FitMinuteHand() {
    if (m_itemInteractived) return;
    const Items::ItemInteractivable* target = m_itemInteractivable.get();
    // HandleItemInteractived ignores an empty key, so a name is passed even when the target is
    // missing or lists no items.
    HandleItemInteractived(target && !target->AllowItems.empty() ? target->AllowItems.front() : "MinuteHand");
}

void PuzzleClock::Reflect(Engine::TypeBuilder<PuzzleClock>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("hourHand", &PuzzleClock::hourHand);
    t.Field("minuteHandController", &PuzzleClock::minuteHandController);
    t.Field("answerTime_start", &PuzzleClock::answerTime_start);
    t.Field("answerTime_end", &PuzzleClock::answerTime_end);
    t.Field("isAutoCompleted", &PuzzleClock::isAutoCompleted);
    t.Field("onCompletedEvent", &PuzzleClock::onCompletedEvent);
    t.Field("datatableKey_Hour", &PuzzleClock::datatableKey_Hour);
    t.Field("datatableKey_Minute", &PuzzleClock::datatableKey_Minute);
    t.Field("clockPointerFlag", &PuzzleClock::clockPointerFlag);
    t.Method("PuzzleEnd", &PuzzleClock::PuzzleEnd);
    t.Method("FitMinuteHand", &PuzzleClock::FitMinuteHand);
}

namespace {
// These static objects register both components at start-up, the minute hand's here and not beside
// its own code.
const Engine::RegisterComponent<PuzzleClock> kPuzzleClockComponent;
const Engine::RegisterComponent<MinuteHandController> kMinuteHandControllerComponent;
}  // namespace

}  // namespace Tarn::Puzzles
