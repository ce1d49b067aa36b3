#pragma once
// The three demo trackers. Each listens on the event bus for as long as it lives and sends its
// results through TarnAnalyticsManager; times are game time (GameTimeManager).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/events/ListenerList.h"
#include "game/Analytics/Systems/PersistentDictionary.h"

namespace Tarn::Analytics::Demo {

class TarnDemoAnalyticsSetting;
struct FlowStartAnalyticsEvent;
struct FlowEndAnalyticsEvent;
struct PuzzleStartAnalyticsEvent;
struct PuzzleEndAnalyticsEvent;
enum class FlowEventType : int32_t;

// The game time between two flow markers, reported once per device per count.
class TarnDemoFlowEvents {
public:
    static constexpr const char* k_flowDictKey = "TarnDemoFlowEvents";

    explicit TarnDemoFlowEvents(std::shared_ptr<TarnDemoAnalyticsSetting> setting);
    ~TarnDemoFlowEvents();
    TarnDemoFlowEvents(const TarnDemoFlowEvents&) = delete;
    TarnDemoFlowEvents& operator=(const TarnDemoFlowEvents&) = delete;

    // Deletes the stored times; those in memory stay.
    void Reset() { m_flowTimeDict.Reset(); }
    // Marker uid → game time.
    const PersistentDictionary<int, float>& Times() const { return m_flowTimeDict; }

    void Handle(int flowId, FlowEventType type);
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnFlowStart(const FlowStartAnalyticsEvent& e);
    void OnFlowEnd(const FlowEndAnalyticsEvent& e);

    std::shared_ptr<TarnDemoAnalyticsSetting> m_setting;
    PersistentDictionary<int, float> m_flowTimeDict{k_flowDictKey};
    Engine::Lifetime m_life;
};

// The game time from a configured puzzle's first start to its end, reported once per device.
class TarnDemoPuzzleEvents {
public:
    static constexpr const char* k_puzzleDictKey = "TarnDemoPuzzleEvents";

    explicit TarnDemoPuzzleEvents(std::shared_ptr<TarnDemoAnalyticsSetting> setting);
    ~TarnDemoPuzzleEvents();
    TarnDemoPuzzleEvents(const TarnDemoPuzzleEvents&) = delete;
    TarnDemoPuzzleEvents& operator=(const TarnDemoPuzzleEvents&) = delete;

    void Reset() { m_puzzleTimeDict.Reset(); }
    // Puzzle key → game time of its first start.
    const PersistentDictionary<std::string, float>& Times() const { return m_puzzleTimeDict; }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnPuzzleStart(const PuzzleStartAnalyticsEvent& e);
    void OnPuzzleEnd(const PuzzleEndAnalyticsEvent& e);

    std::shared_ptr<TarnDemoAnalyticsSetting> m_setting;
    PersistentDictionary<std::string, float> m_puzzleTimeDict{k_puzzleDictKey};
    Engine::Lifetime m_life;
};

// What the player had done and where they were when the application quits.
class TarnDemoExitEvents {
public:
    static constexpr const char* k_playTimeKey = "Exit:Playtime";
    static constexpr const char* k_FlowKey = "Exit:Flow";
    static constexpr const char* k_EventKey = "Exit:Event";

    // Listens for the quit on `quit` (Main's notification; none in a test).
    explicit TarnDemoExitEvents(Engine::ListenerList<>* quit);
    ~TarnDemoExitEvents();
    TarnDemoExitEvents(const TarnDemoExitEvents&) = delete;
    TarnDemoExitEvents& operator=(const TarnDemoExitEvents&) = delete;

    int LastFlowId() const { return m_lastFlowId; }
    // The quit's reports with the player's location (empty: none).
    void SendExit(std::string_view location);
    // The running puzzle's key, else the focused close-up's, else the current panorama's.
    static std::string CurrentLocation();
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnQuit();
    void OnFlowEnd(const FlowEndAnalyticsEvent& e);

    int m_lastFlowId = 0;
    Engine::Lifetime m_life;
};

}  // namespace Tarn::Analytics::Demo
