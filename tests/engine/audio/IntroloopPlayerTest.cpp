// The intro/loop music player: the intro once and then the loop from its boundary, a piece that
// plays once, equal-power cross-fades and fading stops, seeking and the playhead, the volume
// scale taken again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IntroloopAudio.h"
#include "engine/audio/IntroloopPlayer.h"
#include "tests/FreshWorld.h"

namespace {

using namespace Engine;

// An audio sink that keeps the whole mix in memory. It appends to a vector owned by someone else,
// so the vector must live as long as sound can still be written.
class Capture : public IAudioSink {
public:
    explicit Capture(std::vector<float>* out) : m_out(out) {}
    void Write(const float* stereo, int frames) override {
        // A frame is two floats, left and right, hence twice the frame count.
        m_out->insert(m_out->end(), stereo, stereo + frames * 2);
    }

private:
    std::vector<float>* m_out;
};

// Records everything from the first rendered frame on, so a test can run the world for a while and
// then ask what was heard at a given second.
class IntroloopPlayerTest : public TarnTest::FreshWorld {
protected:
    IntroloopPlayerTest() { AudioSystem::SetSink(std::make_unique<Capture>(&heard)); }

    // `intro` seconds at `introLevel`, then `loop` seconds at `loopLevel`; the boundary between.
    static std::shared_ptr<IntroloopAudio> Piece(float intro, float introLevel, float loop, float loopLevel) {
        // Durations become sample counts at the output rate, so no resampling blurs the levels. An
        // intro of 0 gives a piece that is all loop.
        const int rate = AudioSystem::kSampleRate;
        std::vector<float> samples(static_cast<size_t>(intro * rate), introLevel);
        samples.insert(samples.end(), static_cast<size_t>(loop * rate), loopLevel);
        auto audio = std::make_shared<IntroloopAudio>();
        audio->audioClip = AudioClip::Create("piece", 1, rate, std::move(samples));
        audio->introBoundary = intro;
        return audio;
    }
    // Reads the left channel at a time counted from the start of the recording, not of the piece.
    // A time past the end gives -1, so sound that was never rendered cannot be taken for silence,
    // which is 0.
    float HeardAt(float seconds) const {
        size_t frame = static_cast<size_t>(seconds * AudioSystem::kSampleRate);
        return frame * 2 < heard.size() ? heard[frame * 2] : -1;
    }

    std::vector<float> heard;
};

TEST_F(IntroloopPlayerTest, TheIntroPlaysOnceThenTheLoopFromItsBoundary) {
    IntroloopPlayer* player = IntroloopPlayer::Instance();
    EXPECT_EQ(player, IntroloopPlayer::Instance()) << "one player";
    // The arguments after the piece are the fade time and the start time in seconds. The clip is 2
    // s long with its boundary at 1 s, so at 4.5 s the playhead is at 1 + (4.5 - 1) mod 1 = 1.5.
    player->Play(Piece(1, 0.2f, 1, 0.6f), 0, 0);
    world().RunFor(4.5f);
    EXPECT_NEAR(HeardAt(0.5f), 0.2f, 1e-4);
    EXPECT_NEAR(HeardAt(1.5f), 0.6f, 1e-4);
    // Past the clip's end the loop section plays again, never the intro.
    for (float t : {2.2f, 2.9f, 3.5f, 4.2f}) EXPECT_NEAR(HeardAt(t), 0.6f, 1e-4) << t;
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->GetPlayheadTime(), 1.5f, 0.05f) << "4.5 s in: the loop's second pass, half-way";
}

TEST_F(IntroloopPlayerTest, APieceThatDoesNotLoopPlaysOnceAndEnds) {
    IntroloopPlayer* player = IntroloopPlayer::Instance();
    // Starting at 0.5 s into a 2 s clip leaves 1.5 s of sound: 0.2 s in is still intro, 1.2 s in
    // is clip time 1.7 and so the loop section, and 1.8 s is silence.
    player->Play(Piece(1, 0.2f, 1, 0.6f), 0, 0.5f, false);
    world().RunFor(2.0f);
    EXPECT_NEAR(HeardAt(0.2f), 0.2f, 1e-4) << "it starts at the start time";
    EXPECT_NEAR(HeardAt(1.2f), 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(HeardAt(1.8f), 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Playing(), nullptr);
}

TEST_F(IntroloopPlayerTest, CrossFadesKeepThePowerLevel) {
    for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        // Equal power means that the squares of the two gains add up to 1 at every point of the
        // fade, as cosine and sine do.
        const float in = IntroloopPlayer::FadeInGain(x), out = IntroloopPlayer::FadeOutGain(x);
        EXPECT_NEAR(in * in + out * out, 1, 1e-5) << x;
    }
    IntroloopPlayer* player = IntroloopPlayer::Instance();
    auto first = Piece(0, 0, 4, 0.5f);
    auto second = Piece(0, 0, 4, 0.25f);
    player->Play(first, 0, 0);
    world().RunFor(1);
    // The fade runs from 1 s to 2 s of the recording. The new piece counts as the playing one at
    // once, although the old one is still heard. At the middle both are at 0.707, giving 0.75 x
    // 0.707 = 0.53.
    player->Play(second, 1, 0);
    EXPECT_EQ(player->Playing(), second);
    world().RunFor(2);
    // Half-way: each at cos(π/4) of its level; after the fade only the second.
    EXPECT_NEAR(HeardAt(1.5f), (0.5f + 0.25f) * std::cos(0.785398f), 0.02f);
    EXPECT_NEAR(HeardAt(2.5f), 0.25f, 1e-4);
}

TEST_F(IntroloopPlayerTest, StopSeekAndTheVolumeScale) {
    IntroloopPlayer* player = IntroloopPlayer::Instance();
    // Intro and loop share one level, so the values heard below depend on volume and fading alone
    // and not on where the seek landed.
    auto piece = Piece(1, 0.5f, 3, 0.5f);
    player->Play(piece, 0, 0);
    player->Seek(1.5f);
    world().RunFor(0.5f);
    EXPECT_NEAR(player->GetPlayheadTime(), 2.0f, 0.02f);
    EXPECT_NEAR(static_cast<double>(player->GetPlayheadSample()), 2.0 * AudioSystem::kSampleRate, 1000);
    // The new volume reaches the running track through the call that follows: 0.5 x 0.5 = 0.25.
    piece->volume = 0.5f;
    player->ApplyVolumeSettingToAllTracks();
    world().RunFor(0.5f);
    EXPECT_NEAR(HeardAt(0.9f), 0.25f, 1e-4);
    // The fade runs from 1 s to 2 s of the recording, so 1.2 s is still audible and 2.3 s is
    // silent. The player reports itself as stopped from the start of the fade.
    player->Stop(1);
    EXPECT_FALSE(player->IsPlaying()) << "a stopping piece no longer counts as playing";
    world().RunFor(1.5f);
    EXPECT_GT(HeardAt(1.2f), 0.1f) << "it fades";
    EXPECT_FLOAT_EQ(HeardAt(2.3f), 0);
}

}  // namespace
