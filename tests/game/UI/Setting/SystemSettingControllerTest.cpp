// The settings page over the demo pack: the sliders drive the channels and play their samples,
// the switches are written at once and the volumes when the page closes, the language entries
// can be locked, and the d-pad walks the page and steps the sliders.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "audio/BGMManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixMusicPlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"
#include "tests/game/UI/Setting/SettingsPage.h"

namespace {

using Tarn::Analytics::PublisherHooks;
using Tarn::UI::SystemSettingDisplay;

class SystemSettingControllerTest : public TarnTest::SettingsPage {
protected:
    Vix::VixAudioManager& Audio() { return *Vix::VixAudioManager::I(); }
    Engine::Slider* Music() { return display->m_BGMVolume.get(); }
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& line : heard) n += line.find(fragment) != std::string::npos;
        return n;
    }
    // The d-pad target standing for a widget of the page.
    Tarn::UI::TarnDPadManualUITarget* TargetOf(const Engine::MonoBehaviour* element) {
        for (const auto& ref : page->m_dPadHandler.Targets())
            if (auto* t = dynamic_cast<Tarn::UI::TarnDPadManualUITarget*>(ref.get()); t && t->UI() == element)
                return t;
        return nullptr;
    }
};

TEST(SystemSettingRounding, VolumesAreStoredWithTwoDecimalsTiesToEven) {
    struct Case {
        float value, stored;
    } cases[] = {{0.735f, 0.74f}, {0.125f, 0.12f}, {0.135f, 0.14f}, {0.5f, 0.5f},
                 {0.0f, 0.0f},    {1.0f, 1.0f},    {0.004f, 0.0f},  {0.996f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SystemSettingDisplay::GetRound2Value(c.value), c.stored) << c.value;
}

// Init loads the stored options into the channels and the widgets; released sliders are written,
// rounded, only when the page goes.
TEST_F(SystemSettingControllerTest, VolumesTakeEffectWhileMovingAndAreWrittenWhenThePageCloses) {
    Tarn::Common::DeviceCacher::DeviceData().SoundVolume = 0.3f;
    Build();
    EXPECT_FLOAT_EQ(display->m_SEVolume->value(), 0.3f);
    EXPECT_FLOAT_EQ(Audio().Sound().GetVolume(), 0.3f);
    Open();
    struct Drag {
        Engine::Slider* slider;
        float to;
    } drags[] = {{display->m_BGMVolume.get(), 0.735f},
                 {display->m_SEVolume.get(), 0.125f},
                 {display->m_voiceVolume.get(), 0.135f},
                 {display->m_ambienceVolume.get(), 0.9f}};
    for (const Drag& d : drags) {
        Press(d.slider, 0.2f);
        DragTo(d.slider, d.to);
        Release(d.slider);
    }
    world().RunFor(0.2f);
    EXPECT_FLOAT_EQ(Audio().Music().GetPlayerVolume(), 0.735f);
    EXPECT_FLOAT_EQ(Audio().Sound().GetVolume(), 0.125f);
    EXPECT_FLOAT_EQ(Audio().Voice().GetVolume(), 0.135f);
    EXPECT_FLOAT_EQ(Audio().Ambience().GetVolume(), 0.9f);
    // Not written yet: the next start would still read the former volumes.
    EXPECT_FLOAT_EQ(Restarted().MusicVolume, 0.5f);
    Engine::LogCapture log;
    page->Close();
    world().Tick();
    EXPECT_TRUE(log.Contains("[Settings] saved: music 0.74, sound 0.12, voice 0.14, ambience 0.90"));
    const Tarn::Common::DeviceData stored = Restarted();
    EXPECT_FLOAT_EQ(stored.MusicVolume, 0.74f);
    EXPECT_FLOAT_EQ(stored.SoundVolume, 0.12f);
    EXPECT_FLOAT_EQ(stored.VoiceVolume, 0.14f);
    EXPECT_FLOAT_EQ(stored.AmbienceVolume, 0.9f);
    EXPECT_EQ(returned, 1);
}

// An edited save: volumes outside 0 to 1 are logged and brought into range for the channels,
// the sliders and the next save.
TEST_F(SystemSettingControllerTest, StoredVolumesOutsideTheRangeAreBroughtIntoIt) {
    Tarn::Common::DeviceData& data = Tarn::Common::DeviceCacher::DeviceData();
    data.MusicVolume = 7.5f;
    data.SoundVolume = -0.25f;
    data.VoiceVolume = std::numeric_limits<float>::quiet_NaN();
    Engine::LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains("[Settings] the stored music volume 7.5 is outside 0 to 1; 1 is used"));
    EXPECT_TRUE(log.Contains("[Settings] the stored sound volume -0.25 is outside 0 to 1; 0 is used"));
    EXPECT_FLOAT_EQ(Audio().Music().GetPlayerVolume(), 1);
    EXPECT_FLOAT_EQ(Audio().Sound().GetVolume(), 0);
    EXPECT_FLOAT_EQ(Audio().Voice().GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(display->m_BGMVolume->value(), 1);
    Open();
    page->Close();
    world().Tick();
    const Tarn::Common::DeviceData stored = Restarted();
    EXPECT_FLOAT_EQ(stored.MusicVolume, 1);
    EXPECT_FLOAT_EQ(stored.SoundVolume, 0);
    EXPECT_FLOAT_EQ(stored.VoiceVolume, 0.5f);
}

// At home nothing plays: a press starts the sample at the slider's volume, the release fades it
// out over 5 s, and for 7 s after the release a press does not start it again.
TEST_F(SystemSettingControllerTest, TheMusicSampleStartsAtTheSlidersVolumeAndRestsSevenSeconds) {
    Build();
    Open();
    Press(Music(), 0.3f);
    EXPECT_TRUE(Heard("MusicPlay Music/Settings/Sample fade 0.2, volume 0.3"))
        << ::testing::PrintToString(heard);
    EXPECT_EQ(Vix::BGMManager::I()->PlayingKey(), "Music/Settings/Sample");
    DragTo(Music(), 0.6f);
    EXPECT_FLOAT_EQ(Audio().Music().GetPlayerVolume(), 0.6f);
    Release(Music());
    EXPECT_TRUE(Heard("MusicStop  fade 5"));
    world().RunFor(3);
    Press(Music(), 0.4f);
    Release(Music());
    EXPECT_EQ(Count("MusicPlay"), 1);
    world().RunFor(7.5f);
    Press(Music(), 0.4f);
    EXPECT_EQ(Count("MusicPlay Music/Settings/Sample"), 2);
    Release(Music());
}

// In a chapter the story's music is playing: a press only changes its volume.
TEST_F(SystemSettingControllerTest, InGameThePressChangesTheStorysMusicWithoutASample) {
    Build();
    Vix::BGMManager::I()->PlayBGM("Music/Ch1/Hall", 0, 1);
    Open();
    heard.clear();
    Press(Music(), 0.25f);
    world().RunFor(0.2f);
    EXPECT_FLOAT_EQ(Audio().Music().GetPlayerVolume(), 0.25f);
    Release(Music());
    world().RunFor(0.2f);
    EXPECT_EQ(Count("MusicPlay"), 0) << ::testing::PrintToString(heard);
    EXPECT_EQ(Count("MusicStop"), 0);
    EXPECT_EQ(Vix::BGMManager::I()->PlayingKey(), "Music/Ch1/Hall");
}

TEST_F(SystemSettingControllerTest, TheOtherSlidersPlayTheirSamplesAndLockTheDPadWhileHeld) {
    Build();
    Open();
    Engine::Slider* sound = display->m_SEVolume.get();
    Press(sound, 0.3f);
    EXPECT_TRUE(Heard("PlayOneShot SFX/UI/SliderDown"));
    EXPECT_TRUE(display->IsLocking());
    const float held = sound->value();
    page->OnDPad({1, 0});
    EXPECT_FLOAT_EQ(sound->value(), held);
    Release(sound);
    EXPECT_FALSE(display->IsLocking());
    EXPECT_TRUE(Heard("PlayOneShot SFX/UI/SliderUp"));
    Engine::Slider* voice = display->m_voiceVolume.get();
    Press(voice, 0.7f);
    EXPECT_FALSE(Heard("Voice/Settings/Sample"));
    Release(voice);
    EXPECT_TRUE(Heard("PlayOneShot Voice/Settings/Sample"));
}

// A horizontal press steps the slider under the selection and the channel with it; elsewhere it
// keeps the selection; a vertical press moves along the page.
TEST_F(SystemSettingControllerTest, TheDPadStepsTheVoiceSliderAndTheChannelAtOnce) {
    Build();
    Open();
    Engine::Slider* voice = display->m_voiceVolume.get();
    ASSERT_FLOAT_EQ(voice->value(), 0.5f);
    ASSERT_TRUE(page->m_dPadHandler.SetCurrent(TargetOf(voice)));
    page->OnDPad({1, 0});
    EXPECT_FLOAT_EQ(voice->value(), 0.6f);
    EXPECT_FLOAT_EQ(Audio().Voice().GetVolume(), 0.6f);
    EXPECT_EQ(page->m_dPadHandler.Current(), TargetOf(voice));
    page->OnDPad({0, -1});
    EXPECT_EQ(page->m_dPadHandler.Current(), TargetOf(display->m_ambienceVolume.get()));
    page->OnDPad({0, -1});
    auto* motion = page->m_dPadHandler.Current();
    page->OnDPad({-1, 0});
    EXPECT_EQ(page->m_dPadHandler.Current(), motion);
}

TEST_F(SystemSettingControllerTest, SwitchesAreWrittenAtOnceAndRelabelled) {
    Build();
    Open();
    Engine::Text* motion = display->m_motionModeText.get();
    Engine::Text* haptics = display->m_vibrationText.get();
    EXPECT_EQ(motion->text(), "Off");
    page->OnMotionModeClicked();
    EXPECT_EQ(motion->text(), "On");
    EXPECT_EQ(display->m_motionModeTextCollider->text(), "On");
    page->OnVibrationModeClicked();
    EXPECT_EQ(haptics->text(), "On");
    EXPECT_TRUE(Audio().IsVibrationSupported());
    const Tarn::Common::DeviceData stored = Restarted();
    EXPECT_TRUE(stored.IsMotion);
    EXPECT_TRUE(stored.IsVibration);
}

// Locked languages: grey labels with their hints, untouchable, no picker, no d-pad stop.
TEST_F(SystemSettingControllerTest, LockedLanguagesAreGreyHintedUntouchableAndLeftOutOfTheDPad) {
    Build([](Tarn::UI::SystemSettingController& c) { c.m_canSetLanguage = false; });
    Open();
    for (Engine::Text* label :
         {display->m_languageText.get(), display->m_voiceLanguageText.get(),
          display->m_languageTextCollider.get(), display->m_voiceLanguageTextCollider.get()}) {
        EXPECT_FLOAT_EQ(label->color().r, 150 / 255.0f);
        EXPECT_FALSE(label->raycastTarget());
    }
    // The labels show; the touch areas' labels stay clear, so nothing is drawn twice.
    EXPECT_FLOAT_EQ(display->m_languageText->color().a, 1);
    EXPECT_FLOAT_EQ(display->m_voiceLanguageText->color().a, 1);
    EXPECT_FLOAT_EQ(display->m_languageTextCollider->color().a, 0);
    EXPECT_FLOAT_EQ(display->m_voiceLanguageTextCollider->color().a, 0);
    EXPECT_TRUE(display->m_languageHintText->gameObject()->activeSelf());
    EXPECT_TRUE(display->m_voiceLanguageHintText->gameObject()->activeSelf());
    page->OnLanguangeClicked();
    page->OnVoiceLanguangeClicked();
    world().Tick();
    EXPECT_FALSE(page->m_language->gameObject()->activeSelf());
    EXPECT_FALSE(page->m_voiceLanguage->gameObject()->activeSelf());
    EXPECT_EQ(Tarn::Inputs::BackManager::I()->Peek(), page);
    EXPECT_EQ(TargetOf(page->m_languageButton.get()), nullptr);
    EXPECT_EQ(TargetOf(page->m_voiceLanguageButton.get()), nullptr);
    // Walking down the whole page never stops on a language entry.
    ASSERT_TRUE(page->m_dPadHandler.SetCurrent(TargetOf(display->m_BGMVolume.get())));
    for (int i = 0; i < 12; ++i) {
        page->OnDPad({0, -1});
        auto* at = dynamic_cast<Tarn::UI::TarnDPadManualUITarget*>(page->m_dPadHandler.Current());
        ASSERT_NE(at, nullptr);
        EXPECT_NE(at->UI(), page->m_languageButton.get());
        EXPECT_NE(at->UI(), page->m_voiceLanguageButton.get());
    }
}

TEST_F(SystemSettingControllerTest, UnlockedLanguagesAreWhiteWithoutHints) {
    Build();
    EXPECT_FLOAT_EQ(display->m_languageText->color().r, 1);
    EXPECT_TRUE(display->m_languageText->raycastTarget());
    EXPECT_FALSE(display->m_languageHintText->gameObject()->activeSelf());
    EXPECT_EQ(display->m_languageText->text(), "English");
    EXPECT_NE(TargetOf(page->m_languageButton.get()), nullptr);
}

// Back pops the page, hides it (which saves) and returns through the callback of Init.
TEST_F(SystemSettingControllerTest, BackReturnsThroughTheCallbackGivenAtInit) {
    Build();
    Open();
    EXPECT_EQ(page->Priority(), Tarn::Inputs::BackPriority::UI);
    EXPECT_EQ(static_cast<int>(page->Priority()), 4);
    ASSERT_EQ(Tarn::Inputs::BackManager::I()->Peek(), page);
    Engine::LogCapture log;
    Tarn::Inputs::BackManager::I()->TryBack().Forget();
    world().RunFor(0.1f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(log.Contains("[Settings] saved:"));
    EXPECT_NE(Tarn::Inputs::BackManager::I()->Peek(), page);
}

// The 7-second rest belongs to the page: a page destroyed meanwhile is never touched again, and
// a new page has its own sample.
TEST_F(SystemSettingControllerTest, TheSampleRestEndsWithThePage) {
    Build();
    Open();
    Press(Music(), 0.3f);
    Release(Music());
    world().RunFor(1);
    Engine::Object::Destroy(page->gameObject());
    world().Tick();
    world().RunFor(8);
    Vix::BGMManager::I()->StopBGM(0);
    Build();
    Open();
    Press(Music(), 0.3f);
    EXPECT_EQ(Count("MusicPlay Music/Settings/Sample"), 2);
    Release(Music());
}

// The screen's three publisher links go to the link service the services layer installs; until
// it does, each is logged and does nothing.
TEST_F(SystemSettingControllerTest, ThePublisherLinksReachTheInstalledLinkService) {
    Build();
    Engine::LogCapture log;
    page->OpenTerms();
    EXPECT_TRUE(log.Contains("[Publisher] no link service installed: terms"));
    std::vector<std::string> called;
    PublisherHooks::InstallLinks({[&] { called.push_back("terms"); }, [&] { called.push_back("privacy"); },
                                  [&] { called.push_back("rate"); }});
    page->OpenTerms();
    page->OpenPrivacyPolicy();
    page->RateMe();
    EXPECT_EQ(called, (std::vector<std::string>{"terms", "privacy", "rate"}));
    PublisherHooks::InstallLinks({});
}

}  // namespace
