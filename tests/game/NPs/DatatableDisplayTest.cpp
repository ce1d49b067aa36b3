// Panorama objects that show rows of the puzzle-state table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPO_DatatableGetter_Astrolabe.h"
#include "game/NPs/NPO_DatatableGetter_CampingBoxLock.h"
#include "game/NPs/NPO_DatatableGetter_Clock.h"
#include "game/NPs/NPO_DatatableGetter_DryBoxInterlayerLock.h"
#include "game/NPs/NPO_DatatableGetter_MealState.h"
#include "game/NPs/NPO_DatatableGetter_StarrySkyCompass.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using namespace Tarn::NPs;
using Datatable::DatatableManager;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// One of each display under a root that is switched on once every field is set, as a loaded
// panorama comes up.
struct Displays {
    GameObject* root = GameObject::Create("Panorama");
    NPO_DatatableGetter_Astrolabe* astrolabe = nullptr;
    Transform* monthRing = nullptr;
    GameObject* first = nullptr;   // needs month 4
    GameObject* second = nullptr;  // needs month 4 and date 1
    NPO_DatatableGetter_Clock* clock = nullptr;
    Transform* hourHand = nullptr;
    Transform* minuteHand = nullptr;
    std::vector<GameObject*> up, down;
    GameObject* original = nullptr;
    GameObject* half = nullptr;
    GameObject* eaten = nullptr;
    Transform* campingSwitch = nullptr;
    GameObject* shell = nullptr;

    // The prefix goes in front of the row key each display reads, so "Missing_" yields displays
    // whose keys match no row. The conditions of the astrolabe's answers keep their plain keys.
    explicit Displays(const std::string& keyPrefix = "") {
        root->SetActive(false);
        auto child = [&](const char* name) { return GameObject::Create(name, root->transform()); };

        astrolabe = child("Astrolabe")->AddComponent<NPO_DatatableGetter_Astrolabe>();
        monthRing = child("MonthRing")->transform();
        astrolabe->m_targets = {{keyPrefix + "Astrolabe_Month", monthRing, {0, -90, 0}, 30}};
        first = child("First");
        second = child("Second");
        // The second string of an answer names the puzzle that retires it once solved. Nothing
        // here writes Astrolabe_Date, so the second result relies on the default row holding 1.
        astrolabe->m_answers = {{"", "Puzzle/Ch1/Astrolabe", first, {{"Astrolabe_Month", 4}}},
                                {"", "", second, {{"Astrolabe_Month", 4}, {"Astrolabe_Date", 1}}}};

        clock = child("Clock")->AddComponent<NPO_DatatableGetter_Clock>();
        hourHand = child("Hour")->transform();
        minuteHand = child("Minute")->transform();
        hourHand->SetLocalEulerAngles({10, 0, 0});  // the hands' own tilt stays
        clock->m_keyHour = keyPrefix + "Clock_Hour";
        clock->m_keyMinute = keyPrefix + "Clock_Minute";
        clock->m_targetHour = hourHand;
        clock->m_targetMinute = minuteHand;

        auto* dry = child("DryBox")->AddComponent<NPO_DatatableGetter_DryBoxInterlayerLock>();
        dry->m_datatableKey = keyPrefix + "DryBoxInterlayerLock";
        for (int i = 0; i < 5; ++i) {
            up.push_back(child("Up"));
            down.push_back(child("Down"));
            dry->m_button.emplace_back(up.back());
            dry->m_button_pressed.emplace_back(down.back());
        }

        auto* meal = child("Plate")->AddComponent<NPO_DatatableGetter_MealState>();
        meal->m_keyStatus = keyPrefix + "Puzzle_EatMeal_Sandwitch";
        original = child("Whole");
        half = child("Half");
        eaten = child("Crumbs");
        // The half plate has two pairs. For Half2 one of them matches and the other does not, and
        // the object must still end up shown.
        meal->m_pairs = {{original, Puzzles::MealState::Original},
                         {half, Puzzles::MealState::Half},
                         {half, Puzzles::MealState::Half2},
                         {eaten, Puzzles::MealState::Eaten}};

        auto* camping = child("CampingBox")->AddComponent<NPO_DatatableGetter_CampingBoxLock>();
        campingSwitch = child("SwitchA")->transform();
        camping->m_key = keyPrefix + "CampingBoxLock_SwitchA";
        camping->m_target = campingSwitch;
        camping->m_infos = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {2, 0, 0}}};

        auto* compass = child("Compass")->AddComponent<NPO_DatatableGetter_StarrySkyCompass>();
        shell = child("Shell");
        compass->m_key = keyPrefix + "StarrySkyCompass_Shell";
        compass->m_traget = shell;

        // Has to stay last: the displays come alive here and read their rows, so keys and targets
        // set later would miss that first read.
        root->SetActive(true);
    }
};

