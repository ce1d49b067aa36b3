#pragma once
// The first-in first-out queue of events waiting for the network, and its stored form.
//
// Byte layout (all integers unsigned 32-bit little-endian):
//   count
//   count times: length of ActionKey, its UTF-8 bytes, length of PropertiesString, its UTF-8 bytes
// Nothing may follow the last event. The stored preference holds these bytes as Base64 text.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "services/Analytics/OfflineTrackerEvent.h"

namespace QuayDemo::Analytics {

class OfflineTrackerEventQueue {
public:
    void Enqueue(OfflineTrackerEvent event) { m_events.push_back(std::move(event)); }
    OfflineTrackerEvent Dequeue();
    bool Empty() const { return m_events.empty(); }
    std::size_t Count() const { return m_events.size(); }
    const std::deque<OfflineTrackerEvent>& Events() const { return m_events; }

    std::string Serialize() const;
    // Reads the bytes back, each event's Properties parsed from its text (which must be a JSON
    // object). Throws std::runtime_error with a message on any fault; the queue is then unchanged.
    void Deserialize(std::string_view bytes);

private:
    std::deque<OfflineTrackerEvent> m_events;
};

}  // namespace QuayDemo::Analytics
