/*
 * Runs the cinema manager through whole playbacks on a simulated clock and judges it by the
 * captured log, the returned tasks and the player. A test writes table rows, calls Build to make
 * the scene from them, starts a Load, Prepare or Play, then steps frames with Tick or RunTo. Rows
 * and formats have to be set before Build, which syncs the table and runs the manager's first
 * frame. Frames are 0.25 s long, so an item acts at the first quarter-second sample at or after
 * its delay, and the expected log lines follow from that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/Screen.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/LoadManager.h"
#include "tests/game/Cinemas/CinemaTestRig.h"
#include "tests/game/Languages/TextTables.h"

using namespace CinemaTest;
using Strings = std::vector<std::string>;

namespace {

class CinemaManagerTest : public CinemaRig {
protected:
    // The ten-second cut: a text at 9.5, sounds at 9.0 and 9.8.
    void TenSeconds() {
        CinemaInfo& row = Row("Ten");
        row.StaticOS = {{9.5f, "OS/Late"}};
        // The last samples read 9.0, 9.25, 9.5, 9.75 and 10.0, so the sound at 9.8 falls between
        // two of them and is due only at 10.0.
        row.Sounds = {{9.0f, "SFX/Nine"}, {9.8f, "SFX/NineEight"}};
    }
    std::string cutKey = "Cinema/T/Ten";
};

TEST_F(CinemaManagerTest, TwoLoadsBeforeTheClipArrivesQueueOneLoadAndRunBothCallbacksInOrder) {
    Row("Ten");
    Build();
    // The latency holds the first load open across both calls, so the second finds the status
    // Loading and joins it.
    Engine::Addressables::SetSimulatedLatencyFrames(3);
    Strings calls;
    manager->Load(cutKey, [&] { calls.push_back("first"); });
    manager->Load(cutKey, [&] { calls.push_back("second"); });
    EXPECT_EQ(manager->StatusOf(cutKey), CinemaStatus::Loading);
    EXPECT_TRUE(log.Contains("Is loading, call after load finshed"));
    EXPECT_EQ(LoadManager::I()->QueuedCount(), 0u);  // one load, already running
    Tick(4);
    EXPECT_EQ(calls, (Strings{"first", "second"}));
    EXPECT_EQ(manager->StatusOf(cutKey), CinemaStatus::Loaded);
    // On a loaded entry the callback runs inside Load itself: "third" is there with no Tick
    // between.
    manager->Load(cutKey, [&] { calls.push_back("third"); });
    EXPECT_EQ(calls.back(), "third");
    EXPECT_TRUE(log.Contains("Is loaded, call on load method directly"));
}

TEST_F(CinemaManagerTest, AClipArrivingWhileAnotherPlaysRunsItsCallbacksAtThatVideosEnd) {
    Row("Ten");
    Row("Next");
    Build();
    manager->Play(cutKey, 0, nullptr);
    RunTo(2.0);
    ASSERT_TRUE(player->isPlaying());
    bool loaded = false;
    manager->Load("Cinema/T/Next", [&] { loaded = true; });
    // Two frames bring the clip in, yet its callback is held back. Status and callback are
    // separate steps, so code waiting on the callback may wait for the rest of the playing video.
    Tick(2);
    EXPECT_EQ(manager->StatusOf("Cinema/T/Next"), CinemaStatus::Loaded);
    EXPECT_FALSE(loaded);
    RunTo(10.0);
    Tick();
    EXPECT_TRUE(loaded);
}

TEST_F(CinemaManagerTest, PreparingTheClipThePlayerIsPreparedWithAnswersAtOnceWithoutAReset) {
    Row("Ten");
    Build(3);
    int prepared = 0;
    manager->Prepare(cutKey, [&] { ++prepared; });
    Tick(2);
    EXPECT_EQ(prepared, 0);
    Tick(2);
    EXPECT_EQ(prepared, 1);
    // The count reaches 2 before any frame runs, and the player still reads prepared and not
    // preparing, so no new prepare was begun.
    manager->Prepare(cutKey, [&] { ++prepared; });
    EXPECT_EQ(prepared, 2);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPreparing());
}

TEST_F(CinemaManagerTest, FadeOutHalfASecondEndsTheItemsAtTheFirstSampleAboveNineAndAHalf) {
    TenSeconds();
    Build();
    auto prepare = manager->Prepare_Async(cutKey);
    Tick(2);
    ASSERT_TRUE(prepare.IsCompleted());
    // The limit is 10 - 0.5 = 9.5 and the comparison is strict: the sample 9.5 still lets the text
    // due then act, and 9.75 is the first one past it.
    auto play = manager->Play_AwaitCinemaEnd(cutKey, 0.5f);
    EXPECT_TRUE(manager->IsShown());
    RunTo(9.5);
    EXPECT_EQ(Acts(), (Strings{"sound SFX/Nine", "[CinemaManager] ShowText OS/Late at 9.50 s"}));
    EXPECT_EQ(manager->StatusOf(cutKey), CinemaStatus::Loaded);
    Tick();  // 9.75: the end handling runs, the entry is forgotten
    // An empty optional means the manager no longer holds an entry for the key. Hiding the cinema
    // and completing the task wait for the clip's real end.
    EXPECT_FALSE(manager->StatusOf(cutKey).has_value());
    EXPECT_FALSE(play.IsCompleted());
    EXPECT_TRUE(manager->IsShown());
    Tick();  // 10.0: the clip's end
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(manager->IsShown());
    // Another second of frames shows that the sound at 9.8 is dropped, not put off: it would have
    // been due at 10.0, after the items ended at 9.75.
    Tick(4);
    EXPECT_EQ(Acts(), (Strings{"sound SFX/Nine", "[CinemaManager] ShowText OS/Late at 9.50 s"}));
}

TEST_F(CinemaManagerTest, WithoutAFadeOutEveryItemActsAndTheEndHandlingRunsBeforeTheHiding) {
    TenSeconds();
    Build();
    manager->Prepare(cutKey, nullptr);
    Tick(2);
    bool shownAtEnd = false, done = false;
    manager->Play(cutKey, 0, [&] {
        shownAtEnd = manager->IsShown();
        done = true;
    });
    // The first completion is dropped without being called, so a caller relying on that callback
    // would wait in vain.
    auto play = manager->Play_AwaitCinemaEnd(cutKey, 0);  // replaces the Play above
    RunTo(10.0);
    EXPECT_FALSE(done);  // the first Play's listeners went with the second Play
    EXPECT_TRUE(play.IsCompleted());
    // The limit is now 10 - 0 = 10.0, so the sample 10.0 still carries items and the sound due at
    // 9.8 acts there.
    EXPECT_EQ(Acts(), (Strings{"sound SFX/Nine", "[CinemaManager] ShowText OS/Late at 9.50 s",
                               "sound SFX/NineEight"}));
    EXPECT_FALSE(manager->IsShown());

    // One Play with its completion: the completion sees the cinema still shown.
    manager->Play(cutKey, 0, [&] {
        // Read inside the callback because it tells the order: true here and false afterwards
        // means the completion runs first and the hiding follows.
        shownAtEnd = manager->IsShown();
        done = true;
    });
    RunTo(10.0);
    Tick();
    EXPECT_TRUE(done);
    EXPECT_TRUE(shownAtEnd);
    EXPECT_FALSE(manager->IsShown());
}

TEST_F(CinemaManagerTest, TheDemoClipsPicturesFillTheScreenImageAndItsEndEndsTheCinema) {
    Row("Open");
    Build();
    auto play = manager->Play_AwaitCinemaEnd("Cinema/T/Open", 0);
    RunTo(5.0);
    ASSERT_EQ(rawImage->texture(), manager->RenderTexture());
    EXPECT_NEAR(5.0, player->frameTime(), 1.0 / 30);
    // The keeper's house, its lamp lit, in the middle of the picture.
    const Engine::PixelBuffer& px = manager->RenderTexture()->pixelBuffer();
    Engine::Color32 wall = px.Get32(px.width() / 2, px.height() / 2);
    EXPECT_GT(wall.r, 60);
    EXPECT_EQ(255, wall.a);
    EXPECT_FALSE(play.IsCompleted());

    // On a 4:3 screen the picture keeps its 16:9 shape, as wide as the screen.
    Engine::Screen::SetResolution(1600, 1200);
    Tick();
    const Engine::Rect shown = rawImage->rectTransform()->rect();
    // Width is the tight side: 1600 * 9 / 16 = 900, which leaves 300 of the 1200 units of height
    // uncovered.
    EXPECT_FLOAT_EQ(1600, shown.width);
    EXPECT_FLOAT_EQ(900, shown.height);

    RunTo(10.0);
    Tick();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(log.Contains("[CinemaManager] End Cinema/T/Open at 10.00 s"));
    EXPECT_FALSE(manager->IsShown());
}

TEST_F(CinemaManagerTest, ItemsDueInOneFrameActInTableOrderAndEmptyKeysNeverAct) {
    CinemaInfo& row = Row("Order");
    row.StaticOS = {{1, "OS/1"}, {0.5f, ""}, {1, "OS/2"}};
    DynamicTextInfo text;
    text.Delay = 1;
    row.DynamicOS = {text};
    row.AudioEvents = {std::make_shared<Utilities::CinemaAudioEvent>("", 0.5f),
                       std::make_shared<Utilities::CinemaAudioEvent>("Ev/1", 1)};
    row.Sounds = {{0.25f, ""}, {1, "SFX/1"}};
    Build();
    manager->Play("Cinema/T/Order", 0, nullptr);
    RunTo(0.75);
    EXPECT_TRUE(Acts().empty());
    Tick();
    // The sample 1.0 makes five items due. They act list by list (static texts, dynamic texts,
    // audio events, sounds) and by row within a list; handling the lists in another order would
    // change this result.
    EXPECT_EQ(Acts(),
              (Strings{"[CinemaManager] ShowText OS/1 at 1.00 s", "[CinemaManager] ShowText OS/2 at 1.00 s",
                       "[CinemaManager] ShowDynamicText at 1.00 s", "audio Ev/1", "sound SFX/1"}));
}

TEST_F(CinemaManagerTest, APausedPlayerGivesNoSamplesAndItsItemsWait) {
    Row("Ten").StaticOS = {{3, "OS/Three"}};
    Build();
    manager->Play(cutKey, 0, nullptr);
    RunTo(2.0);
    player->Pause();
    // Twenty frames are 5 s of world time, past the item's 3 s. Items follow the player's clock,
    // which stands at 2.0, so none acts.
    Tick(20);
    EXPECT_TRUE(Acts().empty());
    EXPECT_TRUE(manager->IsShown());
    player->Play();
    RunTo(3.0);
    EXPECT_EQ(Acts(), Strings{"[CinemaManager] ShowText OS/Three at 3.00 s"});
}

TEST_F(CinemaManagerTest, ALookAheadPrepareOfAnotherCinemaKeepsTheFlowsCompletion) {
    Row("Ten");
    Row("Other", "Videos/Ch1/Short");
    Build(2);
    auto flowPrepare = manager->Prepare_Async(cutKey);
    Tick();
    manager->Prepare("Cinema/T/Other", nullptr);  // puts its clip on the player meanwhile
    Tick(8);
    EXPECT_TRUE(flowPrepare.IsCompleted());
    EXPECT_FALSE(flowPrepare.IsFaulted());
    EXPECT_TRUE(player->isPrepared());
    // The awaited prepare must not complete with the other cinema's clip on the player, because
    // the play that follows relies on what is prepared.
    EXPECT_EQ(player->clip()->length(), 10.0);  // the flow's clip, prepared again
    auto play = manager->Play_AwaitCinemaEnd(cutKey, 0.5f);
    RunTo(10.0);
    Tick();
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(CinemaManagerTest, ACinemaThatCannotPlayEndsWithAnErrorAndItsAwaitsComplete) {
    Row("Broken", "Videos/Missing");
    Row("Ten");
    Build();
    struct Case {
        const char* name;
        std::string key;
        const char* error;
    };
    const Case cases[] = {
        {"a clip that does not load", "Cinema/T/Broken", "could not be loaded"},
        {"a key missing from the table", "Cinema/T/Nope", "Cinema Cinema/T/Nope is not exist!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Both awaits complete unfaulted even though nothing can play, so a flow waiting on them
        // goes on; the logged error is the sign of the failure.
        auto prepare = manager->Prepare_Async(c.key);
        Tick(2);
        EXPECT_TRUE(prepare.IsCompleted());
        auto play = manager->Play_AwaitCinemaEnd(c.key, 0.5f);
        Tick(2);
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_FALSE(play.IsFaulted());
        EXPECT_FALSE(manager->IsShown());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    }

    // A player stopped from outside ends the cinema as its end would.
    auto play = manager->Play_AwaitCinemaEnd(cutKey, 0.5f);
    RunTo(1.0);
    // The clock is near 1.0, far below the limit of 9.5, so the time-based end cannot be what
    // completes the task.
    player->Stop();
    Tick(2);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(manager->IsShown());
}

TEST_F(CinemaManagerTest, SoundsArePreloadedByKeyAndAnUnknownKeyPreloadsNothing) {
    Row("Ten").Sounds = {{1, "SFX/Ch1/CinemaWaves"}, {2, ""}};
    Build();
    Strings preloads;
    // Takes the place of the rig's listener, so played sounds no longer reach the log here. It
    // refers to a local list that is gone once the test returns; the rig's TearDown then sets an
    // empty listener.
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) {
        if (i.Operation == "PreloadAudio") preloads.push_back(i.Key);
    });
    manager->PreloadCinemaSounds(cutKey);
    EXPECT_EQ(preloads, Strings{"SFX/Ch1/CinemaWaves"});
    // Preloading tries the empty key and logs an error, unlike playback, where an empty sound key
    // passes without an act.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "AudioData: Preload failed, key not found: "));  // the empty key
    preloads.clear();
    manager->PreloadCinemaSounds("Cinema/T/Nope");
    EXPECT_TRUE(preloads.empty());
    EXPECT_EQ(manager->GetCinemaSounds("Cinema/T/Nope"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cinema Cinema/T/Nope is not exist!"));
}

TEST_F(CinemaManagerTest, TheRenderTextureTakesTheFirstPreferredFormatTheDeviceSupports) {
    struct Case {
        std::vector<Engine::RenderTextureFormat> preferred;
        std::vector<Engine::RenderTextureFormat> supported;
        Engine::RenderTextureFormat expected;
    };
    using F = Engine::RenderTextureFormat;
    // The preferred list's order counts, not the device's: the first row gives ARGBHalf though
    // ARGB32 is listed first as supported. With no match, or nothing preferred, the result is
    // Default.
    const Case cases[] = {
        {{F::ARGBHalf, F::ARGB32}, {F::ARGB32, F::ARGBHalf}, F::ARGBHalf},
        {{F::ARGBHalf, F::ARGB32}, {F::ARGB32}, F::ARGB32},
        {{F::ARGBHalf}, {F::ARGB32}, F::Default},
        {{}, {F::ARGB32}, F::Default},
    };
    for (const Case& c : cases) {
        Engine::World::Get().Reset();
        // gtest has already run SetUp once, but each reset world needs a new branch and table. The
        // formats go in after this call, which replaces the table, and before Build, which brings
        // up the manager and its texture.
        SetUp();
        table->preferredFormats = c.preferred;
        Engine::SystemInfo::SetSupportedRenderTextureFormats(c.supported);
        Row("Ten");
        Build();
        EXPECT_EQ(manager->RenderTexture()->format(), c.expected);
        EXPECT_EQ(player->targetTexture(), manager->RenderTexture());
    }
}

}  // namespace

namespace {

// The cinema's texts reach the in-game lower part: its subtitles as the part's text, its dynamic
// texts on the part's dynamic-text image.
TEST_F(CinemaManagerTest, TextsAndDynamicTextsShowOnTheInGameLowerPart) {
    TarnTest::TextTables texts;
    texts.Add("OS/Shown", Tarn::Languages::LanguageFontType::OS, "OS/Shown");
    texts.Apply("English");
    Engine::GameObject* ui = Engine::GameObject::Create("UIManager");
    ui->AddComponent<UI::UIManager>()->LoadIngame({});
    UI::IngameUI_Lower* lower = UI::UIManager::I()->Ingame_Lower();
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(lower->m_dynamicText.get(), nullptr);
    CinemaInfo& row = Row("Shown");
    row.StaticOS = {{1, "OS/Shown"}};
    DynamicTextInfo text;
    text.Delay = 2;
    CinemaLanguageSprite en("English");
    en.Paths = {"Sprites/Cinema/Ch1/Open_en_0"};
    text.Languages = {en};
    row.DynamicOS = {text};
    Build();
    manager->Play("Cinema/T/Shown", 0, nullptr);
    RunTo(1.0);
    EXPECT_EQ(lower->CurrentText(), "OS/Shown");
    Engine::Image* picture = lower->m_dynamicText->Image();
    // The picture has its own delay of 2, so at 1 s the text stands alone.
    EXPECT_EQ(picture->sprite(), nullptr);
    RunTo(2.0);
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite()->texture()->name(), "Ch1_Open_en_0");
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "dynamic-text image"));
    // This object is not under the rig's cinema root, so the test destroys it itself.
    Engine::Object::Destroy(ui);
}

}  // namespace
