#pragma once
// The wall-clock puzzle: the missing minute hand is fitted by using an item on the clock, then
// dragged round the dial while the hour hand follows the minutes dragged on a 12-hour dial. Each
// drag's end stores the time in the puzzle-state rows; a time inside the answer window completes
// the puzzle (or hands over to the bound event). Rows that do not exist are refused at Init and
// the clock stays inert.
#include <string>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/Interaction/Clock/ClockTime.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

class MinuteHandController;

class PuzzleClock : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Image> hourHand;
    Engine::Ref<MinuteHandController> minuteHandController;
    ClockTime currentTime;
    ClockTime answerTime_start;
    ClockTime answerTime_end;
    Engine::Rx::ReactiveProperty<float> totalMinutesDragged{0.0f};
    bool isAutoCompleted = true;
    Engine::PersistentEvent<> onCompletedEvent;
    std::string datatableKey_Hour = "Clock_Hour";
    std::string datatableKey_Minute = "Clock_Minute";
    std::string clockPointerFlag;

    float CurrentHour() const { return currentTime.hour; }
    float CurrentMinute() const;
    bool IsInert() const { return m_inert; }
    bool IsHandFitted() const { return m_itemInteractived; }

    void Init() override;
    void OnTransitionStart() override;
    void OnTransitionEnd() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    // For editor events and animation ends.
    void PuzzleEnd();
    // The hand fitted without the backpack, as the first item the clock's target allows: for a
    // close-up where the hand lies loose beside the clock, bound to its tap.
    void FitMinuteHand();

    static void Reflect(Engine::TypeBuilder<PuzzleClock>& t);

protected:
    void CurrentPuzzle() override;

private:
    void InitClock();
    void UpdateClockHand();
    void MinuteDragged(float deltaMinutes);
    void CheckAnswer();

    bool m_itemInteractived = false;
    bool m_clockInit = false;
    bool m_inert = false;
};

}  // namespace Tarn::Puzzles
