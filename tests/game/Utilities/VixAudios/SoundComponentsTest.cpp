// Scene components that attach sounds: event triggers, press and release pairs, random creaks,
// and switches that loop while something moves.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Utilities/UpdateManager.h"
#include "game/Utilities/VixAudios/RandomIntervalSound.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"
#include "game/Utilities/VixAudios/VixMouseSoundEventTrigger.h"
#include "game/Utilities/VixAudios/VixSoundEventTrigger.h"
#include "tests/audio/AudioRig.h"

namespace {

using namespace Tarn::Utilities;

// Adds a three-clip sound to the audio rig and records the play instructions that reach the audio
// manager's listener, so tests can judge sounds by key, clip number and time.
class SoundComponentsTest : public TarnTest::AudioRig {
protected:
    SoundComponentsTest() {
        setting->Sound.Datas.push_back(
            Entry("SFX/Up", {Constant("U0", 0.1f), Constant("U1", 0.1f), Constant("U2", 0.1f)}));
        Init();
        // Makes the update manager exist before a component in these tests wakes.
        Tarn::UpdateManager::I();
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            plays.push_back({i.Operation, i.Key, i.Clip, Engine::Time::time()});
        });
    }
    struct Play {
        std::string op, key;
        int clip;
        // Game time of the instruction, used to measure the gap between two sounds.
        float at;
    };
    std::vector<Play> plays;
};

TEST_F(SoundComponentsTest, AnEventTriggerPlaysItsSoundForEachEventWithinItsCount) {
    auto* trigger = Engine::GameObject::Create("Clock")->AddComponent<VixSoundEventTrigger>();
    trigger->SoundName = "SFX/One";
    trigger->SetType(Basalt::EventType::CustomEvent);
    trigger->SetTriggerCount(2);
    trigger->Awake();  // content sets the name before the component wakes; here it wakes again
    // Three events against a count of 2: the third must stay silent.
    for (int i = 0; i < 3; ++i) trigger->CustomEvent();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].key, "SFX/One");
    EXPECT_EQ(plays[0].clip, 0);
}

TEST_F(SoundComponentsTest, AReleasePlaysThePressSoundsClipNumber) {
    auto* button = Engine::GameObject::Create("Button")->AddComponent<VixMouseSoundEventTrigger>();
    button->MouseDown = "SFX/Three";
    button->MouseUp = "SFX/Up";
    Engine::PointerEventData data;
    // A fixed seed repeats the same clip choices on each run, so the check that all three clips
    // appear can't fail by chance.
    Engine::Random::InitState(5);
    std::set<int> pressed;
    for (int i = 0; i < 30; ++i) {
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        // A press and a release add one play each: 2 after the first round, 60 after the last. The
        // next check relies on this, as it compares the final two entries.
        ASSERT_EQ(plays.size(), 2u * (i + 1));
        EXPECT_EQ(plays[plays.size() - 1].clip, plays[plays.size() - 2].clip);
        // Guards against a hollow pass: if the same clip were chosen throughout, press and release
        // would match without proving anything.
        pressed.insert(plays.back().clip);
    }
    EXPECT_EQ(pressed.size(), 3u) << "every clip came up";
    button->MouseDown = "SFX/Missing";
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    EXPECT_GE(plays.back().clip, 0) << "no press clip: the release picks its own";
    button->MouseUp.clear();
    size_t before = plays.size();
    button->OnPointerUp(data);
    EXPECT_EQ(plays.size(), before) << "an empty key plays nothing";
}

