// The clock puzzle: the dial's arithmetic as tables, then the hand fitted and dragged round a
// dial on a canvas to the answer.
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Interaction/Clock/ClockDial.h"
#include "game/Puzzles/Interaction/Clock/MinuteHandController.h"
#include "game/Puzzles/Interaction/Clock/PuzzleClock.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;
namespace Dial = Tarn::Puzzles::ClockDial;

namespace {

// Checks the clock's arithmetic on plain numbers first, then the same rules through a whole
// puzzle. The fixture builds a dial with a socket and stores 2:30 in two datatable rows; Start
// then runs Init and the entry, so a test that changes the setup must do it before Start. From
// there a dropped hand is fitted, drags move the time, and the new time goes back to the rows,
// where the next entry finds it.
TEST(ClockDialTest, MinutesReadOffTheDialAndWrapThroughTwelve) {
    struct Point {
        float x, y, minute;
    };
    // Twelve o'clock is up and a minute is 6 degrees clockwise, so (1, 1), 45 degrees from the
    // top, reads 45 / 6 = 7.5.
    for (const Point& c :
         {Point{0, 1, 0}, Point{1, 0, 15}, Point{0, -1, 30}, Point{-1, 0, 45}, Point{1, 1, 7.5f}})
        EXPECT_NEAR(Dial::MinuteFromLocalPoint(c.x, c.y), c.minute, 1e-3f) << c.x << "," << c.y;

    struct Delta {
        float from, to, delta;
    };
    // The shorter way round is taken: 59 to 1 is -58 + 60 = 2, and 1 to 59 is 58 - 60 = -2. An
    // exact half turn, 10 to 40, counts as +30.
    for (const Delta& c : {Delta{59, 1, 2}, Delta{1, 59, -2}, Delta{10, 40, 30}, Delta{30, 45, 15}})
        EXPECT_FLOAT_EQ(Dial::MinuteDelta(c.to, c.from), c.delta) << c.from << " -> " << c.to;

    struct Drag {
        float total, delta;
        ClockTime time;
    };
    // Totals are minutes on a dial of 12 x 60 = 720: 718 + 3 = 721 wraps to 1, which is 0:01, and
    // 1 - 2 = -1 wraps to 719, which is 11:59.
    const Drag drags[] = {
        {718, 3, {0, 1}},   // clockwise through 12 from 11:58
        {1, -2, {11, 59}},  // counter-clockwise through 12 from 0:01
        {150, 15, {2, 45}},
    };
    for (const Drag& c : drags) {
        const ClockTime t = Dial::TimeOfDragged(Dial::AddDragged(c.total, c.delta));
        EXPECT_EQ(t, c.time) << c.total << " + " << c.delta << " gave " << Dial::Text(t);
    }
    // Three hours are 3 x 30 = 90 degrees clockwise, and clockwise angles are negative.
    EXPECT_FLOAT_EQ(Dial::HourHandAngle({3, 0}), -90);
    EXPECT_EQ(Dial::Text({2, 30}), "2:30");
    EXPECT_EQ(Dial::Text({0, 5}), "0:05");
}

TEST(ClockDialTest, TheAnswerWindowIsInclusiveInEitherOrderAndDoesNotWrap) {
    struct Case {
        ClockTime time, start, end;
        bool answer;
    };
    // The two ends are put in order first, so 11:50 and 0:10 mean the long span from 0:10 to
    // 11:50: 6:00 lies in it and 0:05 does not.
    const Case cases[] = {
        {{3, 10}, {3, 10}, {3, 20}, true},  {{3, 20}, {3, 10}, {3, 20}, true},
        {{3, 15}, {3, 20}, {3, 10}, true},  {{3, 9}, {3, 10}, {3, 20}, false},
        {{3, 21}, {3, 20}, {3, 10}, false}, {{0, 5}, {11, 50}, {0, 10}, false},
        {{6, 0}, {11, 50}, {0, 10}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dial::IsAnswer(c.time, c.start, c.end), c.answer)
            << Dial::Text(c.time) << " in " << Dial::Text(c.start) << ".." << Dial::Text(c.end);
}

// A dial of 300 x 300 centred at (400, 300); the minute hand covers it and turns about its centre.
class ClockPuzzleTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Clock"}});
        p = MakePuzzle<PuzzleClock>("Clock");
        Engine::GameObject* dial = Centred("Dial", p->transform());
        auto* handImage = UiTest::MakeImage("MinuteHand", dial->transform(), {0, 0, 300, 300});
        Centre(handImage->gameObject(), {150, 150});  // the dial's centre
        hand = handImage->gameObject()->AddComponent<MinuteHandController>();
        hand->minuteHand = handImage;
        p->minuteHandController = hand;
        auto* hourImage = UiTest::MakeImage("HourHand", dial->transform(), {0, 0, 20, 80});
        // The hour hand takes no pointer hits, so it cannot catch a drag meant for the minute
        // hand.
        hourImage->SetRaycastTarget(false);
        p->hourHand = hourImage;
        // The socket the hand is fitted into, in front of the dial until then.
        auto* socket = UiTest::MakeImage("Socket", p->transform(), {350, 250, 100, 100});
        socket->gameObject()->AddComponent<Engine::BoxCollider2D>();
        target = socket->gameObject()->AddComponent<Items::ItemInteractivable>();
        target->AllowItems = {"Item/Clock/MinuteHand"};
        p->m_itemInteractivable = target;
        p->answerTime_start = {3, 10};
        p->answerTime_end = {3, 20};
        p->clockPointerFlag = "Flag/Clock/HandFitted";
        manager->CurrentPuzzle(Key("Clock"));
        // The stored time, 2:30, is the one the hand shows when it is fitted.
        Datatable::DatatableManager::I()->SetValue("Clock_Hour", 2.0f);
        Datatable::DatatableManager::I()->SetValue("Clock_Minute", 30.0f);
    }
    static Engine::GameObject* Centred(const std::string& name, Engine::Transform* parent) {
        Engine::GameObject* go = UiTest::MakeRect(name, parent, {0, 0, 300, 300});
        Centre(go, {400, 300});
        return go;
    }
    static void Centre(Engine::GameObject* go, Engine::Vector2 at) {
        auto* rect = static_cast<Engine::RectTransform*>(go->transform());
        // With the pivot in the middle, the position names the centre of the rect and a rotation
        // turns it on the spot.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition(at);
    }
    void Start() {
        p->Init();
        Visit(p);
    }
    // A drag round the dial at radius 100 through the given minutes, clockwise when they rise.
    static Engine::Vector2 AtMinute(float minute) {
        // Minute 0 is at 90 degrees, straight up, and each minute takes off 6: minute 15 gives 0
        // degrees, the point (500, 300).
        const float a = (90 - minute * 6) * 3.14159265f / 180;
        return {400 + 100 * std::cos(a), 300 + 100 * std::sin(a)};
    }
    void DragThrough(std::vector<float> minutes) {
        std::vector<Engine::Vector2> points;
        // The first minute is where the press lands and the rest are moves, so the list must not
        // be empty. Keep neighbours less than 30 minutes apart, or the direction is no longer
        // clear.
        for (size_t i = 1; i < minutes.size(); ++i) points.push_back(AtMinute(minutes[i]));
        Drag(AtMinute(minutes[0]), points);
    }
    static float Row(const char* key) { return Datatable::DatatableManager::I()->GetValue(key)->FloatValue; }

