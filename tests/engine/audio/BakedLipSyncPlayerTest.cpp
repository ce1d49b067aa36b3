// Baked lip-sync data and its player: the file's shape is checked whole, and a line reports the
// frame for its time on every engine frame after its delay, then one frame at rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/BakedLipSyncPlayer.h"
#include "engine/audio/LipSyncData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/FreshWorld.h"

namespace {

using namespace Engine;

// Parse returns null and puts the reason into its error argument, and each refused row names a
// part of that reason. A line with no frames is valid data, while a rate of 0 is not. One faulty
// frame refuses the whole file, so the player never meets half-read data.
TEST(LipSyncDataTest, AFileIsReadWholeOrRefusedWithItsFault) {
    struct Case {
        const char* name;
        const char* json;
        int frames;         // -1: refused
        const char* fault;  // part of the refusal
    } cases[] = {
        {"two frames",
         R"({"frameRate": 10, "phonemes": ["A", "O"], "frames": [{"weights": [1, 0], "volume": 0.5},
            {"weights": [0, 0.25], "volume": 1}]})",
         2, ""},
        {"no frames", R"({"frameRate": 30, "phonemes": ["A"], "frames": []})", 0, ""},
        {"fewer weights than phonemes",
         R"({"frameRate": 30, "phonemes": ["A", "I"], "frames": [{"weights": [1], "volume": 1}]})", -1,
         "frame 0 must give 2 weights"},
        {"a weight above 1",
         R"({"frameRate": 30, "phonemes": ["A"], "frames": [{"weights": [1.5], "volume": 1}]})", -1,
         "a weight must be a number from 0 to 1"},
        {"no volume", R"({"frameRate": 30, "phonemes": ["A"], "frames": [{"weights": [1]}]})", -1,
         "\"volume\""},
        {"rate 0", R"({"frameRate": 0, "phonemes": [], "frames": []})", -1, "\"frameRate\""},
        {"an empty phoneme", R"({"frameRate": 30, "phonemes": [""], "frames": []})", -1, "non-empty name"},
        {"not an object", "[1, 2]", -1, "must be a JSON object"},
        {"broken JSON", R"({"frameRate": )", -1, "malformed JSON"},
        {"nested too deep",
         R"({"frameRate": 30, "phonemes": ["A"], "frames": [{"weights": [[[[[[[[[1]]]]]]]]]}]})", -1,
         "frame 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto data = LipSyncData::Parse(c.json, error);
        if (c.frames < 0) {
            EXPECT_EQ(data, nullptr) << c.name;
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
        } else {
            ASSERT_NE(data, nullptr) << c.name << ": " << error;
            EXPECT_EQ(data->frameCount(), c.frames) << c.name;
        }
    }
    std::string error;
    // Two frames at 10 per second last 0.2 s. Weights are looked up by frame first and then by
    // phoneme.
    auto two = LipSyncData::Parse(cases[0].json, error);
    EXPECT_FLOAT_EQ(two->length(), 0.2f);
    EXPECT_FLOAT_EQ(two->Weights(1)[1], 0.25f);
    EXPECT_FLOAT_EQ(two->Volume(0), 0.5f);

    // Decode reads the same format but reports differently: the fault goes to the log together
    // with the path, and the name comes from the file name without folder and extension.
    LogCapture log;
    EXPECT_EQ(LipSyncData::Decode("[]", "sounds/Voice/EN/Bad.lipsync"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "[Content] sounds/Voice/EN/Bad.lipsync: not lip-sync data"));
    EXPECT_EQ(LipSyncData::Decode(cases[1].json, "sounds/Voice/EN/Line.lipsync")->name(), "Line");
}

