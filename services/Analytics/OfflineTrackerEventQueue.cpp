/*
 * Turns the queue into one byte string and back, and takes events off its front. PutU32 and Reader
 * mirror each other, so a layout change must be made in both. Deserialize checks each length
 * before it copies.
 */
#include "services/Analytics/OfflineTrackerEventQueue.h"

#include <limits>
#include <stdexcept>

namespace QuayDemo::Analytics {

namespace {

// Lowest byte first: 258 is written as 02 01 00 00.
void PutU32(std::string& out, std::size_t v) {
    if (v > std::numeric_limits<uint32_t>::max()) throw std::runtime_error("event too large to store");
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    uint32_t U32() {
        // The position does not pass the end, so this subtraction cannot wrap.
        if (bytes.size() - at < 4) throw std::runtime_error("stored queue ends inside a length");
        uint32_t v = 0;
        // The cast through unsigned char keeps bytes from 0x80 up from being sign-extended over
        // the higher bits.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        at += 4;
        return v;
    }
    std::string Text() {
        uint32_t n = U32();
        // Compares with what is left; at + n could overflow where size_t has 32 bits.
        if (bytes.size() - at < n) throw std::runtime_error("stored queue has a length past its end");
        std::string s(bytes.substr(at, n));
        at += n;
        return s;
    }
};

}  // namespace

OfflineTrackerEvent OfflineTrackerEventQueue::Dequeue() {
    if (m_events.empty()) throw std::out_of_range("Queue empty.");
    OfflineTrackerEvent e = std::move(m_events.front());
    m_events.pop_front();
    return e;
}

std::string OfflineTrackerEventQueue::Serialize() const {
    std::string out;
    PutU32(out, m_events.size());
    for (const auto& e : m_events) {
        PutU32(out, e.ActionKey.size());
        out += e.ActionKey;
        PutU32(out, e.PropertiesString.size());
        out += e.PropertiesString;
    }
    return out;
}

void OfflineTrackerEventQueue::Deserialize(std::string_view bytes) {
    Reader r{bytes};
    // Of 20 bytes, 16 remain after the count, room for two events at 8 bytes each; a count of 3 is
    // refused before the loop.
    uint32_t count = r.U32();
    // Every event takes at least its two lengths.
    if (count > (bytes.size() - r.at) / 8)
        throw std::runtime_error("stored queue counts more events than it holds");
    std::deque<OfflineTrackerEvent> events;
    for (uint32_t i = 0; i < count; ++i) {
        OfflineTrackerEvent e;
        e.ActionKey = r.Text();
        e.PropertiesString = r.Text();
        // Tested first because parse would throw the JSON library's own exception type, not
        // std::runtime_error.
        if (!Json::accept(e.PropertiesString))
            throw std::runtime_error("stored event properties are not JSON");
        e.Properties = Json::parse(e.PropertiesString);
        if (!e.Properties.is_object())
            throw std::runtime_error("stored event properties are not a JSON object");
        events.push_back(std::move(e));
    }
    if (r.at != bytes.size()) throw std::runtime_error("stored queue has bytes after its last event");
    m_events = std::move(events);
}

}  // namespace QuayDemo::Analytics
