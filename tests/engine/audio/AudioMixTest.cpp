// The mixer: levels from volume, group gain and distance; resampling; positions that move with
// the loop's unscaled time; pause, loops, one-shots; groups found by path; the WAV sink.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Engine;

// Gives each test sources on new game objects and two ways to move the sound on: rendering blocks
// directly, which gives sample-exact positions, or running world frames, which renders for the
// time that passed.
class AudioMixTest : public TarnTest::FreshWorld {
protected:
    // The clip may be null, as for a source that plays only one-shots. The returned pointer is
    // borrowed, since the component belongs to its game object.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const char* name = "Source") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    static std::shared_ptr<AudioClip> Constant(float level, int frames, int rate = AudioSystem::kSampleRate,
                                               int channels = 1) {
        // A flat level makes each output sample equal to the product of the gains, wherever in the
        // clip the playhead stands.
        return AudioClip::Create("Constant", channels, rate,
                                 std::vector<float>(static_cast<size_t>(frames * channels), level));
    }
    // Renders the next block and so moves the playing sources on; calling it twice gives two
    // successive stretches of sound. The result is interleaved, with frame n at 2n (left) and 2n +
    // 1 (right).
    std::vector<float> Block(int frames = AudioSystem::kBlockFrames) {
        // Filled with a level that no test here expects, so a sample the mixer failed to write
        // stands out, even where silence is wanted.
        std::vector<float> out(static_cast<size_t>(frames * 2), -9.0f);
        AudioSystem::Render(out.data(), frames);
        return out;
    }
};

// Gains multiply: -6.0206 dB is 10^(-6.0206 / 20) = 0.5, so 0.8 x 0.5 x 0.5 = 0.2. At -80 dB the
// formula would leave 0.0001, but the mixer must give exact zero, hence the EQ check.
TEST_F(AudioMixTest, ABlockCarriesVolumeTimesGroupGain) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->SetGainDb(-6.0206f);  // one half
    AudioSource* source = MakeSource(Constant(0.8f, 48000));
    source->SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(group);
    EXPECT_EQ(Block()[0], 0.0f) << "nothing plays before Play";
    source->Play();
    std::vector<float> block = Block();
    EXPECT_NEAR(block[0], 0.2f, 1e-4f);
    EXPECT_NEAR(block[1], 0.2f, 1e-4f) << "mono on both sides";
    EXPECT_NEAR(block.back(), 0.2f, 1e-4f);
    group->SetGainDb(-80);
    EXPECT_EQ(Block()[0], 0.0f) << "-80 dB is silence";
}

// With minimum distance 1 and maximum 10, the logarithmic curve is min / distance (1 / 4 = 0.25),
// full level nearer than the minimum, and zero from the maximum on, where the bare formula would
// still give 0.1. The linear curve is (10 - 5.5) / (10 - 1) = 0.5 at 5.5.
TEST_F(AudioMixTest, ThreeDimensionalSourcesFallOffWithDistance) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float gain;
    } cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1}, {AudioRolloffMode::Logarithmic, 4, 0.25f},
        {AudioRolloffMode::Logarithmic, 10, 0},   {AudioRolloffMode::Logarithmic, 50, 0},
        {AudioRolloffMode::Linear, 5.5f, 0.5f},   {AudioRolloffMode::Linear, 12, 0},
    };
    GameObject* ear = GameObject::Create("Camera");
    ear->AddComponent<AudioListener>();
    // The listener stands off the origin, so that a gain taken from the source's own position and
    // not from the offset between the two would fail.
    ear->transform()->SetPosition(Vector3(0, 0, 3));
    AudioSource* source = MakeSource(Constant(1, 96000));
    source->SetSpatialBlend(1);
    source->SetMinDistance(1);
    source->SetMaxDistance(10);
    // Every case renders another block from the same source; looping keeps it playing through all
    // of them.
    source->SetLoop(true);
    source->Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.distance);
        source->SetRolloffMode(c.mode);
        source->transform()->SetPosition(Vector3(c.distance, 0, 3));
        EXPECT_NEAR(Block()[0], c.gain, 1e-4f);
    }
    source->SetSpatialBlend(0);
    EXPECT_NEAR(Block()[0], 1, 1e-4f) << "2-D ignores the distance";
}

