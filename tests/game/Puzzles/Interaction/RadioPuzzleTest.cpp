// The storm radio: the knobs' clicks and dead zone and the signal's loudness as tables, then the
// radio on a canvas tuned onto its answer, its code playing and its lamps, the popup and back.
#include <gtest/gtest.h>

#include "audio/VixAudioManager.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/RectTransform.h"
#include "game/Puzzles/Interaction/Radio/CursorHandler.h"
#include "game/Puzzles/Interaction/Radio/KnobHandler.h"
#include "game/Puzzles/Interaction/Radio/LightHandler.h"
#include "game/Puzzles/Interaction/Radio/PuzzleRadio.h"
#include "game/Puzzles/Interaction/Radio/RadioRules.h"
#include "game/Puzzles/Interaction/Radio/SignalHandler.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;
using namespace Tarn::Puzzles::Radio;

namespace {

// Checks the radio's rules as tables, then a radio wired up from two knobs, a cursor, lamps and a
// signal player. The band knob picks one of ten bands and the tuning knob a place inside it;
// together they give a channel from 0 to 1, and its distance from the answer sets how loud the
// code is against the noise. The fixture records each audio instruction by key, so the tests can
// tell what was played. Changes to the setup have to come before Start, which runs Init and the
// entry.
TEST(RadioRulesTest, KnobClicksAndTheDeadZone) {
    const float area = RadioRules::RotatableArea(0, 15);
    EXPECT_FLOAT_EQ(area, 345);
    struct Click {
        float clockwise;
        int click;
    };
    // Ten clicks leave nine steps of 345 / 9 = 38.33 degrees. 300 / 38.33 = 7.8 goes to the
    // nearest click, 8, and a full turn of 360 is click 0 again and not past the last.
    for (const Click& c :
         {Click{0, 0}, Click{360, 0}, Click{345, 9}, Click{38.3f, 1}, Click{115, 3}, Click{300, 8}})
        EXPECT_EQ(RadioRules::GetClickFromRotation(c.clockwise, 10, area), c.click) << c.clockwise;
    EXPECT_THROW(RadioRules::GetClickFromRotation(30, 0, area), Engine::ArgumentException);
    // The way back from click to angle counts down from 360, as clockwise turns lower the angle:
    // click 9 is 360 - 345 = 15, the far edge of the dead zone.
    EXPECT_FLOAT_EQ(RadioRules::ClickAngle(9, 10, area), 15);
    EXPECT_FLOAT_EQ(RadioRules::ClickAngle(0, 10, area), 360);

    struct Zone {
        float rotation;
        bool inside;
    };
    // Both edges belong to the zone, and angles are wrapped first: -350 is 10 and lies inside,
    // while -20 is 340 and lies outside.
    for (const Zone& c : {Zone{0, true}, Zone{15, true}, Zone{7, true}, Zone{-350, true}, Zone{360, true},
                          Zone{16, false}, Zone{359, false}, Zone{-20, false}})
        EXPECT_EQ(RadioRules::IsWithinDeadZone(c.rotation, 0, 15), c.inside) << c.rotation;
    EXPECT_TRUE(RadioRules::DoesCrossDeadZone(20, 30, 0, 15)) << "from 20 to -10 passes 0..15";
    // From 40 to 20 stops short of the upper edge at 15, so nothing is crossed.
    EXPECT_FALSE(RadioRules::DoesCrossDeadZone(40, 20, 0, 15));
}

TEST(RadioRulesTest, TheSignalRisesNearTheAnswerChannel) {
    struct Case {
        float channel, volume;
    };
    // Loudness falls evenly from 1 on the answer to 0 at the range: 0.55 is 0.05 off with a range
    // of 0.1, which leaves 0.5.
    for (const Case& c : {Case{0.5f, 1}, Case{0.55f, 0.5f}, Case{0.45f, 0.5f}, Case{0.6f, 0}, Case{0.9f, 0}})
        EXPECT_NEAR(RadioRules::AnswerVolume(c.channel, 0.5f, 0.1f), c.volume, 1e-4f) << c.channel;
    EXPECT_FLOAT_EQ(RadioRules::AnswerVolume(0.5f, 0.5f, 0), 0) << "no range, no signal";
    // The band plus the tuning, over the number of bands: (3 + 0.5) / 10 = 0.35. A tuning of 2 is
    // held at 1, giving (3 + 1) / 10 = 0.4.
    EXPECT_FLOAT_EQ(RadioRules::DialChannel(3, 10, 0.5f), 0.35f);
    EXPECT_FLOAT_EQ(RadioRules::DialChannel(3, 10, 2), 0.4f) << "the tuning stays inside its band";
    EXPECT_FLOAT_EQ(RadioRules::BandCentre(9, 10), 0.95f);
}

// Knobs of 100 x 100 at (100, 100) and (600, 100); the dial from (100, 500) to (700, 500).
class RadioPuzzleTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Radio"}});
        p = MakePuzzle<PuzzleRadio>("Radio");
        band = Knob("BandKnob", 100);
        band->useDeadZone = true;
        tuning = Knob("TuningKnob", 600);
        tuning->hasIntervals = false;
        p->m_intervalKnob = band;
        p->m_channelKnob = tuning;
        cursor =
            UiTest::MakeRect("Cursor", p->transform(), {400, 480, 10, 40})->AddComponent<CursorHandler>();
        // The ends are 600 apart, so a channel of 0.35 puts the cursor at 100 + 210 = 310.
        cursor->leftEndpoint = UiTest::MakeRect("Left", p->transform(), {100, 500, 0, 0})->transform();
        cursor->rightEndpoint = UiTest::MakeRect("Right", p->transform(), {700, 500, 0, 0})->transform();
        p->m_cursor = cursor;
        auto* lightsGo = Engine::GameObject::Create("Lights", p->transform());
        lights = lightsGo->AddComponent<LightHandler>();
        for (int i = 0; i < 2; ++i)
            lights->m_countLights.emplace_back(UiTest::MakeImage("Green" + std::to_string(i), p->transform(),
                                                                 {100.0f + 30 * i, 300, 20, 20}));
        lights->m_symbolLight = UiTest::MakeImage("Red", p->transform(), {200, 300, 20, 20});
        signal = Engine::GameObject::Create("Signal", p->transform())->AddComponent<SignalHandler>();
        signal->m_lightHandler = lights;
        signal->signals = {{".", 0.1f, "SFX/Radio/Dot"}, {"-", 0.3f, "SFX/Radio/Dash"}};
        signal->singalSet = {".-", "-."};
        signal->m_noiseKey = "SFX/Radio/Noise";
        p->m_signalHandler = signal;
        popup = Engine::GameObject::Create("Popup", p->transform());
        p->m_popupUI = popup;
        p->m_triggerPopup = UiTest::MakeImage("Trigger", p->transform(), {300, 100, 100, 100});
        p->m_backgroundAfter = UiTest::MakeImage("After", p->transform(), {0, 0, 800, 600});
        // The middle of band 3, so choosing that band is enough to be exactly on the answer.
        p->answerChannel = 0.35f;
        p->itemSetupFlag = "Flag/Radio/Tuned";
        manager->CurrentPuzzle(Key("Radio"));
        // Set before Start, so the noise that begins on entry is recorded too.
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    }
    // The listener holds a pointer to this fixture and must go before the fixture does, or the
    // next sound would write into a dead object.
    void TearDown() override { Vix::VixAudioManager::SetListener(nullptr); }
    KnobHandler* Knob(const std::string& name, float x) {
        auto* image = UiTest::MakeImage(name, p->transform(), {x, 100, 100, 100});
        auto* rect = static_cast<Engine::RectTransform*>(image->transform());
        rect->SetPivot({0.5f, 0.5f});
        // The x passed in is the knob's left edge; with the pivot in the middle the position has
        // to be the centre, 50 further on.
        rect->SetAnchoredPosition({x + 50, 150});
        auto* knob = image->gameObject()->AddComponent<KnobHandler>();
        knob->m_maxClicks = 10;
        return knob;
    }
    void Start() {
        p->Init();
        Visit(p);
    }
    // The band knob let go at the click's angle, and the glide that follows.
    void Band(int click) {
        // Two degrees off the click on purpose, so the release has something to snap: click 3 is
        // at 360 - 115 = 245 and the knob is let go at 247.
        band->transform()->SetLocalEulerAngles({0, 0, RadioRules::ClickAngle(click, 10, 345) + 2});
        band->ReleaseDrag();
        Engine::World::Get().RunFor(0.6f);
    }
    size_t Played(const std::string& key) const { return std::count(sounds.begin(), sounds.end(), key); }

