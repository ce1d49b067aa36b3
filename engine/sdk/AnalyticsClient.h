#pragma once
// A local stand-in for the publisher's event-analytics SDK: it takes track, screen, identify and
// group calls, runs its before-event plug-ins on each, and delivers the events in order once
// `flushAt` wait or `flushInterval` seconds of frame time have passed since the last delivery.
// Delivery is local only: to memory and, when a storage folder is given, to
// "analytics-events.jsonl" there, one JSON object a line. Nothing leaves the machine. The write
// key is held for the configuration's sake and is never written or logged.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/ListenerList.h"

namespace Engine::Sdk {

// Objects keep their members in the order they were added: properties go out as written.
using Json = nlohmann::ordered_json;

struct AnalyticsEvent {
    std::string type;  // "track", "screen", "identify", "group"
    std::string name;  // the action, the screen's name, the user or the group id
    std::string category;
    Json properties = Json::object();
    Json context = Json::object();
};

class AnalyticsPlugin {
public:
    enum class Type { Before = 0, Enrichment = 1, Destination = 2, After = 3 };
    virtual ~AnalyticsPlugin() = default;
    virtual Type PluginType() const { return Type::Before; }
    virtual void Execute(AnalyticsEvent& event) = 0;
};

struct AnalyticsConfiguration {
    std::string writeKey;
    std::filesystem::path storage;  // empty: memory only
    int flushAt = 20;
    int flushInterval = 30;  // seconds
};

class AnalyticsClient {
public:
    static constexpr const char* kDeliveryFile = "analytics-events.jsonl";

    explicit AnalyticsClient(AnalyticsConfiguration configuration);

    void Add(std::shared_ptr<AnalyticsPlugin> plugin);
    void Track(const std::string& action, Json properties);
    void Screen(const std::string& title, const std::string& category, Json properties);
    void Identify(const std::string& userId, Json traits);
    void Group(const std::string& groupId, Json traits);

    // Delivers what waits once `flushInterval` has passed since the last delivery; the owner
    // calls it every frame with the unscaled frame time.
    void Tick(double now);
    // Delivers everything waiting now.
    void Flush();

    std::size_t Pending() const { return m_pending.size(); }
    const std::vector<AnalyticsEvent>& Delivered() const { return m_delivered; }
    const std::filesystem::path& Storage() const { return m_configuration.storage; }
    bool HasWriteKey() const { return !m_configuration.writeKey.empty(); }

    // Each delivered event, in order.
    ListenerList<const AnalyticsEvent&> EventDelivered{WalkRule::Live};

private:
    void Enqueue(AnalyticsEvent event);
    AnalyticsConfiguration m_configuration;
    std::vector<std::shared_ptr<AnalyticsPlugin>> m_plugins;
    std::vector<AnalyticsEvent> m_pending;
    std::vector<AnalyticsEvent> m_delivered;
    double m_lastFlush = 0;
    bool m_started = false;
};

}  // namespace Engine::Sdk