// Measures the angle between rotations in degrees, so angles a full turn apart count as equal:
// -360 passes for 0, but -390 is 30 degrees off and fails.
bool Turned(const Transform* t, Vector3 euler) {
    return Engine::Quaternion::Angle(t->localRotation(), Engine::Quaternion::Euler(euler)) < 0.01f;
}

std::vector<bool> Active(const std::vector<GameObject*>& objects) {
    std::vector<bool> out;
    for (auto* obj : objects) out.push_back(obj->activeSelf());
    return out;
}

class DatatableDisplayTest : public TarnTest::FreshWorld {
protected:
    // The table, the flags and the puzzle manager are ready before a test builds its displays,
    // which read them as soon as they are switched on.
    DatatableDisplayTest() {
        DatatableManager::I()->Init(true);
        Flag::FlagManager::I()->Init();
        puzzles = GameObject::Create("PuzzleManager")->AddComponent<Puzzles::PuzzleManager>();
    }
    Puzzles::PuzzleManager* puzzles = nullptr;
};

using Rows = std::function<void(DatatableManager&)>;
// The rows are written while the displays are already up, so a case checks that a change reaches
// the objects, not just the first read.
struct Case {
    const char* name;
    Rows write;
    std::function<void(const Displays&)> expect;
};

TEST_F(DatatableDisplayTest, RowsShowAsObjectStates) {
    const Case cases[] = {
        {"default clock 2:30", [](DatatableManager&) {},
         [](const Displays& d) {
             // 2:30 is 150 minutes, and at half a degree a minute the hour hand turns 75 degrees.
             // The minute hand turns 30 x 6 = 180. The tilt of 10 about x must survive.
             EXPECT_TRUE(Turned(d.hourHand, {10, 0, -75}));
             EXPECT_TRUE(Turned(d.minuteHand, {0, 0, -180}));
             EXPECT_FLOAT_EQ(d.clock->currentTime().ToTotalMinutes(), 150);
         }},
        {"clock 13:00 stops at a full turn",
         [](DatatableManager& t) {
             t.SetValue("Clock_Hour", 13.0f);
             t.SetValue("Clock_Minute", 0.0f);
         },
         [](const Displays& d) {
             // Thirteen hours would be 390 degrees at 30 an hour, and the hand is held at 360.
             EXPECT_TRUE(Turned(d.hourHand, {10, 0, -360}));
             EXPECT_TRUE(Turned(d.minuteHand, {0, 0, 0}));
         }},
        {"astrolabe unit 30, value 4: first holding result wins",
         [](DatatableManager& t) { t.SetValue("Astrolabe_Month", 4.0f); },
         [](const Displays& d) {
             // Value 4 with a unit of 30 is expected at 90, three steps on from the ring's base
             // angle, which keeps its -90 about y.
             EXPECT_TRUE(Turned(d.monthRing, {0, -90, 90}));
             EXPECT_TRUE(d.first->activeSelf());
             // With the default date the second result's conditions hold too. It stays hidden
             // because the first one comes earlier in the list.
             EXPECT_FALSE(d.second->activeSelf());
         }},
        {"dry box: a 3-entry row changes only three buttons",
         [](DatatableManager& t) {
             t.SetValue("DryBoxInterlayerLock",
                        std::make_shared<std::vector<bool>>(std::vector{true, false, true}));
         },
         [](const Displays& d) {
             // Entries 0 and 2 are pressed and entry 1 is not. Buttons 3 and 4 lie beyond the row
             // and keep what the default row gave them, up shown and down hidden.
             EXPECT_EQ(Active(d.up), (std::vector<bool>{false, true, false, true, true}));
             EXPECT_EQ(Active(d.down), (std::vector<bool>{true, false, true, false, false}));
         }},
        {"meal Half2 shares the half plate",
         [](DatatableManager& t) { t.SetValue("Puzzle_EatMeal_Sandwitch", Puzzles::MealState::Half2); },
         [](const Displays& d) {
             EXPECT_FALSE(d.original->activeSelf());
             EXPECT_TRUE(d.half->activeSelf());
             EXPECT_FALSE(d.eaten->activeSelf());
         }},
        {"an unknown meal name shows the Original objects",
         [](DatatableManager& t) {
             // Eaten is written first, so that the whole plate coming back is the work of the
             // unknown name and not a state left from the start.
             t.SetValue("Puzzle_EatMeal_Sandwitch", Puzzles::MealState::Eaten);
             t.SetValue("Puzzle_EatMeal_Sandwitch", "Devoured");
         },
         [](const Displays& d) {
             EXPECT_TRUE(d.original->activeSelf());
             EXPECT_FALSE(d.half->activeSelf());
             EXPECT_FALSE(d.eaten->activeSelf());
         }},
        {"camping box 2 moves, then 2.5 moves nothing",
         [](DatatableManager& t) {
             // 2 is listed and moves the switch to (2, 0, 0). 2.5 matches no listed value, so the
             // switch is neither rounded to a neighbour nor put back.
             t.SetValue("CampingBoxLock_SwitchA", 2.0f);
             t.SetValue("CampingBoxLock_SwitchA", 2.5f);
         },
         [](const Displays& d) { EXPECT_EQ(d.campingSwitch->localPosition(), Vector3(2, 0, 0)); }},
        {"compass shell follows its row",
         [](DatatableManager& t) { t.SetValue("StarrySkyCompass_Shell", true); },
         [](const Displays& d) { EXPECT_TRUE(d.shell->activeSelf()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Initialised again for each case, so that no case starts from the rows the one before it
        // wrote.
        DatatableManager::I()->Init(true);
        Displays d;
        // Switched off by hand, because the object starts out active and the compass case would
        // otherwise prove nothing.
        d.shell->SetActive(false);
        c.write(*DatatableManager::I());
        c.expect(d);
        // Takes this case's displays out of play before the next case writes to the same keys.
        d.root->SetActive(false);
    }
}

TEST_F(DatatableDisplayTest, TheAstrolabeRechecksOnPuzzleMessagesAndSkipsSolvedResults) {
    Displays d;
    EXPECT_TRUE(d.first->activeSelf()) << "results keep their scene state until the first check";
    // The key "X" belongs to no answer: any puzzle message makes the astrolabe check again. The
    // month is not 4 yet, so both results go off.
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Puzzle, Common::ActionState::Start, "X"));
    EXPECT_FALSE(d.first->activeSelf());
    EXPECT_FALSE(d.second->activeSelf());
    // A changed row brings a check of its own, with no message needed.
    DatatableManager::I()->SetValue("Astrolabe_Month", 4.0f);
    EXPECT_TRUE(d.first->activeSelf());
    // The month still meets the first result's condition, but once its puzzle is passed it is
    // skipped, and the second result gets its turn at the next message.
    puzzles->PassPuzzle("Puzzle/Ch1/Astrolabe");
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Puzzle, Common::ActionState::End, "X"));
    EXPECT_FALSE(d.first->activeSelf()) << "its puzzle is solved";
    EXPECT_TRUE(d.second->activeSelf());
}

