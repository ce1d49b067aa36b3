/*
 * Times flows and puzzles in game time and reports where play stood at quit, driven by domain
 * events and the quit notification. A start stores the time under a marker's uid or a puzzle's
 * key, and the matching end sends the difference through the analytics manager. The flow tracker
 * stores end times too and so closes each count itself; the puzzle tracker keeps only starts.
 * Trackers register with their own address, so one must stay in place until its destructor
 * unregisters it.
 */
#include "game/Analytics/Demo/TarnDemoTrackers.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/Debug.h"
#include "game/Analytics/Demo/FlowEndAnalyticsEvent.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleEndAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Analytics/Systems/TarnAnalyticsManager.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/DeviceCacher/GameTimeManager.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Analytics::Demo {

using Utilities::DomainEvents;

namespace {
float GameTime() {
    return Common::GameTimeManager::I()->GetCurrentGametime();
}

// Without an analytics manager the value is dropped, not kept for later.
void SendOnce(const std::string& action, float value) {
    if (TarnAnalyticsManager* analytics = TarnAnalyticsManager::I()) analytics->Send(action, value, true);
}
}  // namespace

// ---- flow

TarnDemoFlowEvents::TarnDemoFlowEvents(std::shared_ptr<TarnDemoAnalyticsSetting> setting)
    : m_setting(std::move(setting)) {
    // Runs before the registrations, so the first event already finds the id sets filled.
    if (m_setting) m_setting->Init();
    DomainEvents::Register<&TarnDemoFlowEvents::OnFlowStart>(this);
    DomainEvents::Register<&TarnDemoFlowEvents::OnFlowEnd>(this);
}

TarnDemoFlowEvents::~TarnDemoFlowEvents() {
    DomainEvents::Unregister<&TarnDemoFlowEvents::OnFlowStart>(this);
    DomainEvents::Unregister<&TarnDemoFlowEvents::OnFlowEnd>(this);
}

void TarnDemoFlowEvents::OnFlowStart(const FlowStartAnalyticsEvent& e) {
    if (e.gameFlowId) Handle(e.gameFlowId->Id, FlowEventType::Start);
}

void TarnDemoFlowEvents::OnFlowEnd(const FlowEndAnalyticsEvent& e) {
    if (e.gameFlowId) Handle(e.gameFlowId->Id, FlowEventType::End);
}

// Serves starts and ends alike, since either kind of marker may name either moment. Example: a
// count from the start of 10102 (uid 0) to the end of 10103 (uid 1). The start at game time 30
// stores 30 under 0; the end at 95 stores 95 under 1 and sends 65.
void TarnDemoFlowEvents::Handle(int flowId, FlowEventType type) {
    if (!m_setting) return;
    // Markers match the node id as text, so a marker written "010102" never matches 10102.
    const std::string idText = std::to_string(flowId);
    auto& times = m_flowTimeDict.Dict();
    if (m_setting->startCountFlows.contains(flowId)) {
        // A repeated start overwrites the stored time, so the count runs from the latest start
        // before the end. This block precedes the end block so that a moment which both starts and
        // ends a count has its start stored before it is read.
        for (const FlowCountEvent& e : m_setting->flowCountEvents)
            if (e.startFlow.flowId == idText && e.startFlow.type == type)
                times.Set(e.startFlow.uid, GameTime());
    }
    if (m_setting->endCountFlows.contains(flowId)) {
        for (const FlowCountEvent& e : m_setting->flowCountEvents) {
            if (e.endFlow.flowId != idText || e.endFlow.type != type) continue;
            // A stored end time marks the count as done: later passes neither send it nor move the
            // time.
            if (times.ContainsKey(e.endFlow.uid)) continue;
            const float now = GameTime();
            // Stored before the start is looked up, so a count whose start is missing is closed as
            // well and warns only once.
            times.Set(e.endFlow.uid, now);
            const float* start = times.Find(e.startFlow.uid);
            if (!start) {
                Engine::Debug::LogWarning("沒有跑到正確流程順序，導致無法紀錄custom event");
                continue;
            }
            SendOnce(e.raiseEventName, now - *start);
        }
    }
}

// ---- puzzle

TarnDemoPuzzleEvents::TarnDemoPuzzleEvents(std::shared_ptr<TarnDemoAnalyticsSetting> setting)
    : m_setting(std::move(setting)) {
    DomainEvents::Register<&TarnDemoPuzzleEvents::OnPuzzleStart>(this);
    DomainEvents::Register<&TarnDemoPuzzleEvents::OnPuzzleEnd>(this);
}