TEST_F(AudioMixTest, RateAndPitchResampleLinearly) {
    std::vector<float> ramp;
    for (int i = 0; i < 24000; ++i) ramp.push_back(static_cast<float>(i) / 24000);
    // The output runs at 48 kHz, so a 24 kHz clip moves half a frame per output frame. Output
    // frame 1 lies at clip position 0.5, and four output frames move the playhead to 2.
    AudioSource* source = MakeSource(AudioClip::Create("Ramp", 1, 24000, ramp));
    source->Play();
    std::vector<float> block = Block(4);
    EXPECT_NEAR(block[2], 0.5f / 24000, 1e-7f) << "half-way between the first two samples";
    EXPECT_EQ(source->timeSamples(), 2);
    // The new pitch applies from the current position: 2 + 4 x 0.5 x 2 = 6.
    source->SetPitch(2);
    Block(4);
    EXPECT_EQ(source->timeSamples(), 6) << "a 24 kHz clip at pitch 2 moves one frame per output frame";
}

// Half-rate stereo over a four-frame loop: the frames between samples, the last frame leaning on
// the loop's first, and the wrap, as plain interpolation gives them.
TEST_F(AudioMixTest, ALoopInterpolatesAcrossItsEndIntoItsStart) {
    // The two sides have different ranges, so a mix-up of channels cannot pass for correct
    // interpolation.
    const std::vector<float> left = {0, 1, 2, 3}, right = {10, 20, 30, 40};
    std::vector<float> frames;
    for (size_t i = 0; i < left.size(); ++i) frames.insert(frames.end(), {left[i], right[i]});
    AudioSource* source = MakeSource(AudioClip::Create("Steps", 2, AudioSystem::kSampleRate / 2, frames));
    source->SetLoop(true);
    source->Play();
    // Twelve output frames at half rate cover six clip frames, which is one and a half times round
    // the loop.
    std::vector<float> block = Block(12);
    for (int i = 0; i < 12; ++i) {
        const double position = std::fmod(0.5 * i, 4.0);
        // The modulo makes frame 0 the neighbor of frame 3. For i = 7 the position is 3.5, so left
        // is 3 + (0 - 3) x 0.5 = 1.5 and right is 40 + (10 - 40) x 0.5 = 25.
        const int at = static_cast<int>(position), next = (at + 1) % 4;
        const auto t = static_cast<float>(position - at);
        EXPECT_NEAR(block[2 * i], left[at] + (left[next] - left[at]) * t, 1e-5f) << "frame " << i;
        EXPECT_NEAR(block[2 * i + 1], right[at] + (right[next] - right[at]) * t, 1e-5f) << "frame " << i;
    }
}

TEST_F(AudioMixTest, PositionsMoveWithTheLoopsUnscaledTime) {
    AudioSource* source = MakeSource(Constant(0.1f, 48000 * 3));
    source->Play();
    Time::SetTimeScale(0);
    // Thirty frames of 1/60 s are half a second, or 24000 samples at 48 kHz. The sample count is
    // compared exactly, so what rounding leaves over in a frame must not add up to a lost or extra
    // sample.
    World::Get().RunFrames(30, 1.0f / 60);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f) << "game time stands still; sound does not";
    EXPECT_EQ(source->timeSamples(), 24000);
    // The scale belongs to the static Time and not to the fixture, so the test puts it back
    // itself.
    Time::SetTimeScale(1);
}

// After the first 60 of 100 frames, 40 remain: in the second block frames 0 to 39 sound and frame
// 40 is silent. Reaching the end stops the source and sets its position back to 0. With looping
// on, 150 frames end at 150 - 100 = 50.
TEST_F(AudioMixTest, AClipEndsUnlessItLoops) {
    AudioSource* source = MakeSource(Constant(0.5f, 100));
    source->Play();
    Block(60);
    EXPECT_TRUE(source->isPlaying());
    std::vector<float> tail = Block(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_NEAR(tail[2 * 39], 0.5f, 1e-6f);
    EXPECT_EQ(tail[2 * 40], 0.0f) << "silent after its last frame";
    source->SetLoop(true);
    source->Play();
    Block(150);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 50);
}

// Blocks rendered while paused are silent and do not move the position, so it stays at 300 and
// reaches 310 ten frames after UnPause. Play, by contrast, resets it to 0 at once, before anything
// is rendered.
TEST_F(AudioMixTest, PauseAndUnPauseContinueAtTheSameSample) {
    AudioSource* source = MakeSource(Constant(0.5f, 48000));
    source->Play();
    Block(300);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Block()[0], 0.0f);
    EXPECT_EQ(source->timeSamples(), 300);
    source->UnPause();
    Block(10);
    EXPECT_EQ(source->timeSamples(), 310);
    source->Play();
    EXPECT_EQ(source->timeSamples(), 0) << "Play starts over";
}

