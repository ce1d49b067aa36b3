/*
 * Pins the byte layout of the offline queue and its all-or-nothing loading. Expected bytes are
 * built by hand with U32, so a change of layout fails here even if writing and reading still agree
 * with each other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/Analytics/OfflineTrackerEventQueue.h"

using namespace QuayDemo::Analytics;

namespace {
// Four bytes, lowest first: 1000 is 0x3E8 and becomes E8 03 00 00.
std::string U32(uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24)};
}
}  // namespace

TEST(OfflineTrackerEventQueueTest, StoresCountThenLengthPrefixedFieldsAndReadsThemBackInOrder) {
    OfflineTrackerEventQueue queue;
    queue.Enqueue(OfflineTrackerEvent("Game Started", Json{{"gameName", "湖"}}));
    queue.Enqueue(OfflineTrackerEvent("Game Completed", Json::object()));
    std::string bytes = queue.Serialize();
    std::string first = R"({"gameName":"湖"})";
    // Lengths count bytes, not characters: 湖 takes three bytes in UTF-8, so the first properties
    // text is 18 bytes long.
    EXPECT_EQ(bytes, U32(2) + U32(12) + "Game Started" + U32(first.size()) + first + U32(14) +
                         "Game Completed" + U32(2) + "{}");

    OfflineTrackerEventQueue back;
    back.Deserialize(bytes);
    ASSERT_EQ(back.Count(), 2u);
    OfflineTrackerEvent e = back.Dequeue();
    EXPECT_EQ(e.ActionKey, "Game Started");
    EXPECT_EQ(e.Properties.at("gameName"), "湖");
    EXPECT_EQ(back.Dequeue().ActionKey, "Game Completed");
    EXPECT_THROW(back.Dequeue(), std::out_of_range);
    EXPECT_EQ(back.Serialize(), U32(0));
}

TEST(OfflineTrackerEventQueueTest, RefusesDamagedBytesAndKeepsWhatItHeld) {
    // A valid one-event queue of 15 bytes (4 + 4 + 1 + 4 + 2), which several cases below cut short
    // or extend.
    std::string good = U32(1) + U32(1) + "a" + U32(2) + "{}";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated count", good.substr(0, 3)},
        {"truncated event", good.substr(0, good.size() - 1)},
        {"length past the end", U32(1) + U32(1000) + "a"},
        {"count past the end", U32(0x10000000) + good.substr(4)},
        {"bytes after the last event", good + "x"},
        {"properties not JSON", U32(1) + U32(1) + "a" + U32(2) + "{x"},
        {"properties not an object", U32(1) + U32(1) + "a" + U32(2) + "[]"},
    };
    for (const auto& c : cases) {
        OfflineTrackerEventQueue queue;
        // An event held beforehand shows that a refused load leaves the old content in place.
        queue.Enqueue(OfflineTrackerEvent("kept", Json::object()));
        EXPECT_THROW(queue.Deserialize(c.bytes), std::runtime_error) << c.what;
        ASSERT_EQ(queue.Count(), 1u) << c.what;
        EXPECT_EQ(queue.Events().front().ActionKey, "kept");
    }
}
