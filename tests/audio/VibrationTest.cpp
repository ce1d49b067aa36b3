// Haptics: effects reach the package only on the platforms with haptics; the switch's rattle
// alternates two presets about every 0.05 s.
#include <gtest/gtest.h>

#include "audio/ContinousVibration.h"
#include "audio/VibrationBase.h"
#include "audio/VibrationManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Haptics.h"
#include "engine/loop/World.h"
#include "tests/FreshWorld.h"

namespace {

// Checks which haptic effects reach the package by reading the static list of played effects after
// each trigger or tick. The platform is a global setting that decides whether anything is played,
// so each test chooses it first and puts LinuxPlayer back at its end. One test sends single
// effects through the manager on five platforms; the other steps a rattle frame by frame.
class VibrationTest : public TarnTest::FreshWorld {};

TEST_F(VibrationTest, EffectsPlayOnlyOnPlatformsWithHaptics) {
    Vix::PresetVibration knock;
    knock.presetType = Engine::HapticPreset::RigidImpact;
    auto clip = std::make_shared<Engine::HapticClip>();
    clip->SetName("Knock");
    Vix::ClipVibration designed;
    designed.clip = clip;
    const std::pair<Engine::RuntimePlatform, bool> platforms[] = {
        {Engine::RuntimePlatform::LinuxPlayer, false},
        {Engine::RuntimePlatform::WindowsPlayer, true},
        {Engine::RuntimePlatform::OSXPlayer, true},
        {Engine::RuntimePlatform::Android, true},
        {Engine::RuntimePlatform::IPhonePlayer, true}};
    for (const auto& [platform, plays] : platforms) {
        Engine::Application::SetPlatform(platform);
        // The played list grows with each effect, so without this the second platform with haptics
        // would also show the effects of the first.
        Engine::Haptics::ClearPlayed();
        Vix::VibrationManager::I()->TriggerToPlatform(&knock);
        Vix::VibrationManager::I()->TriggerToPlatform(&designed);
        // A null effect is accepted and adds nothing: the expected list holds only the two real
        // ones.
        Vix::VibrationManager::I()->TriggerToPlatform(nullptr);
        const std::vector<std::string> expected =
            plays ? std::vector<std::string>{"Preset RigidImpact", "Clip Knock"} : std::vector<std::string>{};
        EXPECT_EQ(Engine::Haptics::Played(), expected) << static_cast<int>(platform);
    }
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(VibrationTest, TheRattlePulsesAboutEveryFourthFrameAlternating) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Vix::ContinousVibration rattle;
    std::vector<int> pulseFrames;
    for (int frame = 1; frame <= 24; ++frame) {
        // The rattle's Tick takes no time step, so the world is moved on by a sixtieth of a second
        // before it.
        world().Tick(1.0f / 60);
        size_t before = Engine::Haptics::Played().size();
        rattle.Tick();
        // A longer list means this very Tick pulsed; frames are counted from 1.
        if (Engine::Haptics::Played().size() > before) pulseFrames.push_back(frame);
    }
    // Three frames come to about 0.05 s and the pulse falls on the fourth, so pulses are about
    // 0.067 s apart and 24 frames give six.
    EXPECT_EQ(pulseFrames, (std::vector<int>{4, 8, 12, 16, 20, 24}));
    const auto& played = Engine::Haptics::Played();
    // The exact count relies on the played list being empty when the test starts, as nothing here
    // clears it.
    ASSERT_EQ(played.size(), 6u);
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i], i % 2 == 0 ? "Preset Selection" : "Preset LightImpact") << i;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
