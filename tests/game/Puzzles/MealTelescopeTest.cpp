// The meal set-up's coffee pour and the telescope's camera mount on top of the staked layout.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Puzzles/Layout/PuzzleSetupMeal.h"
#include "game/Puzzles/Layout/PuzzleSetupMealFillCoffee.h"
#include "game/Puzzles/Layout/PuzzleTelescope.h"
#include "game/Puzzles/Layout/StakedLayoutSlot.h"
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Drops items on targets and places them in slots, then checks the timed steps that follow: the
// cup swap, the camera's fade and the delayed completion. Each test wires slots and listeners by
// hand, makes the puzzle current, calls `Init` and then `Visit`, in that order, before an item is
// moved. Requests to hide or show the item bar are gathered in `bar`, and a delay is pinned down
// by one check shortly before its end and one shortly after.
const std::string kSteelCup = "Item/T/SteelCup";
const std::string kFullCup = "Item/T/FullCup";
const std::string kPlate = "Item/T/Plate";
const std::string kCoffee = "Item/T/Coffee";
const std::string kCamera = "Item/T/Camera";

class MealTelescopeTest : public DragPuzzleRig {
public:
    void OnHide(const Items::RequestHideItemUIEvent&) { bar.push_back("hide"); }
    void OnShow(const Items::RequestShowItemUIEvent&) { bar.push_back("show"); }

protected:
    void SetUp() override {
        BuildCanvas({{"Meal"}, {"Scope"}});
        Utilities::DomainEvents::Register<&MealTelescopeTest::OnHide>(this);
        Utilities::DomainEvents::Register<&MealTelescopeTest::OnShow>(this);
    }
    // The registrations hold this fixture's address, and gtest makes a new fixture for each test,
    // so they have to be removed before it is destroyed.
    void TearDown() override {
        Utilities::DomainEvents::Unregister<&MealTelescopeTest::OnHide>(this);
        Utilities::DomainEvents::Unregister<&MealTelescopeTest::OnShow>(this);
    }
    // A slot expecting `expects`, with one visual per key.
    StakedLayoutSlot* Slot(PuzzleStakedLayout* p, const std::string& expects, std::vector<std::string> keys) {
        Engine::Image* image = UiTest::MakeImage("Slot", p->transform(), {100, 100, 100, 100});
        auto* slot = image->gameObject()->AddComponent<StakedLayoutSlot>();
        slot->CurrectItemKey = expects;
        slot->LayoutInfo = {"Layout/T/Table", "Cup"};
        for (const std::string& key : keys) {
            Engine::Image* look = UiTest::MakeImage(key, image->transform(), {10, 10, 80, 80});
            // Visuals start hidden, so what a slot shows later comes from a placed item or a
            // finished pour.
            look->gameObject()->SetActive(false);
            auto* item = look->gameObject()->AddComponent<StakedLayoutSlotItem>();
            item->ItemKey = key;
            slot->m_slotItems.emplace_back(item);
        }
        // The slot joins the puzzle's list here, which is why the tests call this before `Init`.
        p->m_slots.emplace_back(slot);
        return slot;
    }
    // Gives the first visual with that key, or null when the slot has none.
    static StakedLayoutSlotItem* Look(StakedLayoutSlot* slot, const std::string& key) {
        for (auto& ref : slot->m_slotItems)
            if (ref->ItemKey == key) return ref.get();
        return nullptr;
    }
    static Items::ItemInteractivable* Target(Engine::Transform* parent, const std::string& allows) {
        auto* target = UiTest::MakeImage("Target", parent, {600, 400, 100, 100})
                           ->gameObject()
                           ->AddComponent<Items::ItemInteractivable>();
        target->AllowItems = {allows};
        target->m_interactivable = true;
        return target;
    }

    std::vector<std::string> bar;
};

// The pour ends between 3.4 and 3.6 s after the drop, and completion comes between 4.4 and 4.7 s,
// which fits a pour of 3.5 s and one more second. Back is refused through both stretches, first
// for the pour and then because the meal is solved.
TEST_F(MealTelescopeTest, ThePourSwapsTheCupsAfterItsTimeAndACorrectFullCupCompletesASecondLater) {
    auto* meal = MakePuzzle<PuzzleSetupMeal>("Meal");
    StakedLayoutSlot* slot = Slot(meal, kFullCup, {kSteelCup, kFullCup});
    auto* filler = meal->gameObject()->AddComponent<PuzzleSetupMealFillCoffee>();
    filler->SteelCupItemListener = Target(meal->transform(), kCoffee);
    filler->SteelCupItem = Look(slot, kSteelCup);
    filler->SteelCupFullItem = Look(slot, kFullCup);
    Engine::GameObject* pour = Engine::GameObject::Create("Pour", meal->transform());
    pour->SetActive(false);
    filler->CoffeePerformer = pour->AddComponent<Engine::Animator>();
    filler->Slot = slot;
    meal->m_coffeeFillers.emplace_back(filler);
    meal->m_coffeeFillSFX = "SFX/Pour";
    manager->CurrentPuzzle(Key("Meal"));
    meal->Init();
    Visit(meal);
    // The steel cup is not what the slot expects, so the meal stays unsolved and back is still
    // allowed.
    slot->PlaceItem(kSteelCup, false);
    ASSERT_TRUE(meal->CanBack());

    DropItem(filler->SteelCupItemListener.get(), kCoffee);
    EXPECT_TRUE(pour->activeSelf());
    EXPECT_FALSE(meal->CanBack());
    EXPECT_FALSE(meal->ShowBackBtn());
    EXPECT_EQ(bar, std::vector<std::string>{"hide"});
    Engine::World::Get().RunFor(3.4f);
    EXPECT_EQ(slot->CurrentActivedSlotItem.get(), Look(slot, kSteelCup)) << "still pouring";
    EXPECT_FALSE(meal->CanBack()) << "back is refused meanwhile";
    Engine::World::Get().RunFor(0.2f);
    EXPECT_EQ(slot->CurrentActivedSlotItem.get(), Look(slot, kFullCup));
    EXPECT_TRUE(slot->IsCorrected);
    // The swap is reported as two layout events, the end of the steel cup and the start of the
    // full one, so the table does not keep both.
    EXPECT_TRUE(Saw("Layout End Layout/T/Table,Cup," + kSteelCup));
    EXPECT_TRUE(Saw("Layout Start Layout/T/Table,Cup," + kFullCup));
    EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"}));
    EXPECT_FALSE(meal->CanBack()) << "solved: no back in the last second";
    Engine::World::Get().RunFor(0.8f);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Meal_End")) << "completion waits a second";
    Engine::World::Get().RunFor(0.3f);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Meal_End"));
}