// Each one-shot is a voice of its own with its own volume scale, and a scale above 1 is not cut:
// 0.25 x 1 + 0.25 x 2 = 0.75. The source has no clip, yet counts as playing until both 50-frame
// shots have ended within the 60-frame block.
TEST_F(AudioMixTest, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioSource* source = MakeSource(nullptr);
    auto tick = Constant(0.25f, 50);
    source->PlayOneShot(tick);
    source->PlayOneShot(tick, 2);
    EXPECT_FALSE(source->clip());
    EXPECT_TRUE(source->isPlaying());
    std::vector<float> block = Block(60);
    EXPECT_NEAR(block[0], 0.75f, 1e-6f);
    EXPECT_EQ(block[2 * 55], 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

// Play brings the samples back if they were dropped beforehand. Dropping them during playback does
// not trigger a reload; the mixer has to cope with the empty data and give zeros.
TEST_F(AudioMixTest, PlayingAnUnloadedClipLoadsIt) {
    auto clip = Constant(0.5f, 480);
    clip->UnloadAudioData();
    AudioSource* source = MakeSource(clip);
    source->Play();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_NEAR(Block()[0], 0.5f, 1e-6f);
    clip->UnloadAudioData();
    EXPECT_EQ(Block(10)[0], 0.0f) << "unloaded under a playing source: silent, no fault";
}

// A search matches part of a group's path, so "SFX" also finds the group below it and "Master"
// finds all that lie under it. "Voice" has no path and is matched by its name alone. An empty
// search finds nothing, although an empty string is part of every path.
TEST_F(AudioMixTest, GroupsAreFoundByPathInTheAssetsOrder) {
    AudioMixer mixer;
    TypeOf<AudioMixer>().ReadJson(&mixer, nlohmann::json::parse(R"({"groups": [
        {"name": "SFX", "path": "Master/SFX", "gain": -6},
        {"name": "Study", "path": "Master/SFX/Study"},
        {"name": "Music", "path": "Master/Music"},
        {"name": "Voice"}]})"));
    ASSERT_EQ(mixer.groups.size(), 4u);
    auto names = [](const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
        std::vector<std::string> out;
        for (const auto& g : groups) out.push_back(g->name());
        return out;
    };
    EXPECT_EQ(names(mixer.FindMatchingGroups("SFX")), (std::vector<std::string>{"SFX", "Study"}));
    EXPECT_EQ(names(mixer.FindMatchingGroups("Master")), (std::vector<std::string>{"SFX", "Study", "Music"}));
    EXPECT_EQ(names(mixer.FindMatchingGroups("Voice")), (std::vector<std::string>{"Voice"}))
        << "no path: the name";
    EXPECT_TRUE(mixer.FindMatchingGroups("Nothing").empty());
    EXPECT_TRUE(mixer.FindMatchingGroups("").empty());
    EXPECT_EQ(mixer.FindGroup("Study"), mixer.groups[1]);
    // The gain of -6 dB gives 10^(-6 / 20) = 0.501; a group whose JSON leaves the gain out plays
    // at full level.
    EXPECT_NEAR(mixer.groups[0]->linearGain(), 0.501f, 1e-3f);
    EXPECT_EQ(mixer.groups[1]->linearGain(), 1.0f);
}

TEST_F(AudioMixTest, TheWavSinkWritesTheMixOfTheRun) {
    TarnTest::TempFolder folder;
    std::string path = (folder.Path() / "mix.wav").string();
    {
        auto sink = WavFileSink::Open(path);
        ASSERT_TRUE(sink);
        AudioSystem::SetSink(std::move(sink));
        AudioSource* source = MakeSource(Constant(0.5f, 48000));
        source->Play();
        World::Get().RunFrames(6, 1.0f / 60);
        // Six frames of 1/60 s make 0.1 s, or 4800 frames at 48 kHz. The pointer from Sink() is
        // borrowed, and the cast holds because this test has just installed that type.
        EXPECT_EQ(static_cast<WavFileSink*>(AudioSystem::Sink())->FramesWritten(), 4800);
        // The sink was handed over to the audio system, which has to let go of it before the file
        // is read back below.
        AudioSystem::SetSink(nullptr);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto written = AudioClip::Decode(bytes.str(), path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->channels(), 2);
    EXPECT_EQ(written->samples(), 4800);
    EXPECT_NEAR(written->data()[100], 0.5f, 1e-3f);
}

}  // namespace