public:
    // Public because the table of broken radios reaches these through a RadioPuzzleTest reference;
    // from a test's derived class, protected members would not be accessible that way.
    PuzzleRadio* p = nullptr;
    KnobHandler* band = nullptr;
    KnobHandler* tuning = nullptr;
    CursorHandler* cursor = nullptr;
    LightHandler* lights = nullptr;
    SignalHandler* signal = nullptr;
    Engine::GameObject* popup = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(RadioPuzzleTest, TheBandKnobRefusesItsDeadZoneAndSnapsToClicks) {
    Start();
    std::vector<float> deltas;
    band->rotateDelta().Subscribe([&](float d) { deltas.push_back(d); }).AddTo(p);
    // A positive turn is clockwise and lowers the angle, so -10 from 0 would end at 10. A refused
    // turn leaves the knob alone and publishes no delta.
    EXPECT_FALSE(band->ApplyRotation(-10)) << "into 0..15";
    EXPECT_TRUE(deltas.empty());
    EXPECT_TRUE(band->ApplyRotation(30));
    EXPECT_NEAR(band->transform()->localEulerAngles().z, 330, 0.01f);
    EXPECT_FALSE(band->ApplyRotation(-40)) << "back across the zone";
    // Only the accepted turn was published, in its clockwise sense, although the knob's angle went
    // down.
    EXPECT_EQ(deltas, std::vector<float>{30});

    int clicked = -1;
    band->intervalClick().Subscribe([&](int c) { clicked = c; }).AddTo(p);
    Band(3);
    EXPECT_EQ(clicked, 3);
    EXPECT_NEAR(band->transform()->localEulerAngles().z, RadioRules::ClickAngle(3, 10, 345), 0.05f);
}