TarnDemoPuzzleEvents::~TarnDemoPuzzleEvents() {
    DomainEvents::Unregister<&TarnDemoPuzzleEvents::OnPuzzleStart>(this);
    DomainEvents::Unregister<&TarnDemoPuzzleEvents::OnPuzzleEnd>(this);
}

void TarnDemoPuzzleEvents::OnPuzzleStart(const PuzzleStartAnalyticsEvent& e) {
    auto& times = m_puzzleTimeDict.Dict();
    // Only the first start counts, unlike the flow tracker: starts at 10 and 50 with an end at 70
    // give 60.
    if (!m_setting || times.ContainsKey(e.puzzleKey)) return;
    const auto& events = m_setting->puzzleCountEvents;
    // Puzzles that no event names are not stored, which keeps the dictionary to the configured
    // keys.
    if (std::any_of(events.begin(), events.end(),
                    [&](const PuzzleCountEvent& c) { return c.targetPuzzle == e.puzzleKey; }))
        times.Set(e.puzzleKey, GameTime());
}

void TarnDemoPuzzleEvents::OnPuzzleEnd(const PuzzleEndAnalyticsEvent& e) {
    if (!m_setting) return;
    const auto& events = m_setting->puzzleCountEvents;
    // The first event configured for this puzzle gives the action name; an end of any other puzzle
    // is ignored without a log line.
    auto it = std::find_if(events.begin(), events.end(),
                           [&](const PuzzleCountEvent& c) { return c.targetPuzzle == e.puzzleKey; });
    if (it == events.end()) return;
    // The start stays stored after the send, so a second end is measured from the same start and
    // goes to SendOnce again.
    const float* start = m_puzzleTimeDict.Dict().Find(e.puzzleKey);
    if (!start) {
        Engine::Debug::LogError("沒存到start卻有end，不知道怎玩的");
        return;
    }
    SendOnce(it->raiseEventName, GameTime() - *start);
}

// ---- exit

TarnDemoExitEvents::TarnDemoExitEvents(Engine::ListenerList<>* quit) {
    // The pointer may be null, as when no Main was found; flow ends are still followed then, but
    // OnQuit is not bound.
    if (quit) quit->Add(Engine::Callback<>::Bind<&TarnDemoExitEvents::OnQuit>(this));
    DomainEvents::Register<&TarnDemoExitEvents::OnFlowEnd>(this);
}

TarnDemoExitEvents::~TarnDemoExitEvents() {
    DomainEvents::Unregister<&TarnDemoExitEvents::OnFlowEnd>(this);
}

void TarnDemoExitEvents::OnFlowEnd(const FlowEndAnalyticsEvent& e) {
    if (e.gameFlowId) m_lastFlowId = e.gameFlowId->Id;
}

void TarnDemoExitEvents::OnQuit() {
    SendExit(CurrentLocation());
}

void TarnDemoExitEvents::SendExit(std::string_view location) {
    TarnAnalyticsManager* analytics = TarnAnalyticsManager::I();
    if (!analytics) return;
    analytics->Send(k_playTimeKey, GameTime(), true);
    // Only a positive id is sent. It travels as a float, which holds integers exactly up to
    // 16,777,216, so an id such as 10102 arrives unchanged.
    if (m_lastFlowId > 0) analytics->Send(k_FlowKey, static_cast<float>(m_lastFlowId), true);
    if (!location.empty()) {
        std::string where(location);
        // Slashes in the key become underscores, so "hall/door" is appended after the colon as
        // "hall_door".
        std::replace(where.begin(), where.end(), '/', '_');
        analytics->Send(std::string(k_EventKey) + ":" + where, 0, false);
    }
    // No frame follows a quit: what was just recorded is written now, or the next launch would
    // send it again.
    if (auto* record = analytics->Record()) record->Flush();
}

// The order decides what is reported: a running puzzle wins over a focused close-up, and that over
// the current panorama. A manager that does not exist is passed over. When nothing applies the
// result is empty, and SendExit then leaves out the location event but still sends the rest.
std::string TarnDemoExitEvents::CurrentLocation() {
    if (Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I(); puzzles && puzzles->isPuzzleRunning())
        return puzzles->runningPuzzleKey();
    if (CloseUp::CloseupManager* closeups = CloseUp::CloseupManager::I();
        closeups && closeups->hasFocusingCloseup())
        return closeups->focusCloseupKey();
    if (Panoramas::PanoramaManager* panoramas = Panoramas::PanoramaManager::I();
        panoramas && !panoramas->Current().empty())
        return panoramas->Current();
    return {};
}

}  // namespace Tarn::Analytics::Demo
