/*
 * Queues analytics events and delivers them in batches. The four public calls build an event of
 * their type and pass it to Enqueue, which lets plug-ins edit it before it waits. Enqueue flushes
 * by count and Tick by time; both go through Flush, which writes the file line, records the event
 * in memory and then tells the listeners.
 */
#include "engine/sdk/AnalyticsClient.h"

#include <fstream>

#include "engine/core/Debug.h"

namespace Engine::Sdk {

AnalyticsClient::AnalyticsClient(AnalyticsConfiguration configuration)
    : m_configuration(std::move(configuration)) {
    // With a flushAt of 0 or less, each event is delivered as soon as it is queued.
    if (m_configuration.flushAt < 1) m_configuration.flushAt = 1;
}

void AnalyticsClient::Add(std::shared_ptr<AnalyticsPlugin> plugin) {
    if (plugin) m_plugins.push_back(std::move(plugin));
}

void AnalyticsClient::Enqueue(AnalyticsEvent event) {
    // Plug-ins run in the order they were added, on the same event, so a later one sees earlier
    // edits. Types other than Before are not executed.
    for (auto& plugin : m_plugins)
        if (plugin->PluginType() == AnalyticsPlugin::Type::Before) plugin->Execute(event);
    m_pending.push_back(std::move(event));
    // With flushAt 20, the twentieth waiting event triggers the delivery.
    if (static_cast<int>(m_pending.size()) >= m_configuration.flushAt) Flush();
}

void AnalyticsClient::Track(const std::string& action, Json properties) {
    Enqueue({"track", action, {}, std::move(properties), Json::object()});
}
void AnalyticsClient::Screen(const std::string& title, const std::string& category, Json properties) {
    Enqueue({"screen", title, category, std::move(properties), Json::object()});
}
void AnalyticsClient::Identify(const std::string& userId, Json traits) {
    Enqueue({"identify", userId, {}, std::move(traits), Json::object()});
}
void AnalyticsClient::Group(const std::string& groupId, Json traits) {
    Enqueue({"group", groupId, {}, std::move(traits), Json::object()});
}

void AnalyticsClient::Tick(double now) {
    // The first tick starts the clock: beginning at 100 with an interval of 30, the first timed
    // flush comes at 130, not at once.
    if (!m_started) {
        m_started = true;
        m_lastFlush = now;
    }
    if (now - m_lastFlush >= m_configuration.flushInterval) {
        m_lastFlush = now;
        Flush();
    }
}

void AnalyticsClient::Flush() {
    if (m_pending.empty()) return;
    std::vector<AnalyticsEvent> batch;
    // Taking the batch out first lets a listener queue new events without changing the list being
    // walked.
    batch.swap(m_pending);
    std::ofstream out;
    if (!m_configuration.storage.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_configuration.storage, ec);
        out.open(m_configuration.storage / kDeliveryFile, std::ios::app | std::ios::binary);
        // A failed open costs the file lines; the events still reach memory and the listeners.
        if (!out) Debug::LogWarning("[Analytics] could not open the delivery file");
    }
    for (auto& event : batch) {
        if (out) {
            Json line = {{"type", event.type},
                         {"name", event.name},
                         {"properties", event.properties},
                         {"context", event.context}};
            if (!event.category.empty()) line["category"] = event.category;
            // Indent -1 keeps each object on one line, and the replace handler substitutes invalid
            // UTF-8 where the default would throw.
            out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        }
        m_delivered.push_back(event);
        EventDelivered.Invoke(event);
    }
}

}  // namespace Engine::Sdk
