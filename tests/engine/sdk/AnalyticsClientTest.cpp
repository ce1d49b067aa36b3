/*
 * Checks when the analytics client delivers the events it holds, and what it writes to disk. Calls
 * queue events until enough are waiting or the interval has passed on the clock given to Tick. A
 * plugin can change each event on the way, and listeners and the delivery file receive the
 * delivered ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsClient.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine::Sdk;

namespace {
struct Stamp : AnalyticsPlugin {
    // Numbers the events it handles, so the third delivered event must carry 3 if the plugin ran
    // once for each, in order.
    void Execute(AnalyticsEvent& e) override { e.context["stamped"] = ++count; }
    int count = 0;
};
std::vector<std::string> Names(const AnalyticsClient& c) {
    std::vector<std::string> out;
    for (auto& e : c.Delivered()) out.push_back(e.type + ":" + e.name);
    return out;
}
}  // namespace

TEST(AnalyticsClientTest, DeliversInOrderWhenEnoughWaitOrTheIntervalHasPassed) {
    // Three waiting events or an interval of 10 trigger a delivery.
    AnalyticsClient client({"key", {}, 3, 10});
    auto stamp = std::make_shared<Stamp>();
    client.Add(stamp);
    client.Tick(0);
    client.Track("a", Json::object());
    client.Screen("b", "", Json::object());
    EXPECT_TRUE(client.Delivered().empty());
    EXPECT_EQ(client.Pending(), 2u);
    client.Identify("c", Json::object());  // the third: flushAt reached
    EXPECT_EQ(Names(client), (std::vector<std::string>{"track:a", "screen:b", "identify:c"}));
    EXPECT_EQ(client.Delivered()[2].context.at("stamped"), 3);

    client.Group("d", Json::object());
    // The clock still stood at 0 at the last delivery, so 9.9 is too early and exactly 10.0 is
    // enough.
    client.Tick(9.9);
    EXPECT_EQ(client.Pending(), 1u);
    client.Tick(10.0);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(Names(client).back(), "group:d");
}

TEST(AnalyticsClientTest, WritesEachDeliveredEventAsAJsonLineWithoutTheWriteKey) {
    TarnTest::TempFolder temp;
    // A threshold of 1 delivers each event inside its Track call, with no Tick needed.
    AnalyticsClient client({"write-key-123", temp.Path() / "sdk", 1, 10});
    std::vector<std::string> seen;
    int token = 0;
    // The address of token serves as the listener's identity.
    client.EventDelivered.Add(Engine::Callback<const AnalyticsEvent&>::Make(
        &token, [&](const AnalyticsEvent& e) { seen.push_back(e.name); }));
    client.Track("Game Started", Json{{"b", 1}, {"a", 2}});
    client.Track("Game Completed", Json::object());
    EXPECT_EQ(seen, (std::vector<std::string>{"Game Started", "Game Completed"}));
    // Read while the client is still alive, so each line must already have reached the file.
    std::ifstream in(temp.Path() / "sdk" / AnalyticsClient::kDeliveryFile);
    std::string first, second, rest;
    std::getline(in, first);
    std::getline(in, second);
    // The whole line is compared as text, so the properties must keep the order they were given
    // in, b before a.
    EXPECT_EQ(first, R"({"type":"track","name":"Game Started","properties":{"b":1,"a":2},"context":{}})");
    EXPECT_EQ(Json::parse(second).at("name"), "Game Completed");
    EXPECT_FALSE(std::getline(in, rest));
    EXPECT_EQ((first + second).find("write-key-123"), std::string::npos);
}