    PuzzleClock* p = nullptr;
    MinuteHandController* hand = nullptr;
    Items::ItemInteractivable* target = nullptr;
};

TEST_F(ClockPuzzleTest, TheFittedHandIsDraggedToTheAnswer) {
    Start();
    EXPECT_FALSE(p->IsHandFitted());
    DropItem(target, "Item/Clock/MinuteHand");
    EXPECT_TRUE(p->IsHandFitted());
    EXPECT_TRUE(Saw("Flag End Flag/Clock/HandFitted"));
    EXPECT_FALSE(target->GetComponent<Engine::BoxCollider2D>()->enabled())
        << "the socket gives way to the hand";
    EXPECT_TRUE(log.Contains("[Clock] hand fitted at 2:30"));
    EXPECT_FLOAT_EQ(hand->CurrentMinuteValue(), 30);

    DragThrough({30, 37.5f, 45});  // a quarter on: not yet
    EXPECT_TRUE(log.Contains("[Clock] time 2:45"));
    EXPECT_FLOAT_EQ(Row("Clock_Hour"), 2);
    EXPECT_NEAR(Row("Clock_Minute"), 45, 0.01f);
    EXPECT_TRUE(p->CanBack());

    // Half a turn on from 2:45 is 165 + 30 = 195 minutes, or 3:15, inside the window of 3:10 to
    // 3:20.
    DragThrough({45, 52.5f, 0, 7.5f, 15});  // through 12 to 3:15
    EXPECT_NEAR(p->CurrentHour(), 3, 0.01f);
    EXPECT_TRUE(log.Contains("[Clock] time 3:15 (the answer)"));
    EXPECT_FALSE(p->CanBack());
    // The hour hand creeps with the minutes: 3 x 30 + 15 x 0.5 = 97.5 degrees clockwise, read back
    // as a positive angle.
    EXPECT_NEAR(p->hourHand->transform()->eulerAngles().z, 360 - 97.5f, 0.1f);
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Clock"));
}

TEST_F(ClockPuzzleTest, AStoredTimeIsTakenUpOnTheNextEntryAndTheHandStaysFitted) {
    Start();
    DropItem(target, "Item/Clock/MinuteHand");
    DragThrough({30, 22.5f, 15});  // back to 2:15
    EXPECT_TRUE(log.Contains("[Clock] time 2:15"));
    p->OnPend();
    p->gameObject()->SetActive(false);
    // Emptied so that the checks below see only what the second entry writes and raises.
    log.Clear();
    bus->seen.clear();
    Visit(p);
    EXPECT_TRUE(p->IsHandFitted());
    EXPECT_FLOAT_EQ(hand->CurrentMinuteValue(), 15);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Clock_Start")) << "no opening line once the hand is fitted";
    // From 135 minutes back by 22.5 is 112.5, or 1:52.5, which the log shows as 1:53.
    DragThrough({15, 7.5f, 0, 52.5f});  // counter-clockwise through 2 o'clock to 1:52.5
    EXPECT_TRUE(log.Contains("[Clock] time 1:53"));
}

TEST_F(ClockPuzzleTest, MissingRowsLeaveTheClockInert) {
    // Changed before Start, since the rows are looked up from there on; this key has no row.
    p->datatableKey_Minute = "Clock_Second";
    Start();
    EXPECT_TRUE(p->IsInert());
    EXPECT_TRUE(log.Contains("[Clock] Puzzle/T/Clock refused: no puzzle-state row Clock_Second"));
    DropItem(target, "Item/Clock/MinuteHand");
    EXPECT_FALSE(p->IsHandFitted());
}

}  // namespace
