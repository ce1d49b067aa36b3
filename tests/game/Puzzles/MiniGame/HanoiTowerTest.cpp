// The Hanoi tower: its stacking rules as a table, then the puzzle driven by fingers on a canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerController.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerDish.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerModel.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerSlot.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;
using Pos = Tarn::Puzzles::HanoiTowerSlotPos;
using Dish = Tarn::Puzzles::HanoiTowerDishTarget;

namespace {

// Exercises the tower in two stages: a bare model tested through tables, then a controller on a
// canvas driven by simulated touches. The model tests call Build first, then Check or Move, and
// read the stacks back. In the fixture, SetUp wires slots, dishes, sounds and the item but leaves
// Init to Start, so a test can still replace m_gimmick before the layout is read. From there Move
// turns slot and height numbers into a drag, and its outcome is read from the model's stacks, the
// transforms, the log and a datatable row.
HanoiTowerSetting Layout(std::vector<HanoiTowerGroup> groups) {
    HanoiTowerSetting s;
    s.Infos = std::move(groups);
    return s;
}

TEST(HanoiTowerModelTest, DropsFollowTheStackingRules) {
    // Dish_1 is the smallest; Dish_2 and Dish_2b weigh the same (Dish_4 stands in for it).
    const std::map<Dish, int> priorities = {
        {Dish::Dish_1, 1}, {Dish::Dish_2, 2}, {Dish::Dish_4, 2}, {Dish::Dish_3, 3}};
    HanoiTowerModel m;
    std::string error;
    // Each group lists its dishes from the bottom up, so Dish_1 ends on top of Left. Dish_4 stands
    // alone on Right with priority 2, the same as Dish_2, which sets up the equal-weight cases.
    // The ASSERT stops the test here, since the checks below mean nothing without a built model.
    ASSERT_TRUE(m.Build(
        {Pos::Left, Pos::Center, Pos::Right}, priorities,
        {Dish::Dish_1, Dish::Dish_2, Dish::Dish_3, Dish::Dish_4},
        Layout({{Pos::Left, {Dish::Dish_3, Dish::Dish_2, Dish::Dish_1}}, {Pos::Right, {Dish::Dish_4}}}),
        error))
        << error;
    using R = HanoiTowerModel::Refusal;
    struct Case {
        Dish dish;
        Pos from, to;
        R expected;
    };
    // Every row is judged against the starting stacks, because Check moves nothing: Dish_1 is
    // allowed from Left to Center and, in the next row, from Left to Right again.
    const Case cases[] = {
        {Dish::Dish_1, Pos::Left, Pos::Left, R::SameOrNoSlot},     // back on its own slot
        {Dish::Dish_1, Pos::Left, Pos::Unknown, R::SameOrNoSlot},  // outside every slot
        {Dish::Dish_2, Pos::Left, Pos::Center, R::NotTop},         // under Dish_1
        {Dish::Dish_3, Pos::Left, Pos::Center, R::NotTop},
        {Dish::Dish_1, Pos::Left, Pos::Center, R::None},     // onto an empty slot
        {Dish::Dish_1, Pos::Left, Pos::Right, R::None},      // onto a larger dish
        {Dish::Dish_4, Pos::Right, Pos::Left, R::TooLarge},  // equal priority
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.Check(c.dish, c.from, c.to), c.expected)
            << Engine::EnumToString(c.dish) << " " << Engine::EnumToString(c.to);

    // Lifting Dish_1 off Left leaves Dish_3 and Dish_2 there, so Dish_2 becomes a top dish and the
    // two refusals below are about size, not about NotTop.
    EXPECT_TRUE(m.Move(Dish::Dish_1, Pos::Left, Pos::Center));
    EXPECT_TRUE(m.IsTop(Dish::Dish_2));
    EXPECT_FALSE(m.Move(Dish::Dish_2, Pos::Left, Pos::Center)) << "larger onto smaller";
    // Dish_2 and Dish_4 both have priority 2. A dish must be strictly smaller than the one it
    // lands on, so a tie is refused.
    EXPECT_TRUE(m.Move(Dish::Dish_2, Pos::Left, Pos::Right) == false) << "equal onto equal";
    EXPECT_TRUE(m.Move(Dish::Dish_1, Pos::Center, Pos::Left));
    // Two moves were refused in between and Dish_1 came back, so the stack must match the starting
    // layout exactly: a refused Move changes nothing.
    EXPECT_EQ(m.Stack(Pos::Left), (std::vector<Dish>{Dish::Dish_3, Dish::Dish_2, Dish::Dish_1}));
    EXPECT_EQ(m.SlotOf(Dish::Dish_4), Pos::Right);
}

TEST(HanoiTowerModelTest, LayoutsThatCannotBePlayedAreRefused) {
    // Both dishes named in the rows have a priority, so no row can be refused merely for lacking
    // one.
    const std::map<Dish, int> priorities = {{Dish::Dish_1, 1}, {Dish::Dish_2, 2}};
    struct Case {
        const char* name;
        std::vector<Pos> slots;
        std::vector<Dish> dishes;
        HanoiTowerSetting layout;
    };
    // Each row upsets one agreement between the slots, the dishes and the layout. Slots and dishes
    // must be unique, the layout may name only listed ones, and each listed dish must be placed
    // once. In "dish not placed", Dish_1 is listed but only Dish_2 appears in the layout.
    const std::vector<Case> cases = {
        {"slot twice", {Pos::Left, Pos::Left}, {Dish::Dish_1}, Layout({{Pos::Left, {Dish::Dish_1}}})},
        {"dish twice", {Pos::Left}, {Dish::Dish_1, Dish::Dish_1}, Layout({{Pos::Left, {Dish::Dish_1}}})},
        {"layout slot missing", {Pos::Left}, {Dish::Dish_1}, Layout({{Pos::Right, {Dish::Dish_1}}})},
        {"layout dish missing",
         {Pos::Left},
         {Dish::Dish_1},
         Layout({{Pos::Left, {Dish::Dish_1, Dish::Dish_2}}})},
        {"dish placed twice",
         {Pos::Left, Pos::Right},
         {Dish::Dish_1},
         Layout({{Pos::Left, {Dish::Dish_1}}, {Pos::Right, {Dish::Dish_1}}})},
        {"dish not placed", {Pos::Left}, {Dish::Dish_1, Dish::Dish_2}, Layout({{Pos::Left, {Dish::Dish_2}}})},
        {"slot unnamed", {Pos::Unknown}, {}, Layout({})},
    };
    for (const Case& c : cases) {
        // The model and the message are new for each row, so text left by an earlier refusal
        // cannot satisfy the check that an error was written.
        HanoiTowerModel m;
        std::string error;
        EXPECT_FALSE(m.Build(c.slots, priorities, c.dishes, c.layout, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// Three slots of 150 x 200 at x 50, 300 and 550 (y 100); three dishes of 100 x 30 stacked on Left,
// Dish_3 at the bottom, Dish_1 (the smallest) on top; the item hides in front of the Left slot.
class HanoiTowerTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Hanoi"}});
        // The handler is added and initialised by hand because Muted reads its broadcaster. Init
        // takes the input actions, so it has to run before a test asks for the mute state.
        input->m_gamepadHandler = input->gameObject()->AddComponent<Tarn::Inputs::GamepadHandler>();
        input->gamepadHandler()->Init(&input->inputActions());
        p = MakePuzzle<HanoiTowerController>("Hanoi");
        const Pos positions[] = {Pos::Left, Pos::Center, Pos::Right};
        for (int i = 0; i < 3; ++i) {
            auto* slot = UiTest::MakeImage(std::string(Engine::EnumToString(positions[i])), p->transform(),
                                           {50.0f + 250 * i, 100, 150, 200})
                             ->gameObject()
                             ->AddComponent<HanoiTowerSlot>();
            slot->Pos = positions[i];
            p->m_slots.emplace_back(slot);
        }
        // Targets run from the largest dish to the smallest, so Priority = 3 - i gives Dish_3 a 3,
        // Dish_2 a 2 and Dish_1 a 1.
        const Dish targets[] = {Dish::Dish_3, Dish::Dish_2, Dish::Dish_1};
        for (int i = 0; i < 3; ++i) {
            // All three dishes are made at the same spot. The places that At computes hold only
            // once Start has let the controller stack them on Left.
            auto* dish = UiTest::MakeImage(std::string(Engine::EnumToString(targets[i])), p->transform(),
                                           {0, 0, 100, 30})
                             ->gameObject()
                             ->AddComponent<HanoiTowerDish>();
            dish->Target = targets[i];
            dish->Priority = 3 - i;
            // The four sounds have different keys, which lets the sound test tell lifting from
            // putting down and basket from porcelain by counting keys.
            dish->m_pickUpFromBasketSound = "SFX/Basket/Up";
            dish->m_pickUpFromPorcelainSound = "SFX/Porcelain/Up";
            dish->m_putDownFromBasketSound = "SFX/Basket/Down";
            dish->m_putDownFromPorcelainSound = "SFX/Porcelain/Down";
            p->m_dishs.emplace_back(dish);
        }
        p->m_gimmick = Layout({{Pos::Left, {Dish::Dish_3, Dish::Dish_2, Dish::Dish_1}}});
        p->m_rootDragging = UiTest::MakeRect("Dragging", p->transform(), {0, 0, 800, 600})->transform();
        // The item spans x 75 to 175 and y 110 to 170, within the Left slot's 50 to 200 and 100 to
        // 300. Its collider is what ItemReachable reads.
        auto* item = UiTest::MakeImage("Item", p->transform(), {75, 110, 100, 60});
        p->m_itemCollider = item->gameObject()->AddComponent<Engine::BoxCollider2D>();
        target = item->gameObject()->AddComponent<Items::ItemInteractivable>();
        target->AllowItems = {"Item/Hanoi/Lens"};
        p->m_itemInteractivable = target;
        manager->CurrentPuzzle(Key("Hanoi"));
        // The row is set to false here so that a true read later can come only from a move made in
        // the test itself.
        Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Puzzle_hanoiTowerFin, false);
    }
    void Start() {
        p->Init();
        Visit(p);
    }
    // Looks the dish up by Target and gives null when none matches. Callers use the result
    // directly, so they may ask only for dishes that SetUp made.
    HanoiTowerDish* D(Dish d) const {
        for (const auto& ref : p->m_dishs)
            if (ref->Target == d) return ref.get();
        return nullptr;
    }
    // The centre of the n-th dish from the bottom of a slot.
    static Engine::Vector2 At(int slot, int n) { return {100.0f + 250 * slot, 115.0f + 35 * n}; }
    // Gives x 125, 375 or 625 at y 250. That lies inside the slot's y range of 100 to 300 and
    // beyond the topmost dish of a full stack, whose centre is at 185 and whose edge is at 200.
    static Engine::Vector2 SlotCentre(int slot) { return {125.0f + 250 * slot, 250}; }
    // Heights count from 0 at the bottom, so (0, 2) presses Dish_1 at (100, 185) in the starting
    // layout. The drag passes through (400, 450), which is outside every slot, before it reaches
    // its end. Nothing here reports whether a dish was picked up; the caller has to check the
    // outcome.
    void Move(int fromSlot, int fromHeight, Engine::Vector2 to) {
        Drag(At(fromSlot, fromHeight), {{400, 450}, to});
    }
    bool HintRow(const char* row) const { return Datatable::DatatableManager::I()->GetValue(row)->BoolValue; }
    bool Muted() const { return input->gamepadHandler()->inputBroadcaster()->DisableBroadcast; }
    bool ItemReachable() const { return p->m_itemCollider->enabled(); }

    HanoiTowerController* p = nullptr;
    Items::ItemInteractivable* target = nullptr;
};

TEST_F(HanoiTowerTest, OnlyTopDishesReactAndRefusedDropsReturnToTheirStack) {
    Start();
    EXPECT_FALSE(p->IsInert());
    EXPECT_EQ(D(Dish::Dish_1)->transform()->parent(), p->m_slots[0]->transform());
    // The image of a covered dish takes no raycasts, so a press can pick up only the top of a
    // stack. The flag must follow each move, which is checked again once Dish_1 has left.
    EXPECT_TRUE(D(Dish::Dish_1)->GetComponent<Engine::Image>()->raycastTarget());
    EXPECT_FALSE(D(Dish::Dish_2)->GetComponent<Engine::Image>()->raycastTarget());

    // Position and sibling index are taken after Start, when the dish has its place in the stack.
    // A refused drop must restore both, since the drag may change the draw order as well as the
    // place.
    const Engine::Vector3 home = D(Dish::Dish_1)->transform()->position();
    const int sibling = D(Dish::Dish_1)->transform()->GetSiblingIndex();
    Move(0, 2, {700, 500});  // outside every slot
    EXPECT_EQ(D(Dish::Dish_1)->transform()->position(), home);
    EXPECT_EQ(D(Dish::Dish_1)->transform()->GetSiblingIndex(), sibling);
    Move(0, 2, SlotCentre(0));  // back on its own slot
    EXPECT_EQ(D(Dish::Dish_1)->transform()->position(), home);

    Move(0, 1, SlotCentre(1));  // Dish_2 lies under Dish_1: the press finds no dish
    EXPECT_EQ(p->model().Stack(Pos::Left).size(), 3u);
    EXPECT_FALSE(HintRow("Gamepad_Puzzle_hanoiTowerFin")) << "nothing moved yet";

    Move(0, 2, SlotCentre(1));
    EXPECT_EQ(p->model().Stack(Pos::Center), std::vector<Dish>{Dish::Dish_1});
    EXPECT_EQ(D(Dish::Dish_1)->transform()->parent(), p->m_slots[1]->transform());
    EXPECT_TRUE(D(Dish::Dish_2)->GetComponent<Engine::Image>()->raycastTarget()) << "Dish_2 is the top now";
    EXPECT_TRUE(HintRow("Gamepad_Puzzle_hanoiTowerFin")) << "the row named for this puzzle";
    EXPECT_FALSE(HintRow("Gamepad_Puzzle_bbqKey"));
    EXPECT_TRUE(log.Contains("[Hanoi] Dish_1 Left -> Center"));

    // Dish_2 is now the top of Left at height 1, so this press does find it. The refusal comes
    // from the model, priority 2 onto priority 1, and is logged, unlike the earlier press on a
    // covered dish.
    Move(0, 1, SlotCentre(1));  // larger onto smaller
    EXPECT_EQ(p->model().Stack(Pos::Left).size(), 2u);
    EXPECT_TRUE(log.Contains("[Hanoi] Dish_2 refused Left -> Center"));
}

TEST_F(HanoiTowerTest, TheItemIsReachableExactlyWhileLeftIsEmpty) {
    Start();
    EXPECT_FALSE(ItemReachable());
    Move(0, 2, SlotCentre(2));  // 1 -> Right
    Move(0, 1, SlotCentre(1));  // 2 -> Center
    // Dish_1 lies alone on Right, hence height 0, and goes onto Dish_2. This frees Right for
    // Dish_3, which could not be put on a smaller dish.
    Move(2, 0, SlotCentre(1));  // 1 -> Center
    EXPECT_FALSE(ItemReachable());
    Move(0, 0, SlotCentre(2));  // 3 -> Right: Left is empty
    EXPECT_TRUE(ItemReachable());
    // Center holds Dish_2 with Dish_1 above it, so height 1 picks Dish_1. Even the smallest dish
    // on Left closes the item off again.
    Move(1, 1, SlotCentre(0));  // 1 back onto Left
    EXPECT_FALSE(ItemReachable());
    Move(0, 0, SlotCentre(2));  // 1 -> Right
    EXPECT_TRUE(ItemReachable());

    // The dropped key is the one listed in AllowItems. The puzzle's end is looked for only after a
    // second of world time has run.
    DropItem(target, "Item/Hanoi/Lens");
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Hanoi"));
}

TEST_F(HanoiTowerTest, BasketAndPorcelainSounds) {
    Start();
    std::vector<std::string> sounds;
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    // The surface decides the sound: a dish underneath gives porcelain, the bare slot gives
    // basket. This drag gives Porcelain/Up and Basket/Down, the next one Basket/Up and
    // Porcelain/Down, so each key is expected exactly once.
    Move(0, 2, SlotCentre(1));  // off a dish, onto an empty slot
    Move(1, 0, SlotCentre(0));  // alone on its slot, onto a dish
    // The listener captures the local vector by reference, so it must be removed before the test
    // returns.
    Vix::VixAudioManager::SetListener(nullptr);
    auto has = [&](const char* key) { return std::count(sounds.begin(), sounds.end(), key); };
    EXPECT_EQ(has("SFX/Porcelain/Up"), 1);
    EXPECT_EQ(has("SFX/Basket/Down"), 1);
    EXPECT_EQ(has("SFX/Basket/Up"), 1);
    EXPECT_EQ(has("SFX/Porcelain/Down"), 1);
}

TEST_F(HanoiTowerTest, ASecondFingerRefusesTheDrag) {
    Start();
    // The extra finger rests at (700, 550), outside the slots, and is down before the drag begins.
    // The drag must then neither move a dish nor leave the gamepad muted.
    Engine::Input::BeginTouch(1, {700, 550});
    UiTest::Frames(1);
    Drag(At(0, 2), {{400, 450}, SlotCentre(1)});
    Engine::Input::EndTouch(1, {700, 550});
    UiTest::Frames(1);
    EXPECT_EQ(p->model().Stack(Pos::Left).size(), 3u);
    EXPECT_FALSE(Muted());
}

TEST_F(HanoiTowerTest, TheGamepadIsMutedOnlyWhileADishIsHeld) {
    Start();
    using Leave = std::function<void()>;
    // Three ways to leave the puzzle in the middle of a drag. Each must put the dish back and
    // unmute, as no drop will come to do it.
    const std::vector<std::pair<const char*, Leave>> ways = {
        {"pend", [this] { p->OnPend(); }},
        {"back", [this] { p->OnBackStart().Forget(); }},
        {"exit", [this] { p->gameObject()->SetActive(false); }},
    };
    for (const auto& [name, leave] : ways) {
        // The "exit" way switches the object off, so each round makes sure that it is active
        // before touching it.
        p->gameObject()->SetActive(true);
        Engine::Input::BeginTouch(0, At(0, 2));
        UiTest::Frames(1);
        Engine::Input::MoveTouch(0, {400, 450});
        UiTest::Frames(1);
        ASSERT_TRUE(Muted()) << name;
        // Leaving happens while the finger is still down. The release further below arrives
        // afterwards and must not move the dish that has already gone home.
        leave();
        EXPECT_FALSE(Muted()) << name;
        EXPECT_EQ(D(Dish::Dish_1)->transform()->parent(), p->m_slots[0]->transform())
            << name << ": back on Left";
        Engine::Input::EndTouch(0, {400, 450});
        UiTest::Frames(1);
        EXPECT_EQ(p->model().Stack(Pos::Left).size(), 3u) << name;
    }
    // "exit" was the last way tried, so the object is inactive here and has to be switched on
    // before an ordinary drag.
    p->gameObject()->SetActive(true);
    Move(0, 2, SlotCentre(1));
    EXPECT_FALSE(Muted()) << "a drop unmutes";
}

TEST_F(HanoiTowerTest, AnUnplayableLayoutLeavesThePuzzleInert) {
    // The layout is replaced before Start because Init is what reads it. Dish_2 exists as an
    // object but has no place, so the model refuses and the controller logs the reason.
    p->m_gimmick = Layout({{Pos::Left, {Dish::Dish_3, Dish::Dish_1}}});  // Dish_2 placed nowhere
    Start();
    EXPECT_TRUE(p->IsInert());
    EXPECT_TRUE(log.Contains("[Hanoi] Puzzle/T/Hanoi refused: the layout does not place dish Dish_2"));
    Move(0, 1, SlotCentre(1));
    EXPECT_FALSE(HintRow("Gamepad_Puzzle_hanoiTowerFin"));
}

}  // namespace
