// The camp puzzles: the astrolabe's snap and answers, the hammock's knocking, the barbecue
// piece's ray fan and step moves, the compass needle; their rules as tables, then each puzzle
// of the pack (its own template) driven to what it tells the flow.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/BBQ/BbqRayFan.h"
#include "game/Puzzles/BBQ/PuzzleBBQ.h"
#include "game/Puzzles/BBQ/PuzzleBBQDraggable.h"
#include "game/Puzzles/Hammock/KnockSequence.h"
#include "game/Puzzles/Hammock/PuzzleHammock.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabePanel.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeRules.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeView.h"
#include "game/Puzzles/Handheld/Compass/CompassPointer.h"
#include "game/Puzzles/Handheld/Compass/PuzzleFindDarkRoomDoor.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

namespace PuzzleTest {
namespace {

// Reads the whole file as one string. The stream's state is not checked, so a file that cannot be
// opened comes back as an empty template.
std::string PackTemplate(const std::string& name) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/templates/Puzzles/Camp/" + name + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------- rules

TEST(AstrolabeRulesTest, SnapsToTheNearestOfTwelvePositionsAndATieKeepsTheLowerSlot) {
    // Twelve positions lie 30 degrees apart. 16 / 30 = 0.53 rounds to slot 1, target 30, result 2;
    // 344 / 30 = 11.47 stays at slot 11, target 330, result 12. Results count from 1 and wrap: 350
    // rounds to slot 12, whose target stays 360 so the dial keeps turning forward, while its
    // result is 1 again.
    struct Case {
        float z;
        int slot;
        float target;
        int result;
    };
    const Case cases[] = {
        {14.5f, 0, 0, 1}, {16, 1, 30, 2},    {0.5f, 0, 0, 1}, {350, 12, 360, 1},  // 360 shows as 0
        {45, 1, 30, 2},  // exactly half a step: the dial goes where its result says
        {15, 0, 0, 1},    {30.5f, 1, 30, 2}, {1.0f, 0, 0, 1}, {344, 11, 330, 12},
    };
    for (const Case& c : cases) {
        const AstrolabeSnap snap = SnapDegree(c.z, 12);
        EXPECT_EQ(snap.slot, c.slot) << c.z;
        EXPECT_FLOAT_EQ(snap.targetDegree, c.target) << c.z;
        EXPECT_EQ(SnapResult(snap.slot, 12), c.result) << c.z;
    }
    EXPECT_EQ(SnapResult(5, 0), 1);  // no positions reads as one
}

// The wanted answer is 6/4 throughout. The block is judged before the date: NonAfter with an
// Unknown state gives Blocked even for 6/5, which would otherwise be Missed. After blocks once the
// other puzzle is solved, NonAfter blocks until it is, and None ignores that puzzle's state.
TEST(AstrolabeRulesTest, AnAnswerMatchesMissesOrIsHeldByItsBlockingPuzzle) {
    struct Case {
        BlockPuzzleType block;
        PuzzleState blocked;
        int month, date;
        AstrolabeOutcome outcome;
    };
    const Case cases[] = {
        {BlockPuzzleType::None, PuzzleState::After, 6, 4, AstrolabeOutcome::Matched},
        {BlockPuzzleType::None, PuzzleState::Before, 6, 5, AstrolabeOutcome::Missed},
        {BlockPuzzleType::None, PuzzleState::Before, 88, 4, AstrolabeOutcome::Missed},  // a dial held
        {BlockPuzzleType::After, PuzzleState::After, 6, 4, AstrolabeOutcome::Blocked},
        {BlockPuzzleType::After, PuzzleState::Current, 6, 4, AstrolabeOutcome::Matched},
        {BlockPuzzleType::NonAfter, PuzzleState::Before, 6, 4, AstrolabeOutcome::Blocked},
        {BlockPuzzleType::NonAfter, PuzzleState::Unknown, 6, 5, AstrolabeOutcome::Blocked},
        {BlockPuzzleType::NonAfter, PuzzleState::After, 6, 5, AstrolabeOutcome::Missed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateAstrolabeAnswer(6, 4, c.month, c.date, c.block, c.blocked), c.outcome)
            << static_cast<int>(c.block) << " " << static_cast<int>(c.blocked) << " " << c.month << "/"
            << c.date;
}

// A knock leads from one step to the next, so four steps have three knocks between them. True is
// the left hand.
TEST(KnockSequenceTest, FourStepsAskForThreeKnocksAndAWrongOneStartsOver) {
    KnockSequence s({true, false, true}, 4);
    EXPECT_EQ(s.knocksAsked(), 3);
    EXPECT_EQ(s.Knock(true), KnockResult::Right);
    EXPECT_EQ(s.Knock(false), KnockResult::Right);
    EXPECT_EQ(s.Knock(false), KnockResult::Wrong);  // the third wants the left
    EXPECT_EQ(s.currentStep(), 0);
    // Shows that the wrong knock went back to the first answer: a right-hand knock would have
    // fitted the second one, but the first wants the left.
    EXPECT_EQ(s.Knock(false), KnockResult::Wrong);
    for (bool left : {true, false}) EXPECT_EQ(s.Knock(left), KnockResult::Right);
    EXPECT_EQ(s.Knock(true), KnockResult::Finished);
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(s.Knock(true), KnockResult::Ignored);  // nothing after the last knock
    EXPECT_EQ(s.Knock(false), KnockResult::Ignored);
}

// Steps less one is the number of knocks needed. Three answers for four steps are exact and five
// are accepted with some to spare, while two fall short. One step or none leaves no knock to ask
// for and is refused as well.
TEST(KnockSequenceTest, ContentWithTooFewAnswersOrStepsIsRefused) {
    EXPECT_EQ(KnockSequence::Check(3, 4), "");
    EXPECT_EQ(KnockSequence::Check(5, 4), "");
    EXPECT_EQ(KnockSequence::Check(2, 4), "answers 2 of its 3 knocks");
    EXPECT_NE(KnockSequence::Check(0, 1), "");
    EXPECT_NE(KnockSequence::Check(0, 0), "");
}

// The last three arguments are the widest swing (60), the pitch that brings it (90) and the swings
// per second (1). Pitch 45 gives a value of 45 / 90 = 0.5 and a swing of 30 around the yaw, so yaw
// 10 at its peak reads 40. At pitch 135 the value is 1.5 but the swing is held at 60: -170 + 60 =
// -110.
TEST(CompassRulesTest, TheNeedleFollowsTheYawAndSwingsWithThePitch) {
    struct Case {
        float pitch, yaw, time;
        float needle, pitchValue;
    };
    const Case cases[] = {
        {0, 0, 0.25f, 0, 0},             // facing the target: still and silent
        {45, 0, 0.25f, 30, 0.5f},        // a quarter second in: the swing at its widest
        {45, 0, 0.75f, -30, 0.5f},       // and to the other side half a second later
        {-45, 10, 1.25f, 40, 0.5f},      // one swing a second, whichever way the pitch is off
        {90, 0, 0.25f, 60, 1},           //
        {135, -170, 0.25f, -110, 1.5f},  // the swing stops growing at 90; the value does not
        {0, 180, 0.6f, 180, 0},          // yaw as the searcher wraps it
    };
    for (const Case& c : cases) {
        const CompassReading r = TickCompass(Common::RotationDegree(c.pitch, c.yaw), c.time, 60, 90, 1);
        EXPECT_NEAR(r.needleZ, c.needle, 1e-3f) << c.pitch << " " << c.yaw << " " << c.time;
        EXPECT_NEAR(r.pitchValue, c.pitchValue, 1e-6f) << c.pitch;
    }
}

// The fan spreads its rays evenly from -45 to 45: ray 3 of 10 lies at -45 + 3 * 90 / 9 = -15. A
// single ray has no spacing to divide by and takes the first edge.
TEST(BbqRayFanTest, AFreeRayNearestStraightWinsElseTheFarthestObstacle) {
    EXPECT_FLOAT_EQ(FanAngle(0, 10, 45), -45);
    EXPECT_FLOAT_EQ(FanAngle(9, 10, 45), 45);
    EXPECT_FLOAT_EQ(FanAngle(3, 10, 45), -15);
    EXPECT_FLOAT_EQ(FanAngle(0, 1, 45), -45);
    struct Case {
        std::vector<FanRay> rays;
        int chosen;
    };
    const std::vector<Case> cases = {
        {{{-45, false, 0}, {-15, false, 0}, {15, true, 1}, {45, false, 0}}, 1},  // free, nearest straight
        {{{-45, false, 0}, {-15, true, 3}, {15, true, 2}, {45, true, 5}}, 0},    // any free ray beats any hit
        {{{-45, true, 1}, {-15, true, 4}, {15, true, 2}, {45, true, 4}},
         1},                                    // farthest obstacle, first of a tie
        {{{-45, true, 0}, {45, true, 0}}, -1},  // blocked at once: stay
        {{}, -1},
    };
    // The result is an index into the rays, with -1 for no way to go. An empty list has to give
    // that from its count alone, as data() of an empty vector may be null.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseFanRay(c.rays.data(), static_cast<int>(c.rays.size())), c.chosen);
    // A positive angle turns counter-clockwise, from the x axis to the y axis.
    const Engine::Vector2 turned = RotateDirection({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

// ---------------------------------------------------------------- the pack's puzzles

class CampPuzzleTest : public DragPuzzleRig {
protected:
    // Runs before each test, those of BbqTest included, so every one of them can open any of the
    // four puzzles by its short name.
    void SetUp() override {
        BuildCanvas({{"Astrolabe", PuzzleType::Normal, PackTemplate("Astrolabe")},
                     {"Hammock", PuzzleType::Normal, PackTemplate("Hammock")},
                     {"BBQ", PuzzleType::Normal, PackTemplate("BBQ")},
                     {"Compass", PuzzleType::Normal, PackTemplate("Compass")}});
        Datatable::DatatableManager::I()->Init(true);
        Flag::FlagManager::I()->Init();
    }
    // The puzzle is made current before it is entered, so its entry code already finds that state.
    // The result is null when the target holds another type of puzzle, which is why callers assert
    // on it before use.
    template <class P>
    P* Open(const std::string& target) {
        Load(target);
        manager->CurrentPuzzle(Key(target));
        Enter(target);
        return dynamic_cast<P*>(Puzzle(target));
    }
    // A missing row reads as -1, which no expected month or date equals, so the check fails with a
    // message instead of following a null row.
    static float Row(const std::string& key) {
        auto row = Datatable::DatatableManager::I()->GetValue(key);
        return row ? row->FloatValue : -1;
    }
    long Count(const std::string& line) const {
        return bus ? std::count(bus->seen.begin(), bus->seen.end(), line) : 0;
    }
    // One whole gesture, since the dial takes its result when the turn ends. The sign is flipped
    // here so that tests can speak of the angle they want: Turn(month, 30) moves a twelve-position
    // dial one slot up.
    static void Turn(AstrolabePanel* dial, float degrees) {
        dial->BeginTurn();
        dial->TurnBy(-degrees);  // a negative drag raises the dial's angle
        dial->EndTurn();
    }
};

// On the bus a "Flag End" line means the flag is on and "Flag Start" that it is off. Two answers
// share the date 6/4: StarDate, and LanternLit, which the hammock puzzle can block.
TEST_F(CampPuzzleTest, TheAstrolabeChecksOnEntryHoldsEightyEightWhileTurnedAndLightsItsDate) {
    auto* view = Open<AstrolabeView>("Astrolabe");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->refused());
    EXPECT_TRUE(Saw("Flag Start Flag/Camp/StarDate"));  // the entry's check: 1/1 is no date
    EXPECT_EQ(Row("Astrolabe_Month"), 1);
    AstrolabePanel* month = view->monthPanel.get();
    AstrolabePanel* date = view->datePanel.get();
    ASSERT_TRUE(month->initialized() && date->initialized());
    EXPECT_EQ(month->GetCursorTarget(nullptr), UI::CursorTarget::Puzzle_Grab);

    // 148.5 / 30 = 4.95 rounds to slot 5, which is result 6.
    Turn(month, 148.5f);
    EXPECT_EQ(month->currentResult(), 6);
    // The entry's check has already put a StarDate line on the bus; without clearing, the checks
    // below would pass even if grabbing the dial sent nothing.
    bus->seen.clear();
    date->BeginTurn();
    EXPECT_EQ(Row("Astrolabe_Date"), 88);  // held
    EXPECT_TRUE(Saw("Flag Start Flag/Camp/StarDate"));
    EXPECT_TRUE(Saw("Flag Start Flag/Camp/LanternLit"));
    // The date dial has 31 positions of about 11.61 degrees. 36 / 11.61 = 3.1 rounds to slot 3,
    // result 4, and the dial then settles at about 34.84.
    date->TurnBy(-36);
    date->EndTurn();
    EXPECT_EQ(date->currentResult(), 4);
    EXPECT_EQ(Row("Astrolabe_Month"), 6);
    EXPECT_EQ(Row("Astrolabe_Date"), 4);
    EXPECT_TRUE(Saw("Flag End Flag/Camp/StarDate"));
    EXPECT_TRUE(Saw("Flag End Flag/Camp/LanternLit"));  // two answers for one day: both on
    Tick(40);
    EXPECT_NEAR(date->currentRotationZ(), 360.0f / 31 * 3, 1e-3f);  // the snap tween has ended

    // With the hammock solved, the lantern's answer is held: neither on nor off.
    manager->PassPuzzle("Puzzle/Camp/Hammock");
    bus->seen.clear();
    // One slot on makes the month 7, so 7/4 misses. StarDate goes off, but the blocked LanternLit
    // must send no line of either kind, hence the two negative checks.
    Turn(month, 30);
    EXPECT_TRUE(Saw("Flag Start Flag/Camp/StarDate"));
    EXPECT_FALSE(Saw("Flag Start Flag/Camp/LanternLit"));
    EXPECT_FALSE(Saw("Flag End Flag/Camp/LanternLit"));

    // Back leaves it unsolved; it never completes itself.
    back->TryBack().Forget();
    Tick(40);
    EXPECT_TRUE(Saw("Puzzle Pending " + Key("Astrolabe")));
    EXPECT_FALSE(Saw("Puzzle End " + Key("Astrolabe")));
}

// The watcher is given no dials: it works from the two table rows alone, so the test writes them
// directly. With the month already right, 88 is the value a dial leaves while it is held and must
// not count as a date.
TEST_F(CampPuzzleTest, TheAchievementWatcherMatchesTheStoredDateOnlyAndOnce) {
    auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<PuzzleAstrolabeAchievement>();
    watcher->achievementName = "Achievement/Camp/StarDate";
    watcher->targetMonth = 6;
    watcher->targetDate = 4;
    auto* table = Datatable::DatatableManager::I();
    table->SetValue("Astrolabe_Month", 6.0f);
    table->SetValue("Astrolabe_Date", 88.0f);
    Tick(2);
    EXPECT_TRUE(watcher->watching());
    table->SetValue("Astrolabe_Date", 4.4f);  // read to the nearest whole day
    Tick(2);
    // A match ends the watching, which is what keeps the achievement from being given a second
    // time.
    EXPECT_FALSE(watcher->watching());
}

// Each case spoils one thing only: first the row's name with a good number of positions, then the
// positions with a good row. The date dial is borrowed from the healthy view, so the refusal can
// come only from the month dial.
TEST_F(CampPuzzleTest, AnAstrolabeWithoutItsRowsOrPositionsIsRefusedAndStaysStill) {
    auto* view = Open<AstrolabeView>("Astrolabe");
    ASSERT_NE(view, nullptr);
    struct Case {
        std::string key;
        int partition;
        std::string log;
    };
    const Case cases[] = {
        {"Astrolabe_Nowhere", 12, "has no puzzle-state row 'Astrolabe_Nowhere'"},
        {"Astrolabe_Month", 0, "has a dial without positions"},
    };
    for (const Case& c : cases) {
        auto* go = UiTest::MakeRect("Bad", canvas->transform(), {0, 0, 800, 600});
        go->SetActive(false);
        auto* bad = go->AddComponent<AstrolabeView>();
        bad->SetKey(Key("Astrolabe"));
        auto* m = UiTest::MakeRect("M", go->transform(), {0, 0, 100, 100})->AddComponent<AstrolabePanel>();
        m->datatableKey = c.key;
        m->partition = c.partition;
        bad->monthPanel = m;
        bad->datePanel = view->datePanel.get();
        bad->Init();
        EXPECT_TRUE(bad->refused());
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        // Drops what the healthy view sent on its own entry, so a StarDate line seen after the
        // visit could only come from the refused one.
        bus->seen.clear();
        Visit(bad);
        EXPECT_TRUE(bus->seen.empty() || !Saw("Flag Start Flag/Camp/StarDate"));
        EXPECT_FALSE(m->initialized());
        Engine::Object::Destroy(go);
        Tick();
    }
}

// Knocks are taken only with the rope fitted and nothing playing, so the test waits out each
// performance before the next knock. The pack's answer is left, right, left.
TEST_F(CampPuzzleTest, TheHammockKnocksAfterItsRopeRestartsOnAWrongKnockAndEndsOnThePickup) {
    auto* h = Open<PuzzleHammock>("Hammock");
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(h->refused());
    h->Knock(true);  // no rope yet: nothing
    EXPECT_EQ(h->currentStep(), 0);
    h->FitRope();
    EXPECT_TRUE(Saw("Flag End Flag/Camp/HammockRope"));
    EXPECT_TRUE(Datatable::DatatableManager::I()->GetValue("Gamepad_Puzzle_Hammock_UseItem")->BoolValue);
    EXPECT_TRUE(h->performing());  // the hands come up
    // Dropped, because the hands are still coming up; the step must stay at 0 although left is the
    // right first knock.
    h->Knock(true);
    EXPECT_EQ(h->currentStep(), 0);
    Tick(65);
    ASSERT_FALSE(h->performing());
    h->Knock(true);  // right
    EXPECT_TRUE(h->performing());
    h->OnLeftButtonPress();  // ignored while the step plays
    Tick(65);
    EXPECT_EQ(h->currentStep(), 1);
    h->OnLeftButtonPress();  // the gamepad's left knocks like a tap: wrong here
    // Twice the wait of a right knock, to let the whole failure play out before the step is read.
    Tick(130);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Camp/Hammock_StepFailed"));
    EXPECT_EQ(h->currentStep(), 0);
    // The full answer from its start, as the wrong knock threw away the one right knock before it.
    for (bool left : {true, false, true}) {
        ASSERT_FALSE(h->performing());
        h->Knock(left);
        Tick(65);
    }
    Tick(60);
    EXPECT_TRUE(log.Contains("rhythm complete"));
    // From the last knock on, the way out is the pickup: back is closed, yet the puzzle has not
    // ended either, as the check for its end line below shows.
    EXPECT_FALSE(h->CanBack());
    auto* acorn = h->gameObject()->GetComponentInChildren<Items::ItemSceneObject>(true);
    ASSERT_NE(acorn, nullptr);
    EXPECT_TRUE(acorn->gameObject()->activeInHierarchy());  // the finished picture shows it
    h->Knock(true);                                         // after the last knock nothing more is taken
    // Step 3 is the last of the four, counted from 0, so a further knock has nowhere to lead.
    EXPECT_EQ(h->currentStep(), 3);
    EXPECT_FALSE(Saw("Puzzle End " + Key("Hammock")));
    acorn->OnPickupToStorage.Invoke();
    Tick(150);
    EXPECT_TRUE(Saw("Puzzle End " + Key("Hammock")));
}

// The flag is set before Open because the entry reads it. FitRope is never called here, so the
// knocking can only have been made ready by the stored flag.
TEST_F(CampPuzzleTest, TheHammockRemembersItsRopeAcrossEntries) {
    Flag::FlagManager::I()->SetState("Flag/Camp/HammockRope", true);
    auto* h = Open<PuzzleHammock>("Hammock");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->enterKnockState());
    Tick(65);
    EXPECT_FALSE(h->performing());  // the hands are up without a rope being asked for
    h->Knock(true);
    Tick(65);
    EXPECT_EQ(h->currentStep(), 1);
}

// The pack's own hammock is loaded just to lend its four steps; the puzzle under test is a second
// one with a single answer. Its object stays inactive until the fields are set, so Init finds the
// short answer in place.
TEST_F(CampPuzzleTest, AHammockWithAnAnswerShorterThanItsStepsIsRefused) {
    Load("Hammock");
    auto* h = dynamic_cast<PuzzleHammock*>(Puzzle("Hammock"));
    ASSERT_NE(h, nullptr);
    auto* go = UiTest::MakeRect("Short", canvas->transform(), {0, 0, 800, 600});
    go->SetActive(false);
    auto* bad = go->AddComponent<PuzzleHammock>();
    bad->SetKey(Key("Hammock"));
    bad->m_answer = {true};
    bad->m_steps = h->m_steps;  // four steps, three knocks
    bad->Init();
    EXPECT_TRUE(bad->refused());
    EXPECT_TRUE(log.Contains("answers 1 of its 3 knocks"));
    // With the rope on and the puzzle current, only the refusal is left to stop the knock. Left
    // matches the one answer given, so a working puzzle would move to step 1.
    Flag::FlagManager::I()->SetState("Flag/Camp/HammockRope", true);
    manager->CurrentPuzzle(Key("Hammock"));
    Visit(bad);
    bad->Knock(true);
    Tick(70);
    EXPECT_EQ(bad->currentStep(), 0);
}

class BbqTest : public CampPuzzleTest {
protected:
    PuzzleBBQ* bbq = nullptr;
    PuzzleBBQDraggable* piece = nullptr;
    // ASSERT macros need a function that returns void, so the puzzle and its piece are handed over
    // through the members.
    void OpenBbq() {
        bbq = Open<PuzzleBBQ>("BBQ");
        ASSERT_NE(bbq, nullptr);
        piece = bbq->bbqDraggable.get();
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->initialized());
        // Otherwise ticks could move the physics too, and a test could not tell which step moved
        // the piece.
        Engine::Physics2D::SetAutoSimulation(false);  // steps are taken by the test
    }
    // The setting is static and outlives the fixture; left off, it would stop the physics for
    // tests that run later in the same process.
    void TearDown() override { Engine::Physics2D::SetAutoSimulation(true); }
    Engine::Vector2 At() const {
        Engine::Vector3 p = piece->transform()->localPosition();
        return {p.x, p.y};
    }
    static void Step() { Engine::Physics2D::Simulate(0.02f); }
};

// Drags are only summed until a physics step uses them: 10 + 15 gives one move of 25. That step
// also clears the sum, so the second one moves nothing.
TEST_F(BbqTest, DragsBetweenTwoStepsAddUpAndMoveThePieceOnce) {
    OpenBbq();
    const Engine::Vector2 start = At();
    piece->AccumulateDrag({0, 1}, 10);
    piece->AccumulateDrag({0, 1}, 15);
    EXPECT_EQ(At(), start);  // nothing moves before the step
    Step();
    EXPECT_NEAR(At().y - start.y, 25, 0.01f);
    EXPECT_NEAR(At().x, start.x, 0.01f);
    EXPECT_EQ(piece->deltaSum(), Engine::Vector2::zero());
    Step();
    EXPECT_NEAR(At().y - start.y, 25, 0.01f);
}

// Thirty drags of 20 would carry the piece 600 to the right, far beyond the bar, so the position
// checked is where the bar held it. The leaning drags then lose their part towards the bar and
// keep the upward one: 20 / 1.414 = 14.14 a step, about 70.7 after five.
TEST_F(BbqTest, ADragIntoABarStopsAtItAndALeaningOneSlidesAlongIt) {
    OpenBbq();
    for (int i = 0; i < 30; ++i) {
        piece->AccumulateDrag({1, 0}, 20);
        Step();
    }
    EXPECT_NEAR(At().x, -303.3f, 0.5f);  // the first bar's face, less the piece's half width
    EXPECT_NEAR(At().y, -300, 0.01f);
    const Engine::Vector2 lean = Engine::Vector2(1, 1).normalized();
    for (int i = 0; i < 5; ++i) {
        piece->AccumulateDrag(lean, 20);
        Step();
    }
    EXPECT_NEAR(At().x, -303.3f, 0.5f);
    EXPECT_NEAR(At().y, -300 + 5 * 20 / std::sqrt(2.0f), 0.5f);
}

// GetBestDirection is asked directly and only its answer is checked. A turned way keeps the full
// length of 50, so turning costs no speed, and either side will do, as the test takes the absolute
// value of y.
TEST_F(BbqTest, ABlockedStepLongerThanTheGapTurnsAlongTheFan) {
    OpenBbq();
    piece->transform()->SetLocalPosition({-303.3f, -300, 0});
    Step();
    // A step of 50 straight at the bar reaches it; the fan finds a free way nearest straight.
    const Engine::Vector2 best = piece->GetBestDirection({50, 0});
    EXPECT_GT(std::abs(best.y), 0.1f);
    EXPECT_NEAR(best.magnitude(), 50, 1e-3f);
    // A short step reaches nothing: straight on.
    const Engine::Vector2 straight = piece->GetBestDirection({10, 0});
    EXPECT_NEAR(straight.x, 10, 1e-4f);
    EXPECT_NEAR(straight.y, 0, 1e-4f);
}

// From (450, 150) a drag of 60 upward ends at (450, 210), the place the log line names.
TEST_F(BbqTest, TheGoalTouchedTwiceRunsTheFinalStepOnce) {
    OpenBbq();
    piece->transform()->SetLocalPosition({450, 150, 0});  // just short of the goal's square
    Step();
    EXPECT_EQ(bbq->finalSteps(), 0);
    piece->AccumulateDrag({0, 1}, 60);
    Step();
    Step();
    EXPECT_TRUE(piece->isGoal());
    EXPECT_EQ(bbq->finalSteps(), 1);
    EXPECT_TRUE(log.Contains("[BBQ] the piece reached the goal at (450, 210)"));
    EXPECT_FALSE(bbq->CanBack());
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    Engine::GameObject* goal = piece->goal.get();
    ASSERT_NE(goal, nullptr);
    // The piece is inactive by now, so the second touch is made by calling the handler by hand.
    // The count staying at 1 shows that the goal is taken once, whatever arrives later.
    piece->OnTriggerEnter2D(goal->GetComponent<Engine::Collider2D>());
    EXPECT_EQ(bbq->finalSteps(), 1);
    // The key it uncovered ends the puzzle when picked up.
    auto* key = bbq->gameObject()->GetComponentInChildren<Items::ItemSceneObject>(true);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    key->OnPickupToStorage.Invoke();
    Tick(90);
    EXPECT_TRUE(Saw("Puzzle End " + Key("BBQ")));
}

// No pointer-up is ever sent, so letting go must come from leaving the puzzle. If it did not, the
// piece would stay pressed with its gripping picture on at the next visit.
TEST_F(BbqTest, BackDuringADragLetsGoOfThePieceAndLeavesUnsolved) {
    OpenBbq();
    Engine::PointerEventData press;
    piece->OnPointerDown(press);
    ASSERT_TRUE(piece->isPress());
    EXPECT_EQ(piece->GetCursorTarget(nullptr), UI::CursorTarget::Hide);
    EXPECT_EQ(bbq->GetCursorTarget(nullptr), UI::CursorTarget::Hide);
    Engine::GameObject* grip = piece->grabbingDisplay.at(0).get();
    Engine::GameObject* rest = piece->nonGrabbingDisplay.at(0).get();
    EXPECT_TRUE(grip->activeSelf());
    EXPECT_FALSE(rest->activeSelf());
    back->TryBack().Forget();
    Tick(40);
    EXPECT_FALSE(piece->isPress());
    EXPECT_FALSE(grip->activeSelf());
    EXPECT_TRUE(rest->activeSelf());
    EXPECT_TRUE(Saw("Puzzle Pending " + Key("BBQ")));
}

// The hint's row is read without a null check, so it has to exist in the table that SetUp loads.
TEST_F(BbqTest, TheItemUsedTurnsItsTargetOffAndLightsTheGamepadHint) {
    OpenBbq();
    bbq->HandleItemInteractived("Item/Camp/GrillKey");
    EXPECT_TRUE(Datatable::DatatableManager::I()->GetValue("Gamepad_Puzzle_bbqKey")->BoolValue);
    Tick(30);
    EXPECT_FALSE(Saw("Puzzle End " + Key("BBQ")));  // its key still waits to be picked up
}

// Built with no piece, which each of the three calls must put up with. The lock state is static,
// so ending the drag also leaves the cursor free for later tests.
TEST(BbqAxisStrategyTest, ADragByTheMouseAxesHoldsTheSystemPointerInTheWindowUntilItEnds) {
    Tarn::Puzzles::DragStrategyInputAxisMethod axis(nullptr);
    axis.OnBeginDrag(nullptr);
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Confined);
    axis.UpdateDrag();  // without a piece: nothing to move
    axis.OnEndDrag(nullptr);
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
}

// With no door to point at, the pitch reads 180, and 180 / 90 gives a value of 2: the value,
// unlike the swing, is not held at 1.
TEST_F(CampPuzzleTest, TheCompassHandComesInAndTheNeedleRestsHalfATurnOffWithoutItsDoor) {
    auto* compass = Open<PuzzleFindDarkRoomDoor>("Compass");
    ASSERT_NE(compass, nullptr);
    EXPECT_TRUE(log.Contains("finds no point 'NP/Camp/DarkRoomDoor'"));
    Engine::Image* hand = compass->handImage.get();
    ASSERT_NE(hand, nullptr);
    Tick(90);  // the delay, then the move
    Engine::Vector3 shown = hand->transform()->localPosition();
    EXPECT_NEAR(shown.y, compass->originalLocalPos.y, 0.5f);
    CompassPointer* pointer = compass->compassHandler.get();
    ASSERT_NE(pointer, nullptr);
    EXPECT_GE(pointer->pitchValueRx.Value(), 1.99f);  // 180 of pitch over 90
    // Completion hands back a task that is done only when the hand has moved out again, so the
    // ticks come before the check of its end and of the hidden position.
    auto done = compass->OnCompleted();
    Tick(60);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_NEAR(hand->transform()->localPosition().y, compass->hiddenLocalPos.y, 0.5f);
}

}  // namespace
}  // namespace PuzzleTest