// The pour looks for the steel cup when it ends. An empty slot gets the full cup all the same and
// solves the meal, while a plate stays where it is and the meal remains open. The filler has no
// `CoffeePerformer` here, and the pour runs without one.
TEST_F(MealTelescopeTest, APourOntoASlotWithoutTheEmptyCupWarnsAndStillBringsBackTheBar) {
    struct Case {
        std::string standing;  // what the slot shows when the pour ends; empty for nothing
        bool fullShown;        // and so the meal is solved
    };
    for (const Case& k : {Case{"", true}, Case{kPlate, false}}) {
        auto* meal = MakePuzzle<PuzzleSetupMeal>("Meal");
        StakedLayoutSlot* slot = Slot(meal, kFullCup, {kSteelCup, kFullCup, kPlate});
        auto* filler = meal->gameObject()->AddComponent<PuzzleSetupMealFillCoffee>();
        filler->SteelCupItemListener = Target(meal->transform(), kCoffee);
        filler->SteelCupItem = Look(slot, kSteelCup);
        filler->SteelCupFullItem = Look(slot, kFullCup);
        filler->Slot = slot;
        meal->m_coffeeFillers.emplace_back(filler);
        manager->CurrentPuzzle(Key("Meal"));
        meal->Init();
        Visit(meal);
        if (!k.standing.empty()) slot->PlaceItem(k.standing, false);
        // Cleared after the visit and the placing, so the warning and the bar requests checked
        // below belong to the pour.
        log.Clear();
        bar.clear();
        DropItem(filler->SteelCupItemListener.get(), kCoffee);
        Engine::World::Get().RunFor(3.6f);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "目前Slot無啟動該道具:" + kSteelCup))
            << k.standing;
        EXPECT_EQ(slot->CurrentActivedSlotItem.get() == Look(slot, kFullCup), k.fullShown) << k.standing;
        // Back is the reverse of solved: refused when the full cup stands in the slot, allowed
        // again when the plate does.
        EXPECT_EQ(meal->CanBack(), !k.fullShown) << k.standing;
        EXPECT_EQ(bar, (std::vector<std::string>{"hide", "show"})) << k.standing;
        // The next case builds another meal under the same key, so this one is taken away first.
        Engine::GameObject::Destroy(meal->gameObject());
        Tick();
    }
}

// The camera mount and the slots are separate: mounting sends no bar request and does not complete
// the puzzle, while the plate in the only slot does both, with the completion delayed.
TEST_F(MealTelescopeTest, TheTelescopeMountsOneCameraAndCompletesTwoSecondsAfterTheSlots) {
    auto* scope = MakePuzzle<PuzzleTelescope>("Scope");
    StakedLayoutSlot* slot = Slot(scope, kPlate, {kPlate});
    Engine::Image* camera = UiTest::MakeImage("Camera", scope->transform(), {300, 300, 50, 50});
    camera->gameObject()->SetActive(false);
    scope->m_cameraSlotItem = camera->gameObject();
    scope->m_cameraItemListener = Target(scope->transform(), kCamera);
    scope->m_cameraInteractivedSound = "SFX/Mount";
    std::vector<std::string> sounds;
    // The listener holds `sounds` by reference, so it has to be taken off again before this test
    // returns.
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    manager->CurrentPuzzle(Key("Scope"));
    scope->Init();
    Visit(scope);
    Visit(scope);  // entered twice: the mount's handlers are still held once

    DropItem(scope->m_cameraItemListener.get(), kCamera);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->color().a, 0) << "fading in";
    // Long enough for the fade to finish, with the alpha exactly 1 at its end.
    Engine::World::Get().RunFor(0.6f);
    EXPECT_EQ(camera->color().a, 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX/Mount"), 1);
    DropItem(scope->m_cameraItemListener.get(), kCamera);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX/Mount"), 1) << "a second camera does nothing";
    Vix::VixAudioManager::SetListener(nullptr);

    // The plate is the expected item of the only slot, so this placement solves the layout: back
    // is refused at once, and completion follows between 1.8 and 2.1 s later.
    slot->PlaceItem(kPlate, false);  // a scene call
    EXPECT_EQ(bar, std::vector<std::string>{"hide"});
    EXPECT_FALSE(scope->CanBack());
    Engine::World::Get().RunFor(1.8f);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Scope_End"));
    Engine::World::Get().RunFor(0.3f);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Scope_End"));
}

}  // namespace
