/*
 * Checks how a text key becomes a text on screen and how its wait ends. UIManager::ShowText picks
 * the upper, middle or lower part, the part picks the handler for the font type, and the handler's
 * label fades in, holds and fades out. The returned task completes when the text has run its
 * course and is canceled when the text is cut or hidden. UIManager also remembers the part of the
 * newest text as the running one, which a later show or an ending text changes. The tests move
 * game time by hand and compare states on both sides of the fade boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/Ingame/TweenTextHandler.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/game/Languages/TextTables.h"
#include "tests/game/Languages/VoiceRig.h"

namespace {

using namespace Tarn;
using Languages::LanguageFontType;
using Languages::LanguageManager;
using UI::IngameUIBase;
using UI::LayerType;
using UI::TextFadeState;
using UI::UIManager;

// The demo pack's in-game root (default fades: 1 s in, 1 s out), with rows of the tests' own.
class IngameTextTest : public TarnTest::FreshWorld {
protected:
    IngameTextTest() {
        // The pack must be mounted before the settings and the in-game root are loaded from it.
        // These are EXPECTs because a fatal assertion can't be used in a constructor.
        EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        EXPECT_TRUE(Settings::LoadStartupSettings());
        Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
        ui = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->LoadIngame({});
        // The trailing 2 is the display time in seconds, so with the default fades such a text
        // takes 1 + 2 + 1 = 4 s.
        texts.Add("T/OS1", LanguageFontType::OS, "First thought", 2)
            .Add("T/OS2", LanguageFontType::OS, "Second thought", 2)
            .Add("T/Nat", LanguageFontType::NatChat, "Nat speaks")
            .Time("T/Nat", 0)  // timed by its voice
            .Add("T/Dei", LanguageFontType::DeiChat, "Dei speaks", 2)
            .Add("T/VO", LanguageFontType::VoiceOver, "A voice over", 2)
            .Add("T/Paper", LanguageFontType::Paper, "On paper", 2)
            .Apply("English");
        // Links a 2 s voice to T/Nat, whose own time is 0, so that line also lasts 4 s.
        TarnTest::InitVoices({TarnTest::VoiceEntry("Voice/T/Nat", {{2}})}, {{"Voice/T/Nat", "T/Nat"}});
    }
    // The mount outlives the world, so it is undone here to keep the pack out of the next test.
    ~IngameTextTest() override { Engine::ContentPack::Unmount(); }
    TarnTest::TextTables texts;
    // A null part reads as an empty text, which lets callers pass a part that may be absent.
    // Display() below has no such check and needs a real part.
    static std::string TextOn(IngameUIBase* part, LanguageFontType type) {
        return part ? part->CurrentText(type) : std::string();
    }
    UI::TweenTextHandler* Display(IngameUIBase* part, LanguageFontType type) {
        return part->GetHandler(type);
    }

    UIManager* ui = nullptr;
    Engine::LogCapture log;
};

// Chat and voice-over lines ignore the requested layer: T/Nat asked for on Lower still lands on
// the upper part. A monologue follows the layer, with Overall falling to the lower part. The rows
// with a null part have no place here, and their task is done at once.
TEST_F(IngameTextTest, TheFontTypePicksThePartAndTheLayerOnlyPicksMonologues) {
    struct Case {
        const char* key;
        LayerType layer;
        IngameUIBase* part;
        LanguageFontType display;
    };
    const Case cases[] = {
        {"T/Nat", LayerType::Lower, ui->Ingame_Upper(), LanguageFontType::NatChat},
        {"T/Dei", LayerType::Middle, ui->Ingame_Upper(), LanguageFontType::DeiChat},
        {"T/VO", LayerType::Upper, ui->Ingame_Middle(), LanguageFontType::VoiceOver},
        {"T/OS1", LayerType::Lower, ui->Ingame_Lower(), LanguageFontType::OS},
        {"T/OS1", LayerType::Middle, ui->Ingame_Middle(), LanguageFontType::OS},
        {"T/OS1", LayerType::Upper, ui->Ingame_Upper(), LanguageFontType::OS},
        {"T/OS1", LayerType::Overall, ui->Ingame_Lower(), LanguageFontType::OS},
        {"T/Paper", LayerType::Lower, nullptr, LanguageFontType::Paper},
        {"Talk/Ch1/Intro/AnswerA", LayerType::Lower, nullptr, LanguageFontType::Choice},
        {"No/Such/Key", LayerType::Lower, nullptr, LanguageFontType::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" on ") + Engine::EnumToString(c.layer));
        // With a text already running, the null expected in the unrouted rows proves that the
        // running part is cleared, not that it had never been set.
        ui->ShowText("T/Dei", LayerType::Lower, false, nullptr).Forget();  // something running first
        Engine::Task<void> shown = ui->ShowText(c.key, c.layer, true, nullptr);
        EXPECT_EQ(ui->RunningText(), c.part);
        EXPECT_EQ(shown.IsCompleted(), c.part == nullptr);  // routed nowhere: done at once
        if (c.part) {
            EXPECT_EQ(TextOn(c.part, c.display), LanguageManager::I()->GetMessage(c.key));
        }
        // 6 s outlasts the longest text of 4 s, so the next row begins with nothing of this one on
        // screen.
        world().RunFor(6);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(shown.IsFaulted());
    }
}

// Both monologues share one label. The new text stands in it within the call, while the first task
// turns canceled on the next frame.
TEST_F(IngameTextTest, ASecondMonologueCutsTheFirstWhoseWaitEndsCanceled) {
    IngameUIBase* lower = ui->Ingame_Lower();
    Engine::Task<void> first = ui->ShowText("T/OS1", LayerType::Lower, true, nullptr);
    // 1.5 s lies in the hold, which runs from 1 s to 3 s, so the first text is fully visible when
    // it is cut.
    world().RunFor(1.5f);
    ASSERT_EQ(Display(lower, LanguageFontType::OS)->FadeState(), TextFadeState::Display);
    Engine::Task<void> second = ui->ShowText("T/OS2", LayerType::Lower, true, nullptr);
    EXPECT_EQ(TextOn(lower, LanguageFontType::OS), "Second thought");
    world().Tick();
    EXPECT_TRUE(first.IsCanceled());
    // Had the first text's completion run, it would have cleared the running part although the
    // second text is now showing there.
    EXPECT_EQ(ui->RunningText(), lower);  // the first's completion did not run
    world().Tick();
    UI::TweenTextCanvasGroupFade* label = Display(lower, LanguageFontType::OS)->m_content.get();
    EXPECT_EQ(label->FadeState(), TextFadeState::FadeIn);
    EXPECT_LT(label->Alpha(), 0.1f);  // from transparent again
    // The second text gets its full 4 s from its own start; nothing of the first one's time is
    // carried over.
    world().RunFor(4.1f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_EQ(ui->RunningText(), nullptr);
}

// The lower monologue starts at 0 s, the chat at 0.5 s and the middle monologue at 1 s. By then
// the running part is the upper one, which has no monologue to hide, so the lower text is left
// alone. It ends at 4 s, just before the check at 4.1 s, while the middle one lasts until 5 s.
TEST_F(IngameTextTest, AMonologueElsewhereHidesOnlyTheRunningPartsMonologue) {
    Engine::Task<void> lowerOS = ui->ShowText("T/OS1", LayerType::Lower, true, nullptr);
    world().RunFor(0.5f);
    ui->ShowText("T/Nat", LayerType::Lower, false, nullptr).Forget();
    EXPECT_EQ(ui->RunningText(), ui->Ingame_Upper());
    world().RunFor(0.5f);
    Engine::Task<void> middleOS = ui->ShowText("T/OS2", LayerType::Middle, true, nullptr);
    EXPECT_EQ(ui->RunningText(), ui->Ingame_Middle());
    EXPECT_FALSE(lowerOS.IsCompleted());
    EXPECT_EQ(TextOn(ui->Ingame_Lower(), LanguageFontType::OS), "First thought");
    EXPECT_EQ(TextOn(ui->Ingame_Upper(), LanguageFontType::NatChat), "Nat speaks");
    // The older text ends by itself and clears the running text while the newer one shows.
    world().RunFor(3.1f);
    EXPECT_TRUE(lowerOS.IsCompleted());
    EXPECT_FALSE(lowerOS.IsFaulted());
    EXPECT_EQ(ui->RunningText(), nullptr);
    EXPECT_EQ(TextOn(ui->Ingame_Middle(), LanguageFontType::OS), "Second thought");
}

// The switch is checked before anything starts: the caller gets a finished task, no voice track is
// set and the label stays empty.
TEST_F(IngameTextTest, WithTextsSwitchedOffAShowCompletesAtOnceWithoutAVoice) {
    Settings::SettingManager::I()->Game()->Debugger->IsShowText = false;
    Engine::Task<void> shown = ui->ShowText("T/Nat", LayerType::Lower, true, nullptr);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(LanguageManager::I()->Voice().currentTrack());
    EXPECT_EQ(TextOn(ui->Ingame_Upper(), LanguageFontType::NatChat), "");
}

// A chat line timed by its 2 s voice: 1 s in, 2 s held, 1 s out.
TEST_F(IngameTextTest, ATextIsOnScreenForItsFadesAndItsDisplayTime) {
    Engine::Task<void> shown = ui->ShowText("T/Nat", LayerType::Lower, true, nullptr);
    EXPECT_TRUE(LanguageManager::I()->Voice().IsPlaying());
    UI::TweenTextHandler* display = Display(ui->Ingame_Upper(), LanguageFontType::NatChat);
    // Samples on both sides of the boundaries at 1, 3 and 4 s, not on them, so that a frame more
    // or less doesn't matter.
    const std::pair<float, TextFadeState> timeline[] = {{0.5f, TextFadeState::FadeIn},
                                                        {1.1f, TextFadeState::Display},
                                                        {2.9f, TextFadeState::Display},
                                                        {3.5f, TextFadeState::FadeOut},
                                                        {4.1f, TextFadeState::NoContent}};
    float at = 0;
    for (const auto& [time, state] : timeline) {
        // The times count from the start of the show, so only the difference is run: from 0.5 to
        // 1.1 that is 0.6 s.
        world().RunFor(time - at);
        at = time;
        EXPECT_EQ(display->FadeState(), state) << "at " << time;
    }
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(display->m_content->gameObject()->activeSelf());
}

TEST_F(IngameTextTest, StoppingAShowFadesItOutAndCancelsItsWait) {
    IngameUIBase* lower = ui->Ingame_Lower();
    UI::TweenTextCanvasGroupFade* label = Display(lower, LanguageFontType::OS)->m_content.get();
    bool called = false;
    Engine::Task<void> shown =
        lower->ShowText(LanguageFontType::OS, "T/OS1", nullptr, [&] { called = true; });
    world().RunFor(1.5f);
    // Hiding uses a short fade in place of the normal 1 s: after 0.05 s the label is still partly
    // visible, after 0.15 s it is gone. The wait is canceled and the callback is never called.
    lower->HideText(LanguageFontType::OS);
    world().RunFor(0.05f);
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_GT(label->Alpha(), 0.2f);
    world().RunFor(0.1f);
    EXPECT_EQ(label->Alpha(), 0);
    EXPECT_EQ(label->FadeState(), TextFadeState::NoContent);
    EXPECT_FALSE(called);

    // StopAndFadeOut takes the fade-in time.
    label->m_params.TimeIn = 2;
    Engine::Task<void> again = lower->ShowText(LanguageFontType::OS, "T/OS1", nullptr, {});
    world().RunFor(2.5f);
    label->StopAndFadeOut();
    world().RunFor(1.0f);
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_NEAR(label->Alpha(), 0.5f, 0.05f);
    world().RunFor(1.1f);
    EXPECT_EQ(label->Alpha(), 0);
}

TEST_F(IngameTextTest, AnEmptyMessageCallsBackAtOnceAndAMissingDisplayNever) {
    IngameUIBase* lower = ui->Ingame_Lower();
    int called = 0;
    Engine::Task<void> empty = lower->ShowText(LanguageFontType::OS, "", nullptr, [&] { ++called; });
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(called, 1);
    // The lower part has no chat display: the task completes, but neither the callback nor the
    // voice is started. A caller that counts on the callback therefore gets nothing here.
    Engine::Task<void> none = lower->ShowText(LanguageFontType::NatChat, "T/Nat", nullptr, [&] { ++called; });
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(LanguageManager::I()->Voice().currentTrack());
    // The static form is handed its handler, here null: it logs the font type and completes, again
    // without calling back.
    Engine::Task<void> noHandler =
        IngameUIBase::ShowText(LanguageFontType::OS, "T/OS1", nullptr, nullptr, [&] { ++called; });
    EXPECT_TRUE(noHandler.IsCompleted());
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Not find OS's handler."));
}

// The mask uses up its callback on the first tap but goes on blocking. Only HiddenBlockMask()
// releases the locks and switches the mask off, so whoever shows it must also hide it.
TEST_F(IngameTextTest, TheBlockMaskTakesOneTapAndKeepsTapsAndZoomLockedUntilHidden) {
    IngameUIBase* upper = ui->Ingame_Upper();
    Inputs::InputManager* input = Inputs::InputManager::I();
    int taps = 0;
    upper->ShowBlockMask([&] { ++taps; });
    EXPECT_TRUE(input->IsLock(Inputs::LockType::Click | Inputs::LockType::Zoom));
    EXPECT_TRUE(upper->Mask->IsActive());
    EXPECT_EQ(upper->Mask->Alpha(), 0);  // invisible
    Engine::PointerEventData tap;
    upper->Mask->OnPointerClick(tap);
    upper->Mask->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(input->IsLock(Inputs::LockType::Click | Inputs::LockType::Zoom));
    upper->HiddenBlockMask();
    // Asked one by one, so that either lock left behind is noticed.
    EXPECT_FALSE(input->IsLock(Inputs::LockType::Click));
    EXPECT_FALSE(input->IsLock(Inputs::LockType::Zoom));
    EXPECT_FALSE(upper->Mask->IsActive());
}

}  // namespace
