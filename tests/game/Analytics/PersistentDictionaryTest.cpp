/*
 * Runs the stored dictionary over a save file in a temporary folder and compares the raw text kept
 * under its key. A test changes entries through Dict(), lets a frame pass with world().Tick(), and
 * then reads the key back from the shared device cache. Changes reach the cache in the frame's
 * check, so text read before the tick does not show them yet. Construction and Reset act on the
 * cache at once, without a frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/loop/World.h"
#include "game/Analytics/Systems/PersistentDictionary.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using Tarn::Analytics::PersistentDictionary;
using Tarn::Common::FileBaseDeviceCache;

// The save store in a folder of the test's own, counting the writes of one key.
class PersistentDictionaryTest : public TarnTest::FreshWorld {
protected:
    PersistentDictionaryTest() { FileBaseDeviceCache::Init({folder.Path(), "Save", true, false}); }
    std::optional<std::string> Stored(const std::string& key) {
        return FileBaseDeviceCache::Current().GetString(key);
    }
    void Store(const std::string& key, const std::string& text) {
        FileBaseDeviceCache::Current().SetString(key, text);
    }
    // A fresh process over the same file.
    void Reopen() {
        // The open store is closed before Init runs on the same folder and name, so that what the
        // new store returns comes from the saved file.
        FileBaseDeviceCache::CloseAll();
        FileBaseDeviceCache::Init({folder.Path(), "Save", true, false});
    }
    TarnTest::TempFolder folder;
};

TEST_F(PersistentDictionaryTest, AKeyNeverStoredOrUnreadableStartsEmptyAndIsWrittenAsAnEmptyObject) {
    // An array at the top, a nested object, a boolean value and text after the closing brace each
    // spoil the whole text: the good member in {"a": 1} trailing is not kept either.
    for (const char* bad : {"", "not json", "[1, 2]", "{\"a\": {\"deep\": 1}}", "{\"a\": 1} trailing",
                            "{\"a\": true}", "QUJD"}) {
        SCOPED_TRACE(bad);
        Store("Bad", bad);
        PersistentDictionary<std::string, std::string> dict("Bad");
        EXPECT_TRUE(dict.Dict().empty());
        // No frame has passed since the constructor, so the constructor itself replaces the bad
        // text.
        EXPECT_EQ("{}", Stored("Bad"));
    }
    PersistentDictionary<int, float> fresh("Never");
    EXPECT_TRUE(fresh.Dict().empty());
    EXPECT_EQ("{}", Stored("Never"));
}

TEST_F(PersistentDictionaryTest, AnIntegerKeyedEntryRoundTripsAsIndentedPlainJson) {
    {
        PersistentDictionary<int, float> times("Times");
        times.Dict().Set(10102, 12.5f);
        times.Dict().Set(-3, 0.1f);
        world().Tick();
        const std::string text = Stored("Times").value_or("");
        // The float must be written in its short form; widened to a double, 0.1f would print as
        // 0.10000000149011612.
        EXPECT_EQ("{\n  \"-3\": 0.1,\n  \"10102\": 12.5\n}", text);
        EXPECT_EQ(12.5, nlohmann::json::parse(text)["10102"]);
    }
    Reopen();
    PersistentDictionary<int, float> again("Times");
    ASSERT_NE(nullptr, again.Dict().Find(10102));
    EXPECT_EQ(12.5f, *again.Dict().Find(10102));
    EXPECT_EQ(0.1f, *again.Dict().Find(-3));
}

TEST_F(PersistentDictionaryTest, ResetDeletesTheKeyUntilTheNextChangeWritesEverythingBack) {
    PersistentDictionary<std::string, std::string> sent("Sent");
    sent.Dict().Set("Flow:A", "Flow:A");
    world().Tick();
    // Only the stored key goes. Flow:A stays in memory, which is why it is back in the text after
    // Exit:Flow is set.
    sent.Reset();
    EXPECT_FALSE(FileBaseDeviceCache::Current().HasKey("Sent"));
    world().Tick();
    EXPECT_FALSE(FileBaseDeviceCache::Current().HasKey("Sent")) << "nothing changed";
    sent.Dict().Set("Exit:Flow", "Exit:Flow");
    world().Tick();
    // The "null" fallback parses, so an absent key shows as a failed comparison and not as an
    // exception from parse.
    const auto stored = nlohmann::json::parse(Stored("Sent").value_or("null"));
    EXPECT_EQ(nlohmann::json({{"Exit:Flow", "Exit:Flow"}, {"Flow:A", "Flow:A"}}), stored);
}

TEST_F(PersistentDictionaryTest, ChangesOfOneFrameAreWrittenOnce) {
    PersistentDictionary<std::string, float> puzzles("Puzzles");
    int writes = 0;
    // Installed after the constructor has run, so its first write is not in the count. Returning
    // true reports success without touching the disk.
    Engine::FileBasedPrefs::SetWriter([&](const std::filesystem::path&, std::string_view, std::string*) {
        ++writes;
        return true;
    });
    puzzles.Dict().Set("Puzzle/Ch1/Lock", 1);
    puzzles.Dict().Set("Puzzle/Ch1/Desk", 2);
    puzzles.Dict().Remove("Puzzle/Ch1/Desk");
    EXPECT_EQ(0, writes) << "not before the frame's check";
    world().Tick();
    EXPECT_EQ(1, writes);
    world().Tick();
    EXPECT_EQ(1, writes) << "an unchanged frame writes nothing";
    // The writer refers to the local counter and has to be removed before the test returns.
    Engine::FileBasedPrefs::SetWriter(nullptr);
}

// Keys and values that do not fit the dictionary's types make the whole text unreadable; nulls
// are left out.
TEST_F(PersistentDictionaryTest, StoredMembersMustFitTheTypes) {
    struct Case {
        const char* text;
        size_t entries;
    };
    // The null member is dropped and its neighbour kept; 99999999999 is above the int limit of
    // 2147483647 and 1e300 above the float limit of about 3.4e38; a repeated key ends as one
    // entry.
    const Case cases[] = {
        {R"({"10102": 12.5, "7": null})", 1},
        {R"({"99999999999": 1})", 0},
        {R"({"x": 1})", 0},
        {R"({"1": "text"})", 0},
        {R"({"1": 1e300})", 0},
        {R"({"1": 3, "1": 4})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Store("Typed", c.text);
        PersistentDictionary<int, float> dict("Typed");
        EXPECT_EQ(c.entries, dict.Dict().size());
    }
}

}  // namespace
