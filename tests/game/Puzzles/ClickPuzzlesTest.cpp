// The eat-meal puzzle, the treasure map and the photo puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/EatMeal/EatMealImageSwitcher.h"
#include "game/Puzzles/EatMeal/PuzzleEatMeal.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Interaction/PuzzlePutDownPhoto.h"
#include "game/Puzzles/Interaction/PuzzleTreasureMap.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Engine::GameObject;

namespace {

// Builds the meal, map and photo puzzles on the rig, taps them through their click handlers or
// methods, and runs the world clock forward to let delayed steps happen. Results are read back
// from three places: the lines recorded on the bus, the captured log, and the row values a RowLog
// collects. MakePuzzle puts the puzzle into a state in the manager first; the test then assigns
// the fields it needs and calls Init or OnTransitionStart itself. Waits come in pairs that fall
// just short of a delay and just past it.
const std::string kRow = "Puzzle_EatMeal_Sandwitch";
const std::string kFlag = "Flag/Ch1/AteSomething";

// What the meal rows were set to, in order.
class RowLog {
public:
    // Listening lasts exactly as long as the object, so the scope a RowLog is declared in decides
    // which writes it sees.
    RowLog() { Utilities::DomainEvents::Register<&RowLog::On>(this); }
    ~RowLog() { Utilities::DomainEvents::Unregister<&RowLog::On>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    std::vector<std::string> values;

private:
    void On(const std::shared_ptr<Datatable::DatatableEvent>& e) {
        // The prefix takes in both the sandwich and the coffee row and leaves out other rows; an
        // event without Info is skipped.
        if (e->Info && e->Info->Key.starts_with("Puzzle_EatMeal")) values.push_back(e->Info->StringValue);
    }
    Engine::Lifetime m_life;
};

class ClickPuzzlesTest : public PuzzleRig {
protected:
    // A dish of `stages` pictures under `parent`, built inactive so its fields are in place
    // when it wakes.
    EatMealImageSwitcher* Dish(GameObject* parent, int stages, const std::string& row = kRow) {
        auto* go = GameObject::Create("Dish", parent->transform());
        go->SetActive(false);
        auto* dish = go->AddComponent<EatMealImageSwitcher>();
        for (int i = 0; i < stages; ++i) {
            auto* image = GameObject::Create("Stage", go->transform())->AddComponent<Engine::Image>();
            // Only the first stage starts visible. With `stages` at 0 the loop adds nothing and
            // the dish wakes with an empty image list.
            image->gameObject()->SetActive(i == 0);
            dish->m_images.emplace_back(image);
        }
        dish->datatableKey_MealState = row;
        // A short shake keeps the waits in the tests small.
        dish->m_positionShake.duration = 0.2f;
        go->SetActive(true);
        return dish;
    }
    // A tap on the stage the dish shows.
    static void Tap(EatMealImageSwitcher* dish) {
        Engine::PointerEventData data;
        // The fixture adds no ClickHandler to the images, so a tap relies on one being there once
        // Dish has woken the switcher.
        dish->m_images[dish->CurrentImageIndex()]->GetComponent<Puzzles::ClickHandler>()->OnPointerClick(
            data);
    }
    template <class P>
    P* MakePuzzle(const std::string& target, PuzzleState state) {
        // The object carries the target's name, and the key must be set before the manager is told
        // about the state. PuzzleState::Before makes no call, so the puzzle stays as Build left
        // it.
        auto* go = GameObject::Create(target);
        auto* p = go->AddComponent<P>();
        p->SetKey(Key(target));
        if (state == PuzzleState::Current) manager->CurrentPuzzle(Key(target));
        if (state == PuzzleState::After) manager->PassPuzzle(Key(target));
        return p;
    }
    int Seen(const std::string& line) const {
        // Counts whole-line matches, for checks where one announcement must be told from two; Saw
        // is enough where presence alone matters.
        return static_cast<int>(std::count(bus->seen.begin(), bus->seen.end(), line));
    }
    bool Leaves(PuzzleBase* p) {
        // Gives the request one tick. A request still pending then counts as not leaving, the same
        // as a refusal, and the result is read only once the task has completed.
        auto t = p->ReqeustToBack();
        Tick();
        return t.IsCompleted() && t.GetResult();
    }
};

TEST_F(ClickPuzzlesTest, EachDishWritesItsStagesAndIsClearedByItsLastTap) {
    Build({{"Meal"}});
    Datatable::DatatableManager::I()->Init(true);
    const struct {
        int stages;
        std::vector<std::string> written;  // after each tap
    } cases[] = {
        {1, {"Eaten"}},
        {2, {"Half", "Eaten"}},
        {4, {"Half", "Half2", "", "Eaten"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stages);
        auto* dish = Dish(GameObject::Create("Table"), c.stages);
        int finished = 0;
        // The address of this static identifies the listener, so its value is irrelevant. One
        // address can serve all the dishes because each has its own event.
        static const int kKey = 0;
        dish->onFinishEvent().AddListener(Engine::Callback<>::Make(&kKey, [&finished] { ++finished; }));
        std::vector<std::string> written;
        for (int tap = 0; tap < c.stages; ++tap) {
            // A new log for each tap, so the last value belongs to this tap. The third tap on the
            // four-stage dish yields "", the reading for a tap that leaves no value.
            RowLog rows;
            // Fetched before the tap, because the tap moves CurrentImageIndex on and the picture
            // just eaten could no longer be found through it.
            Engine::Image* shown = dish->m_images[dish->CurrentImageIndex()].get();
            Tap(dish);
            EXPECT_FALSE(shown->gameObject()->activeSelf());
            written.push_back(rows.values.empty() ? "" : rows.values.back());
            // The event must fire on the last tap and no earlier: for four stages the count reads
            // 0, 0, 0, 1.
            EXPECT_EQ(finished, tap + 1 == c.stages ? 1 : 0);
        }
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(dish->IsFinished());
        Engine::World::Get().RunFor(1.1f);  // the shakes end
    }
}

TEST_F(ClickPuzzlesTest, TheMealCompletesOneSecondAfterItsLastDish) {
    Build({{"Meal"}});
    auto* meal = MakePuzzle<PuzzleEatMeal>("Meal", PuzzleState::Current);
    meal->m_anyClickFlag = kFlag;
    auto* sandwich = Dish(meal->gameObject(), 2);
    auto* coffee = Dish(meal->gameObject(), 1, "Puzzle_EatMeal_Coffee");
    // The meal must know its dishes before Init, which reports an error and stops when the list is
    // empty.
    meal->imageSwitchers = {sandwich, coffee};
    meal->Init();
    EXPECT_EQ(Seen("Flag Start " + kFlag), 1) << "cleared at Init";
    meal->gameObject()->SetActive(true);
    meal->OnTransitionStart();
    EXPECT_TRUE(meal->CanBack());
    Tap(sandwich);
    Tap(sandwich);
    EXPECT_EQ(Seen("Flag End " + kFlag), 2) << "set by every tap";
    // Longer than the one-second delay after the last dish, so a meal that finished on its first
    // cleared dish would be caught here.
    Engine::World::Get().RunFor(2);
    EXPECT_TRUE(meal->CanBack()) << "one dish is left";
    Tap(coffee);
    // Back is refused from the last tap itself, not only when the delay has run out.
    EXPECT_FALSE(meal->CanBack());
    // 0.9 s and then 0.2 s more bracket the delay: no line at 0.9 s, the line at 1.1 s. The
    // further 0.6 s leaves time for the puzzle's own end to be announced.
    Engine::World::Get().RunFor(0.9f);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Meal_End"));
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Meal_End"));
    Engine::World::Get().RunFor(0.6f);
    EXPECT_EQ(Seen("Puzzle End Puzzle/T/Meal"), 1);
}

TEST_F(ClickPuzzlesTest, EmptyDishesAndEmptyMealsSayWhatIsMissing) {
    Build({{"Meal"}});
    auto* dish = Dish(GameObject::Create("Table"), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "EatMealImageSwitcher: Images array is empty."));
    // With no stages there is nothing to tap, so no click handler may exist below the dish.
    EXPECT_EQ(dish->GetComponentInChildren<Puzzles::ClickHandler>(), nullptr);
    auto* meal = MakePuzzle<PuzzleEatMeal>("Meal", PuzzleState::Current);
    meal->m_anyClickFlag = kFlag;
    meal->Init();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "EatMealPuzzleHandler: ImageSwitchers list is empty."));
    EXPECT_EQ(Seen("Flag Start " + kFlag), 0) << "it stops before clearing the flag";
}