TEST_F(RadioPuzzleTest, ABandChangeGlidesToItsCentreAndTunesToItsMiddle) {
    Start();
    // Moved away from the middle first, so the check for 0.5 shows that the band change reset it.
    cursor->channelPosition.SetValue(0.9f);
    Band(3);
    EXPECT_FLOAT_EQ(cursor->channelPosition.Value(), 0.5f);
    EXPECT_NEAR(p->channel(), 0.35f, 1e-4f);
    EXPECT_NEAR(cursor->transform()->position().x, 100 + 600 * 0.35f, 0.5f);
    EXPECT_TRUE(log.Contains("[Radio] band 3"));
}

TEST_F(RadioPuzzleTest, OnTheAnswerTheSignalPlaysAndAwayItFallsSilent) {
    Start();
    EXPECT_EQ(Played("SFX/Radio/Noise"), 1u);
    // Band 0 sits at 0.05, which is 0.3 from the answer and far outside the range of 0.1.
    EXPECT_FLOAT_EQ(signal->answerVolume(), 0) << "band 0 is far from the answer";
    Engine::World::Get().RunFor(1);
    EXPECT_EQ(Played("SFX/Radio/Dot"), 0u) << "silent symbols are not played";
    EXPECT_FALSE(lights->m_symbolLight->gameObject()->activeSelf());

    Band(3);
    EXPECT_NEAR(signal->answerVolume(), 1, 1e-4f);
    // The noise is the other share of the loudness, 1 minus the signal, so it drops out on the
    // answer.
    EXPECT_NEAR(signal->noisePlayer().volume, 0, 1e-4f);
    // Counting starts afresh here, so the symbols found below were played after the radio was
    // tuned.
    sounds.clear();
    Engine::World::Get().RunFor(3);
    EXPECT_GE(Played("SFX/Radio/Dot"), 1u);
    EXPECT_GE(Played("SFX/Radio/Dash"), 1u);

    // A turn of the tuning knob by 3.7 degrees moves the band's tuning by 0.1: a hundredth of the dial.
    tuning->ApplyRotation(3.7f);
    tuning->ReleaseDrag();
    EXPECT_NEAR(p->channel(), 0.36f, 1e-3f);
    EXPECT_NEAR(signal->answerVolume(), 0.9f, 1e-3f);
    EXPECT_TRUE(log.Contains("[Radio] band 3 channel 0.360: signal 0.90, noise 0.10"));
    cursor->channelPosition.SetValue(1);  // 0.4: half a range away
    EXPECT_NEAR(signal->answerVolume(), 0.5f, 1e-4f);
    Band(6);  // 0.65: far away
    EXPECT_FLOAT_EQ(signal->answerVolume(), 0);
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(lights->m_symbolLight->gameObject()->activeSelf());
    EXPECT_FALSE(lights->m_countLights[0]->gameObject()->activeSelf());
}

