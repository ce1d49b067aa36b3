/*
 * Checks a configuration read from a JSON file in three steps: defaults are set, a fetch loads the
 * document, and an activation puts the fetched values in force. The order matters, and the world
 * must be ticked before an activation completes. When the fetch fails, the defaults stay in force.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/remote/DocumentRemoteConfig.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using Engine::DocumentRemoteConfig;
using Engine::LastFetchStatus;

// gtest builds a new fixture object for each test, so tests do not share the temp member.
class DocumentRemoteConfigTest : public TarnTest::FreshWorld {
protected:
    TarnTest::TempFolder temp;
};

TEST_F(DocumentRemoteConfigTest, ReadsAnObjectOfValuesAsText) {
    auto values = DocumentRemoteConfig::Parse(R"({"MinAppVersion": "1.1", "BatchSize": 4, "EnableRUM": false,
                                                 "Nested": {"a": [1, 2]}})");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("MinAppVersion"), "1.1");
    EXPECT_EQ(values->at("BatchSize"), "4");
    EXPECT_EQ(values->at("EnableRUM"), "false");
    // Values that are not strings are kept as compact JSON text, so the spaces of the source are
    // gone.
    EXPECT_EQ(values->at("Nested"), R"({"a":[1,2]})");
    // Valid JSON whose top level is not an object is refused just like broken text.
    for (const char* bad : {"", "[1]", "\"text\"", "{\"a\": ", "null"})
        EXPECT_FALSE(DocumentRemoteConfig::Parse(bad)) << bad;
}

TEST_F(DocumentRemoteConfigTest, DefaultsHoldUntilTheFetchedValuesAreActivatedAFrameLater) {
    auto file = temp.Path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the fetch reads it.
    std::ofstream(file) << R"({"MinAppVersion": "2.0"})";
    auto config = DocumentRemoteConfig::FromFile(file);
    config->SetDefaultsAsync({{"MinAppVersion", "1.0"}, {"CountryCodes", "IN,BR"}}).GetResult();
    EXPECT_EQ(config->LastStatus(), LastFetchStatus::Pending);
    config->FetchAsync(0).GetResult();
    EXPECT_EQ(config->LastStatus(), LastFetchStatus::Success);
    // A successful fetch alone changes no value; the default holds until activation.
    EXPECT_EQ(config->GetValue("MinAppVersion"), "1.0");
    auto activation = config->ActivateAsync();
    EXPECT_FALSE(activation.IsCompleted());
    world().Tick();
    world().Tick();
    ASSERT_TRUE(activation.IsCompleted());
    EXPECT_TRUE(activation.GetResult());
    EXPECT_EQ(config->GetValue("MinAppVersion"), "2.0");
    EXPECT_EQ(config->GetValue("CountryCodes"), "IN,BR");  // absent from the document: the default
    EXPECT_EQ(config->GetValue("Unknown"), "");
}

TEST_F(DocumentRemoteConfigTest, AMissingOrBrokenDocumentFailsTheFetchAndKeepsTheDefaults) {
    std::ofstream(temp.Path() / "broken.json") << "{oops";
    for (const char* name : {"missing.json", "broken.json"}) {
        // A new capture for each document, so each must log its own single warning.
        Engine::LogCapture log;
        auto config = DocumentRemoteConfig::FromFile(temp.Path() / name);
        config->SetDefaultsAsync({{"MinAppVersion", "1.0"}}).GetResult();
        config->FetchAsync(0).GetResult();
        EXPECT_EQ(config->LastStatus(), LastFetchStatus::Failure) << name;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << name;
        auto activation = config->ActivateAsync();
        // The frames must run before GetResult. The activation then completes, with false because
        // there was nothing to activate.
        world().RunFrames(2);
        EXPECT_FALSE(activation.GetResult());
        EXPECT_EQ(config->GetValue("MinAppVersion"), "1.0");
    }
}