TEST_F(ClickPuzzlesTest, TheTreasureMapWithholdsBackUntilTappedAndThenCompletesOnBack) {
    Build({{"MapNew"}, {"MapSeen"}, {"MapEarly"}});
    auto* early = MakePuzzle<PuzzleTreasureMap>("MapEarly", PuzzleState::Before);
    // Init is not called on the maps; the transition start alone has to settle whether back is
    // available.
    early->OnTransitionStart();
    EXPECT_FALSE(early->CanBack()) << "before its turn too, back waits for the tap";
    auto* seen = MakePuzzle<PuzzleTreasureMap>("MapSeen", PuzzleState::After);
    seen->OnTransitionStart();
    EXPECT_TRUE(seen->CanBack());
    EXPECT_TRUE(seen->ShowBackBtn());
    EXPECT_TRUE(Leaves(seen)) << "entered solved, back leaves";

    auto* map = MakePuzzle<PuzzleTreasureMap>("MapNew", PuzzleState::Current);
    map->OnTransitionStart();
    EXPECT_FALSE(map->CanBack());
    EXPECT_FALSE(map->ShowBackBtn());
    map->TriggerClick();
    // 1.9 s and then 0.2 s more bracket a two-second wait after the tap, during which back stays
    // withheld.
    Engine::World::Get().RunFor(1.9f);
    EXPECT_FALSE(map->CanBack());
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(map->CanBack());
    EXPECT_TRUE(map->ShowBackBtn());
    EXPECT_FALSE(Leaves(map)) << "back completes instead";
    Engine::World::Get().RunFor(0.6f);
    EXPECT_EQ(Seen("Puzzle End Puzzle/T/MapNew"), 1);
    // A pending line would mean that back was taken as leaving the puzzle unsolved.
    EXPECT_EQ(Seen("Puzzle Pending Puzzle/T/MapNew"), 0);
}

TEST_F(ClickPuzzlesTest, ThePhotoPuzzleCompletesOnItsLastPickup) {
    Build({{"Photo"}});
    auto* photo = MakePuzzle<PuzzlePutDownPhoto>("Photo", PuzzleState::Current);
    auto* listener = photo->gameObject()->AddComponent<ItemPickupListener>();
    auto* first = GameObject::Create("A", photo->transform())->AddComponent<Items::ItemSceneObject>();
    auto* second = GameObject::Create("B", photo->transform())->AddComponent<Items::ItemSceneObject>();
    listener->m_itemsNeedPickup = {first, second};
    photo->Init();
    photo->gameObject()->SetActive(true);
    Tick();
    // The pick-up event is raised directly, so the test needs no storage or pointer input.
    first->OnPickupToStorage.Invoke();
    // The same wait as after the second pick-up, so the missing end line cannot be put down to too
    // short a run.
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Photo"));
    second->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Photo"));
}

}  // namespace
