#pragma once
// The demo analytics: the flow-duration, puzzle-duration and exit trackers, made together at
// start-up and living for the process.
#include <memory>

#include "engine/events/ListenerList.h"
#include "game/Analytics/Demo/TarnDemoTrackers.h"

namespace Tarn::Analytics::Demo {

class TarnDemoAnalyticsSetting;

class TarnDemoAnalytics {
public:
    // The branch's analytics setting, and the quit of the Main component when there is one.
    TarnDemoAnalytics();
    TarnDemoAnalytics(std::shared_ptr<TarnDemoAnalyticsSetting> setting, Engine::ListenerList<>* quit);
    TarnDemoAnalytics(const TarnDemoAnalytics&) = delete;
    TarnDemoAnalytics& operator=(const TarnDemoAnalytics&) = delete;

    // At every chapter entry: deletes the flow tracker's stored times, then the puzzle
    // tracker's; what is in memory stays.
    void Reset();

    TarnDemoFlowEvents& FlowEvents() { return *m_flowEvents; }
    TarnDemoPuzzleEvents& PuzzleEvents() { return *m_puzzleEvents; }
    TarnDemoExitEvents& ExitEvents() { return *m_exitEvents; }

private:
    std::unique_ptr<TarnDemoFlowEvents> m_flowEvents;
    std::unique_ptr<TarnDemoPuzzleEvents> m_puzzleEvents;
    std::unique_ptr<TarnDemoExitEvents> m_exitEvents;
};

}  // namespace Tarn::Analytics::Demo
