#include "game/Analytics/Demo/TarnDemoAnalytics.h"

#include "engine/core/Time.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Analytics::Demo {

using Utilities::DomainEvents;

TarnDemoAnalytics::TarnDemoAnalytics() {
    DomainEvents::Register<&TarnDemoAnalytics::OnFlowStart>(this);
    DomainEvents::Register<&TarnDemoAnalytics::OnPuzzleStart>(this);
}

TarnDemoAnalytics::~TarnDemoAnalytics() {
    DomainEvents::Unregister<&TarnDemoAnalytics::OnFlowStart>(this);
    DomainEvents::Unregister<&TarnDemoAnalytics::OnPuzzleStart>(this);
}

void TarnDemoAnalytics::Reset() {
    m_flowStarts.clear();
    m_puzzleStarts.clear();
}

// A node scanned again keeps the time it first opened.
void TarnDemoAnalytics::OnFlowStart(const FlowStartAnalyticsEvent& e) {
    if (e.gameFlowId) m_flowStarts.emplace(e.gameFlowId->Id, Engine::Time::time());
}

void TarnDemoAnalytics::OnPuzzleStart(const PuzzleStartAnalyticsEvent& e) {
    m_puzzleStarts[e.puzzleKey] = Engine::Time::time();
}

}  // namespace Tarn::Analytics::Demo
