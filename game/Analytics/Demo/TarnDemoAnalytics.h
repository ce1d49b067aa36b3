#pragma once
// The demo analytics: the flow-duration, puzzle-duration and exit trackers. Minimal for now:
// it keeps the trackers' timing records (when a flow node or puzzle started) from the events
// the flow raises; the analytics work adds the reports.
#include <map>
#include <string>

#include "engine/core/Lifetime.h"

namespace Tarn::Analytics::Demo {

struct FlowStartAnalyticsEvent;
struct PuzzleStartAnalyticsEvent;

class TarnDemoAnalytics {
public:
    // Registers the trackers on the event bus; they stop with this object.
    TarnDemoAnalytics();
    ~TarnDemoAnalytics();
    TarnDemoAnalytics(const TarnDemoAnalytics&) = delete;
    TarnDemoAnalytics& operator=(const TarnDemoAnalytics&) = delete;

    // Clears the stored timing records for a new game.
    void Reset();

    // Start times by flow node id and by puzzle key.
    const std::map<int, float>& FlowStarts() const { return m_flowStarts; }
    const std::map<std::string, float>& PuzzleStarts() const { return m_puzzleStarts; }

    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnFlowStart(const FlowStartAnalyticsEvent& e);
    void OnPuzzleStart(const PuzzleStartAnalyticsEvent& e);

    std::map<int, float> m_flowStarts;
    std::map<std::string, float> m_puzzleStarts;
    Engine::Lifetime m_life;
};

}  // namespace Tarn::Analytics::Demo