TEST_F(DatatableDisplayTest, UnknownRowKeysAndDisabledDisplaysLeaveObjectsAlone) {
    Displays d("Missing_");
    EXPECT_TRUE(Turned(d.hourHand, {10, 0, 0}));
    auto* table = DatatableManager::I();
    // These writes go to the real keys, with values that would visibly change each display if it
    // were listening: hands turned, buttons pressed, plate eaten, shell hidden.
    table->SetValue("Clock_Hour", 5.0f);
    table->SetValue("Astrolabe_Month", 3.0f);
    table->SetValue("DryBoxInterlayerLock", std::make_shared<std::vector<bool>>(32, true));
    table->SetValue("Puzzle_EatMeal_Sandwitch", Puzzles::MealState::Eaten);
    table->SetValue("CampingBoxLock_SwitchA", 1.0f);
    table->SetValue("StarrySkyCompass_Shell", false);
    EXPECT_TRUE(Turned(d.hourHand, {10, 0, 0}));
    EXPECT_TRUE(Turned(d.minuteHand, {0, 0, 0}));
    // The ring has not even taken its base angle of -90 about y, so a missing row leaves the
    // rotation wholly alone.
    EXPECT_TRUE(Turned(d.monthRing, {0, 0, 0}));
    EXPECT_EQ(Active(d.up), std::vector<bool>(5, true));
    EXPECT_EQ(Active(d.down), std::vector<bool>(5, true));
    EXPECT_TRUE(d.original->activeSelf() && d.half->activeSelf() && d.eaten->activeSelf());
    EXPECT_EQ(d.campingSwitch->localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(d.shell->activeSelf());

    // Built after the writes above, so its clock comes up at hour 5 with the default 30 minutes:
    // 330 minutes at half a degree are 165. Had the disabled clock followed the 6, it would stand
    // at 195.
    Displays known;
    known.clock->SetEnabled(false);
    table->SetValue("Clock_Hour", 6.0f);
    EXPECT_TRUE(Turned(known.hourHand, {10, 0, -165})) << "a disabled clock keeps 5:30";
}

TEST_F(DatatableDisplayTest, TwoRingsOfOneKeyAreAContentFault) {
    auto* go = GameObject::Create("Astrolabe");
    go->SetActive(false);
    auto* a = go->AddComponent<NPO_DatatableGetter_Astrolabe>();
    // The rings themselves are left empty, since the repeated key alone is the fault.
    a->m_targets = {{"Astrolabe_Month", {}, {}, 30}, {"Astrolabe_Month", {}, {}, 30}};
    Engine::LogCapture log;
    // The fault appears when the object is switched on, so the capture has to exist by then. It
    // arrives as a logged exception and is not thrown into the test.
    go->SetActive(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Key: Astrolabe_Month"));
}

}  // namespace