// Records what the player reports, one entry per update, so a test can check the values and also
// how many updates came. A rest frame is recorded as index -1.
class BakedLipSyncPlayerTest : public TarnTest::FreshWorld {
protected:
    BakedLipSyncPlayerTest() {
        player = GameObject::Create("Mouth")->AddComponent<BakedLipSyncPlayer>();
        // Only the index and the volume are copied out; the frame itself is handed in by reference
        // for the duration of the call.
        player->OnLipSyncUpdate.Add(Callback<const LipSyncFrame&>::Make(this, [this](const LipSyncFrame& f) {
            seen.push_back(f.index);
            volumes.push_back(f.volume);
        }));
    }
    // Four frames at 10 per second, loudness 0.1, 0.2, 0.3, 0.4; one phoneme.
    static std::shared_ptr<LipSyncData> Line() {
        // Takes the rate, the phoneme names, the weights frame after frame, and one volume per
        // frame. The weights therefore need frames x phonemes entries, here 4 x 1.
        return LipSyncData::Create(10, {"A"}, {1, 1, 1, 1}, {0.1f, 0.2f, 0.3f, 0.4f});
    }

    BakedLipSyncPlayer* player = nullptr;
    std::vector<int> seen;
    std::vector<float> volumes;
};

TEST_F(BakedLipSyncPlayerTest, EachFrameReportsTheDataAtItsTimeThenOneRestFrame) {
    player->Play(Line());
    world().Tick(0.0f);  // the request's own frame has gone by: time 0 is due at once
    world().Tick(0.05f);
    world().Tick(0.1f);  // 0.15 s
    world().Tick(0.2f);  // 0.35 s
    world().Tick(0.1f);  // 0.45 s: past the end
    world().Tick(0.1f);
    // The index is the time multiplied by the rate and rounded down: 0 and 0.05 s give 0, 0.15 s
    // gives 1 and 0.35 s gives 3, with frame 2 skipped because no tick fell in it. At 0.45 s the
    // 0.4 s line is over and reports -1 once; the last tick adds nothing.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 3, -1}));
    EXPECT_FLOAT_EQ(volumes[3], 0.4f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Current().IsRest());
}

TEST_F(BakedLipSyncPlayerTest, ADelayHoldsTheMouthAndANewLineReplacesTheOldWithoutARest) {
    player->Play(Line(), 0.3f);
    // Stops at 0.25 s, short of the 0.3 s delay: nothing is reported, not even a rest frame. The
    // next 0.1 s passes the delay, and the line begins at its frame 0.
    world().RunFor(0.25f, 0.05f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(player->IsSpeaking());
    world().RunFor(0.1f, 0.05f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_TRUE(player->IsSpeaking());

    seen.clear();
    // Replaces a line that is still speaking. Since the list was just cleared, the single 0
    // expected below proves that no -1 came between the two lines.
    player->Play(LipSyncData::Create(10, {"A"}, {1}, {0.9f}));
    world().Tick(0.05f);
    EXPECT_EQ(seen, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(volumes.back(), 0.9f);
    player->Stop();
    // Stopping again with nothing playing must not report a second rest frame.
    player->Stop();
    EXPECT_EQ(seen, (std::vector<int>{0, -1}));
}

// With no frames the length is 0, so the first tick is already past the end. The player must go
// straight to the rest frame without looking up a frame 0 that does not exist.
TEST_F(BakedLipSyncPlayerTest, AnEmptyLineEndsAtOnceWithARestFrame) {
    player->Play(LipSyncData::Create(30, {"A"}, {}, {}));
    world().Tick(0.02f);
    EXPECT_EQ(seen, (std::vector<int>{-1}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST(LipSyncFrameTest, TheStrongestPhonemeNamesTheShape) {
    // The six weights are two frames of three phonemes: 0.2, 0.7, 0.1 and then all zero. The
    // strongest in the first is index 1, "I"; the second has no strongest one and gives -1. The
    // frames below refer to this data by plain pointer, so it must outlive them.
    auto data = LipSyncData::Create(10, {"A", "I", "U"}, {0.2f, 0.7f, 0.1f, 0, 0, 0}, {1, 0});
    LipSyncFrame loud{data.get(), 0, data->Weights(0), 1};
    LipSyncFrame silent{data.get(), 1, data->Weights(1), 0};
    EXPECT_EQ(loud.DominantName(), "I");
    EXPECT_EQ(silent.Dominant(), -1);
    EXPECT_EQ(LipSyncFrame{}.DominantName(), "");
}

}  // namespace