TEST_F(RadioPuzzleTest, BackClosesThePopupFirstThenPendsAndStopsTheSignal) {
    Start();
    Band(3);
    p->SwitchPopup(true);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(p->enterType(), PuzzleEnterType::CloseButton);
    auto first = p->ReqeustToBack();
    // The fallback is the opposite of the expected answer, so a request that has not finished yet
    // fails the check instead of passing it. The second request below uses false for the same
    // reason.
    EXPECT_FALSE(first.GetState()->value.value_or(true));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(p->enterType(), PuzzleEnterType::BackButton);
    auto second = p->ReqeustToBack();
    EXPECT_TRUE(second.GetState()->value.value_or(false));

    p->OnBackStart().Forget();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Radio"));
    p->OnPend();
    // Emptied after the pend, so a single symbol or noise played from here on fails the test.
    sounds.clear();
    Engine::World::Get().RunFor(2);
    EXPECT_TRUE(sounds.empty()) << "the code stops with the pend";
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Radio")) << "the radio never completes";

    p->RaiseItemFlag();
    EXPECT_TRUE(Saw("Flag End Flag/Radio/Tuned"));
}

TEST_F(RadioPuzzleTest, ACodeWithoutPausesStillLetsFramesPass) {
    signal->signals = {{".", 0, "SFX/Radio/Dot"}};
    signal->singalSet = {"..."};
    signal->m_signalInterval = 0;
    signal->m_symbolInterval = 0;
    // The radio starts on band 0, so the code is audible on entry and no knob has to be turned.
    p->answerChannel = 0.05f;  // band 0's middle
    Start();
    const size_t before = Played("SFX/Radio/Dot");
    UiTest::Frames(10);
    const size_t played = Played("SFX/Radio/Dot") - before;
    // At least three shows that the message of three symbols keeps going; at most ten, one for
    // each frame run, shows that zero-length symbols do not spin within a frame.
    EXPECT_GE(played, 3u);
    EXPECT_LE(played, 10u) << "one symbol a frame at most";
}

TEST_F(RadioPuzzleTest, ARadioThatCannotPlayIsInert) {
    struct Case {
        const char* name;
        std::function<void(RadioPuzzleTest&)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"one click", [](RadioPuzzleTest& t) { t.band->m_maxClicks = 1; },
         "knob BandKnob has 1 clicks, fewer than 2"},
        {"no message", [](RadioPuzzleTest& t) { t.signal->singalSet.clear(); }, "no message to play"},
        {"unknown symbol", [](RadioPuzzleTest& t) { t.signal->singalSet = {".x"}; },
         "symbol x has no signal"},
        {"symbol twice",
         [](RadioPuzzleTest& t) {
             t.signal->signals.push_back({".", 1, "SFX/Radio/Dot2"});
         },
         "two signals for symbol ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new radio and repoints the members to it, so damage from one case
        // does not reach the next. The damage has to fall between this and Start, because Start is
        // where the radio is refused.
        SetUp();
        c.spoil(*this);
        Start();
        EXPECT_TRUE(p->IsInert());
        EXPECT_TRUE(log.Contains(std::string("[Radio] Puzzle/T/Radio refused: ") + c.reason));
        // The recorded sounds add up over the cases, so this also covers the earlier ones.
        EXPECT_EQ(Played("SFX/Radio/Noise"), 0u);
    }
}

}  // namespace