TEST_F(SoundComponentsTest, RandomSoundsKeepTheirGapsInRange) {
    struct Case {
        // The first pair goes into the component, the second pair is the gap expected from it. A
        // maximum below the minimum gives a fixed gap of the minimum, so 8 and 3 yield 8.
        float min, max;
        float low, high;
    } cases[] = {{5, 10, 5, 10}, {8, 3, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        plays.clear();
        auto* creaks = Engine::GameObject::Create("Creaks")->AddComponent<RandomIntervalSound>();
        creaks->m_sound = "SFX/Three";
        creaks->m_min = c.min;
        creaks->m_max = c.max;
        float start = Engine::Time::time();
        Run(90);
        // Gaps of at most 10 s fit about nine times into 90 s, so eight plays leave room for frame
        // rounding.
        ASSERT_GE(plays.size(), 8u);
        EXPECT_LT(plays[0].at - start, 0.1f) << "the first at once";
        for (size_t i = 1; i < plays.size(); ++i) {
            float gap = plays[i].at - plays[i - 1].at;
            // Sounds start on frame boundaries, so the limits allow a little slack on both sides.
            EXPECT_GE(gap, c.low - 0.02f);
            EXPECT_LE(gap, c.high + 0.05f);
        }
        // Removed and given 0.1 s to go, or this object would add its sounds to the next row.
        Engine::Object::Destroy(creaks->gameObject());
        Run(0.1f);
    }
}

TEST_F(SoundComponentsTest, AKnobTurnsItsSwitchOnWhileMovingAndResumesTheSameLoop) {
    auto* knob = Engine::GameObject::Create("Knob")->AddComponent<SoundSwitch>();
    knob->m_sound = "SFX/Loop";
    SoundSwitchDeltaTicker ticker(knob);
    Run(0.1f);
    for (int frame = 0; frame < 10; ++frame) {
        // Frame 5 moves backwards by 0.002 and still counts as movement, so size matters and
        // direction does not; the 0.0005 used later counts as standing still.
        ticker.Tick(frame == 5 ? -0.002f : 0.5f);
        EXPECT_TRUE(knob->isPlaying()) << frame;
        Run(1.0f / 60);
    }
    ASSERT_TRUE(knob->Track());
    // Remembered as a plain pointer to tell later whether the switch resumed this track or took
    // another.
    Vix::VixAudioTrack* track = knob->Track().get();
    ticker.Tick(0.0005f);
    EXPECT_FALSE(knob->isPlaying()) << "the first still frame";
    Run(0.2f);
    EXPECT_TRUE(track->GetAudioSource()->isPaused()) << "after its 0.1 s fade";
    // The track is paused, not stopped, so its sample position is kept. It is compared straight
    // after the next movement, before a frame can advance it.
    int64_t at = track->GetAudioSource()->timeSamples();
    ticker.Tick(0.3f);
    EXPECT_EQ(knob->Track().get(), track) << "the same loop";
    EXPECT_EQ(track->GetAudioSource()->timeSamples(), at);
    Run(0.2f);
    EXPECT_TRUE(track->IsPlaying());
    // Resuming sends no second PlayLoop instruction, which confirms that the loop was continued.
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const Play& p) { return p.op == "PlayLoop"; }), 1);
    EXPECT_THROW(SoundSwitchDeltaTicker(nullptr), Engine::ArgumentException);
}

TEST_F(SoundComponentsTest, AnAutoPlaySwitchStartsAndDisablingHandsItsTrackBack) {
    auto* rain = Engine::GameObject::Create("Rain")->AddComponent<SoundSwitch>();
    rain->autoPlay = true;
    rain->m_sound = "SFX/Loop";
    Run(0.1f);
    ASSERT_TRUE(rain->isPlaying());
    // Kept because the switch drops its own handle when disabled, and the test still has to watch
    // the track return to the pool.
    Vix::VixAudioTrack* track = rain->Track().get();
    ASSERT_TRUE(track);
    rain->SetEnabled(false);
    EXPECT_FALSE(rain->isPlaying()) << "disabled: not playing";
    EXPECT_FALSE(rain->Track());
    Run(0.6f);
    EXPECT_FALSE(track->IsHandling()) << "faded out and back in the pool";
    rain->SetEnabled(true);
    // Called explicitly after enabling; the switch then holds a track again in place of the one it
    // gave back.
    rain->On();
    EXPECT_TRUE(rain->Track());
    EXPECT_TRUE(rain->isPlaying());
}

TEST_F(SoundComponentsTest, APlayingSwitchRattlesWhateverTheHapticsOption) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The option is off, yet the rattle below is still expected: a switch with isVibrateSupport
    // set does not depend on it.
    Vix::VixAudioManager::I()->SetVibration(false);
    auto* drag = Engine::GameObject::Create("Box")->AddComponent<SoundSwitch>();
    drag->m_sound = "SFX/Loop";
    drag->isVibrateSupport = true;
    Run(0.1f);
    // Empties the list so that the counts cover just the time since On.
    Engine::Haptics::ClearPlayed();
    drag->On();
    Run(0.5f);
    const auto& played = Engine::Haptics::Played();
    // Eight to ten pulses in 0.5 s means roughly one every 0.05 to 0.06 s, starting with Selection
    // and alternating with LightImpact.
    EXPECT_GE(played.size(), 8u);
    EXPECT_LE(played.size(), 10u);
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i], i % 2 == 0 ? "Preset Selection" : "Preset LightImpact");
    drag->Off();
    // Read after Off, so the comparison covers the quiet time that follows.
    size_t n = played.size();
    Run(0.3f);
    EXPECT_EQ(Engine::Haptics::Played().size(), n) << "quiet while off";
    // The platform is global state and would carry over into later tests.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
