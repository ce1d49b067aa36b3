#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

using namespace Engine;

namespace {
// Exact in binary and shorter than a picture (1/30 s), so every picture comes on show.
constexpr float kDt = 1.0f / 32;

std::string DemoClipBytes() {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/videos/Ch1_Open.webm", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlayerRig {
    GameObject* go = GameObject::Create("Video");
    VideoPlayer* player = go->AddComponent<VideoPlayer>();
    int ends = 0;
    PlayerRig() {
        static const char key = 0;
        player->SetPrepareFrames(0);
        player->loopPointReached.Add(Callback<VideoPlayer*>::Make(&key, [this](VideoPlayer*) { ++ends; }));
    }
    // Ticks until the clip ends (or a bound well past its length); the ticks taken.
    int PlayToEnd() {
        player->Play();
        int ticks = 0;
        while (ends == 0 && ticks < 1000) {
            World::Get().Tick(kDt);
            ++ticks;
        }
        return ticks;
    }
};

Color32 Pixel(const RenderTexture& rt, int x, int yFromTop) {
    return rt.pixelBuffer().Get32(x, rt.height() - 1 - yFromTop);
}
}  // namespace

TEST(VideoClipPicturesTest, TheDemoClipShowsEachPictureWhenItsTimeComesAndEndsAtItsLength) {
    std::shared_ptr<VideoClip> clip = VideoClip::Decode(DemoClipBytes(), "videos/Ch1_Open.webm");
    ASSERT_TRUE(clip->hasPictures());
    EXPECT_EQ("Ch1_Open", clip->name());
    EXPECT_DOUBLE_EQ(10.0, clip->length());
    EXPECT_DOUBLE_EQ(30.0, clip->frameRate());
    EXPECT_EQ(300u, clip->frameCount());
    EXPECT_EQ(320, clip->width());
    EXPECT_EQ(180, clip->height());

    PlayerRig rig;
    VideoPlayer* p = rig.player;
    // A 4:3 target: the 16:9 picture fills its width, with black bars above and below.
    auto target = std::make_shared<RenderTexture>(64, 48, 0, RenderTextureFormat::ARGB32);
    p->SetTargetTexture(target);
    p->SetClip(clip);
    p->Prepare();
    EXPECT_DOUBLE_EQ(0.0, p->frameTime());  // preparing shows the first picture
    EXPECT_EQ(1, p->framesShown());

    p->Play();
    bool pictureDueShown = true;
    Color32 sky{}, bar{};
    while (rig.ends == 0 && p->time() < 11) {
        World::Get().Tick(kDt);
        // The picture on show is the last one due: at or before the clock, less than one later.
        pictureDueShown =
            pictureDueShown && p->frameTime() <= p->time() && p->time() - p->frameTime() < 1.0 / 30;
        if (p->time() == 1.0) {
            sky = Pixel(*target, 32, 12);
            bar = Pixel(*target, 32, 2);
        }
    }
    EXPECT_TRUE(pictureDueShown);
    EXPECT_EQ(1, rig.ends);
    EXPECT_DOUBLE_EQ(10.0, p->time());
    EXPECT_EQ(300, p->framesShown());
    EXPECT_NEAR(9.967, p->frameTime(), 0.002);
    EXPECT_EQ((Color32{0, 0, 0, 255}), bar);
    EXPECT_GT(sky.b, 20);  // the night sky over the sea
    EXPECT_GT(sky.b, sky.r);

    // Played again, it starts over from its first picture.
    rig.ends = 0;
    p->Play();
    World::Get().Tick(kDt);
    EXPECT_DOUBLE_EQ(0.0, p->frameTime());
    EXPECT_EQ(1, p->framesShown());
    EXPECT_TRUE(p->isPlaying());
}

TEST(VideoClipPicturesTest, ABrokenFileIsAnErrorLineAndAClipThatEnds) {
    const std::string demo = DemoClipBytes();
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;  // its header reads: it plays until its stream breaks
        const char* line;
    } cases[] = {
        {"truncated", demo.substr(0, demo.size() / 2), true, "before its length"},
        {"random bytes", noise, false, "not a readable video"},
        {"empty", "", false, "the clip is empty"},
        {"header only", demo.substr(0, 300), false, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::shared_ptr<VideoClip> clip =
            VideoClip::Decode(c.bytes, std::string("videos/") + c.name + ".webm");
        EXPECT_EQ(c.readable, clip->hasPictures());
        PlayerRig rig;
        rig.player->SetTargetTexture(
            std::make_shared<RenderTexture>(32, 18, 0, RenderTextureFormat::ARGBHalf));
        rig.player->SetClip(clip);
        std::vector<std::string> errors;
        static const char key = 0;
        rig.player->errorReceived.Add(Callback<VideoPlayer*, const std::string&>::Make(
            &key, [&errors](VideoPlayer*, const std::string& m) { errors.push_back(m); }));
        int ticks = rig.PlayToEnd();
        EXPECT_EQ(1, rig.ends);
        // A readable clip whose stream breaks is reported to the player's listeners as well.
        EXPECT_EQ(c.readable ? 1u : 0u, errors.size());
        EXPECT_FALSE(rig.player->isPlaying());
        EXPECT_LT(rig.player->time(), 10.0);
        EXPECT_LT(ticks, 320);
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("[Video] videos/") + c.name + ".webm: "));
        EXPECT_TRUE(log.Contains(LogType::Error, c.line));
    }
}

// A URL source reads its file when the player prepares; one that cannot be read is an error
// notice instead of a preparation. A seek then moves the pictures and is reported at render.
TEST(VideoClipPicturesTest, AUrlSourcePlaysItsFileAndSeeksAreReported) {
    PlayerRig rig;
    std::vector<std::string> events;
    static const char key = 0;
    rig.player->errorReceived.Add(Callback<VideoPlayer*, const std::string&>::Make(
        &key, [&events](VideoPlayer*, const std::string& m) { events.push_back("error " + m); }));
    rig.player->seekCompleted.Add(Callback<VideoPlayer*>::Make(
        &key, [&events](VideoPlayer* p) { events.push_back("seek " + std::to_string(p->frame())); }));
    rig.player->SetSource(VideoSource::Url);
    LogCapture log;
    rig.player->SetUrl("file:///no/such/clip.webm");
    rig.player->Play();
    EXPECT_FALSE(rig.player->isPrepared());
    EXPECT_EQ(std::vector<std::string>{"error cannot open the URL file:///no/such/clip.webm"}, events);
    events.clear();

    rig.player->SetUrl("file://" + std::string(TARN_SOURCE_DIR) + "/content/demo/videos/Ch1_Open.webm");
    rig.player->SetTargetTexture(std::make_shared<RenderTexture>(32, 18));
    rig.player->Play();
    ASSERT_TRUE(rig.player->isPrepared());
    EXPECT_DOUBLE_EQ(10.0, rig.player->length());
    const int64_t shown = rig.player->framesShown();
    rig.player->SetTime(5);
    EXPECT_TRUE(events.empty());
    World::Get().Tick(0);
    EXPECT_EQ(std::vector<std::string>{"seek " + std::to_string(rig.player->frame())}, events);
    EXPECT_GT(rig.player->framesShown(), shown);
    EXPECT_NEAR(5.0, rig.player->frameTime(), 0.5);
}
