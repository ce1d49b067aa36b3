// Layout puzzles: objects dragged between free positions, items dropped on objects, and the pass
// check over target groups and unlock objects.
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Layout/LayoutSetting.h"
#include "game/Puzzles/Layout/LayoutObject.h"
#include "game/Puzzles/Layout/LayoutPosition.h"
#include "game/Puzzles/Layout/PuzzleLayoutInteraction.h"
#include "game/Puzzles/PuzzleContentException.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Builds a shelf with three places and checks that objects, positions and the puzzle keep in step.
// A dropped object either moves to a free position or returns to its own; the positions record
// which item key they hold and whether it is right there, and each placement shows up in
// `layouts`. The puzzle weighs those records together with the unlock objects to decide whether it
// has passed, and then shuts the positions. SetUp makes the puzzle Current and runs Init; tests
// call Visit, directly or through AddCoinDial, before dragging.
const std::string kCup = "Item/T/Cup";
const std::string kVase = "Item/T/Vase";
const std::string kKey = "Item/T/Key";
const std::string kLayout = "Layout/T/Shelf";

Layout::LayoutPos Pos(const std::string& key, std::vector<Layout::LayoutPosItem> items) {
    Layout::LayoutPos pos;
    pos.PosKey = key;
    pos.Items = std::move(items);
    return pos;
}

// Three positions in a row: A (group Left) holds the cup, B (Left) is free, C (Right) holds the
// vase. The cup is right on B only; the vase is wrong on C, the key it can become is right.
class LayoutPuzzleTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Shelf"}});
        // The group "T" and the info "Shelf" together give kLayout; a position finds its row in
        // this table by that key and its PosKey.
        auto table = std::make_shared<Layout::LayoutSetting>();
        Layout::LayoutGroup group;
        group.Group = "T";
        Layout::LayoutInfo shelf("Shelf");
        shelf.Positions = {Pos("A", {{kCup, false}}), Pos("B", {{kCup, true}}),
                           Pos("C", {{kVase, false}, {kKey, true}})};
        group.Infos.push_back(shelf);
        table->AddGroup(group);
        table->SyncData();
        branch->Layout = table;

        p = MakePuzzle<PuzzleLayoutInteraction>("Shelf");
        // Positions come before the objects, which are created as their children. Init comes last,
        // when the table, the positions and the objects are all in place.
        a = Position("A", "Left", 100);
        b = Position("B", "Left", 300);
        c = Position("C", "Right", 500);
        cup = Object(a, kCup);
        vase = Object(c, kVase);
        vase->m_afterSprite = afterSprite;
        vase->ItemInteractivedFlag = "Flag/T/VaseKey";
        manager->CurrentPuzzle(Key("Shelf"));
        p->Init();
    }
    LayoutPosition* Position(const std::string& key, const std::string& group, float x) {
        Engine::Image* image = UiTest::MakeImage("Pos" + key, p->transform(), {x, 100, 100, 100});
        // A position takes drops through this collider, so the tests read its enabled state to see
        // whether the place is open.
        image->gameObject()->AddComponent<Engine::BoxCollider2D>();
        auto* position = image->gameObject()->AddComponent<LayoutPosition>();
        position->Info.LayoutKey = kLayout;
        position->Info.PosKey = key;
        position->Info.Target = group;
        return position;
    }
    LayoutObject* Object(LayoutPosition* at, const std::string& itemKey) {
        // The rectangle is relative to the position: on A at x = 100 the cup covers 110 to 190, so
        // a finger at (150, 150) grabs it.
        Engine::Image* image = UiTest::MakeImage(itemKey, at->transform(), {10, 10, 80, 80});
        auto* target = image->gameObject()->AddComponent<Items::ItemInteractivableBasic>();
        auto* object = image->gameObject()->AddComponent<LayoutObject>();
        object->ItemKey = itemKey;
        object->m_itemIteractivable = target;
        return object;
    }
    static bool ColliderOn(LayoutPosition* position) {
        return position->GetComponent<Engine::BoxCollider2D>()->enabled();
    }
    Items::IItemInteractivable* TargetOf(LayoutObject* object) {
        return object->GetComponent<Items::ItemInteractivableBasic>();
    }
    // The puzzle's item side: a dial that takes the coin and unlocks its object; then the visit.
    Items::ItemInteractivable* AddCoinDial() {
        auto* dial = UiTest::MakeImage("Dial", p->transform(), {600, 400, 100, 100})
                         ->gameObject()
                         ->AddComponent<Items::ItemInteractivable>();
        dial->AllowItems = {"Item/T/Coin"};
        p->m_itemInteractivable = dial;
        PuzzleMultiItemInteraction::UnlockData unlock;
        unlock.ItemKey = "Item/T/Coin";
        unlock.UnlockObj = Engine::GameObject::Create("Coin", p->transform());
        p->m_unlockList.push_back(unlock);
        // SetUp has already run Init without the dial and the unlock entry, so it runs again once
        // they are there.
        p->Init();
        Visit(p);
        return dial;
    }

    PuzzleLayoutInteraction* p = nullptr;
    LayoutPosition *a = nullptr, *b = nullptr, *c = nullptr;
    LayoutObject *cup = nullptr, *vase = nullptr;
    std::shared_ptr<Engine::Sprite> afterSprite = MakeSprite();
};

TEST_F(LayoutPuzzleTest, AnObjectMovesOnlyToAFreePositionAndSnapsBackOtherwise) {
    Visit(p);
    EXPECT_TRUE(layouts.empty()) << "entering places nothing";
    EXPECT_FALSE(ColliderOn(a) && ColliderOn(c)) << "held positions";

    // The finger is moved step by step instead of with Drag, so that the lock can be read while
    // the object is in the air.
    Engine::Input::BeginTouch(0, {150, 150});
    UiTest::Frames(1);
    Engine::Input::MoveTouch(0, {350, 150});
    UiTest::Frames(1);
    EXPECT_TRUE(Locked(cup->inputLocker().Lock())) << "everything locked mid-drag";
    Engine::Input::EndTouch(0, {350, 150});
    UiTest::Frames(1);
    EXPECT_FALSE(Locked(cup->inputLocker().Lock()));
    EXPECT_EQ(layouts, std::vector<std::string>{kLayout + " B"});
    EXPECT_EQ(cup->transform()->parent(), b->transform());
    EXPECT_EQ(b->Info.CurrentPosItemKey, kCup);
    EXPECT_TRUE(a->Info.CurrentPosItemKey.empty());
    EXPECT_TRUE(ColliderOn(a));
    EXPECT_FALSE(ColliderOn(b));

    // Onto the vase's position, then onto nothing: back to B each time, announced again.
    for (Engine::Vector2 drop : {Engine::Vector2{550, 150}, Engine::Vector2{700, 500}}) {
        // (550, 150) is on C, which the vase holds; (700, 500) is on no position. A refused drop
        // places the cup on B again, so the emptied list gets a record for B though the cup has
        // not changed places.
        layouts.clear();
        Drag({350, 150}, {drop});
        EXPECT_EQ(layouts, std::vector<std::string>{kLayout + " B"}) << drop.x;
        EXPECT_EQ(cup->transform()->parent(), b->transform());
        EXPECT_EQ(cup->transform()->position(), b->transform()->position()) << "snapped into place";
    }
    EXPECT_EQ(c->layoutObject(), vase);

    // A puzzle shut mid-drag still lets go of the lock.
    Engine::Input::BeginTouch(0, {350, 150});
    UiTest::Frames(1);
    Engine::Input::MoveTouch(0, {150, 150});
    UiTest::Frames(1);
    // The finger is still down and over A, which is free: without the shut, lifting it would place
    // the cup there.
    p->PuzzleComplete();
    Engine::Input::EndTouch(0, {150, 150});
    UiTest::Frames(1);
    EXPECT_FALSE(Locked(cup->inputLocker().Lock()));
    EXPECT_EQ(cup->transform()->parent(), b->transform()) << "no placement once shut";
}

TEST_F(LayoutPuzzleTest, ItPassesWhenEveryGroupHoldsACorrectObjectAndEveryUnlockShows) {
    Items::ItemInteractivable* dial = AddCoinDial();

    DropItem(dial, "Item/T/Coin");
    // The coin settles only the unlock half of the pass; the other half needs a right object in
    // both Left and Right.
    EXPECT_FALSE(p->IsPassPuzzleCondition()) << "the layout is still wrong";

    DropItem(TargetOf(vase), kKey);  // the vase was never moved: its position still learns the key
    EXPECT_EQ(vase->ItemKey, kKey);
    EXPECT_EQ(vase->GetComponent<Engine::Image>()->sprite(), afterSprite);
    EXPECT_TRUE(Saw("Flag End Flag/T/VaseKey"));
    EXPECT_EQ(c->Info.CurrentPosItemKey, kKey);
    EXPECT_TRUE(c->Info.IsCorrect);
    EXPECT_FALSE(p->IsLayoutAllCorrect()) << "the cup on A is not right";

    // A group needs one right object, not one for each position: A ends up empty and not correct,
    // and Left still passes through B.
    Drag({150, 150}, {{350, 150}});  // B alone makes the Left group right
    EXPECT_TRUE(b->Info.IsCorrect);
    EXPECT_FALSE(a->Info.IsCorrect);
    // A is empty and would otherwise take drops; its collider being off shows that a pass shuts
    // free positions too.
    for (LayoutPosition* position : {a, b, c}) EXPECT_FALSE(ColliderOn(position)) << position->Info.PosKey;
    EXPECT_FALSE(cup->Draggable());
    EXPECT_FALSE(vase->Draggable());
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Shelf_End"));
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Shelf"));
    layouts.clear();
    Drag({350, 150}, {{150, 150}});
    EXPECT_TRUE(layouts.empty()) << "shut positions stay as they are";
}

// The pass can come from the item-interaction side last (the coin after the layout is right):
// the positions close then as they do when a placement passes it.
TEST_F(LayoutPuzzleTest, APassByTheLastItemClosesThePositions) {
    Items::ItemInteractivable* dial = AddCoinDial();
    DropItem(TargetOf(vase), kKey);
    Drag({150, 150}, {{350, 150}});
    ASSERT_TRUE(p->IsLayoutAllCorrect());
    // The layout is right but the coin is missing, so A must still be open here; otherwise the
    // closing checked below could not be put down to the coin.
    ASSERT_TRUE(ColliderOn(a)) << "the cup's old place is free";

    DropItem(dial, "Item/T/Coin");
    for (LayoutPosition* position : {a, b, c}) EXPECT_FALSE(ColliderOn(position)) << position->Info.PosKey;
    EXPECT_FALSE(cup->Draggable());
    EXPECT_FALSE(vase->Draggable());
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Shelf"));
    layouts.clear();
    Drag({350, 150}, {{150, 150}});
    EXPECT_TRUE(layouts.empty()) << "shut positions stay as they are";
}

TEST_F(LayoutPuzzleTest, LeavingUnsolvedSnapsTheObjectsIntoTheirPositions) {
    Visit(p);
    // The cup is still A's child. (420, 260) lies over no position and is nearer to B and C than
    // to A, so the cup must go back to its holder and not to the nearest place.
    cup->transform()->SetPosition({420, 260, 0});  // left mid-way, as a drag cut short leaves it
    p->OnPend();
    EXPECT_EQ(cup->transform()->position(), a->transform()->position());
    EXPECT_EQ(cup->transform()->parent(), a->transform());
}

TEST_F(LayoutPuzzleTest, APositionTheLayoutTableDoesNotKnowIsAContentError) {
    struct Case {
        std::string layoutKey, posKey;
    };
    // Each case breaks one half of the lookup: an unknown layout with a good position key, then
    // the known layout with an unknown position.
    for (const Case& k : {Case{"Layout/T/Nowhere", "A"}, Case{kLayout, "Z"}}) {
        b->Info.LayoutKey = k.layoutKey;
        b->Info.PosKey = k.posKey;
        // The visit is walked by hand to pin the throw to the state events, not to the activation
        // or the start of the transition.
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        EXPECT_THROW(p->RaisePuzzleStateEvents(), PuzzleContentException) << k.layoutKey << " " << k.posKey;
    }
}

TEST_F(LayoutPuzzleTest, OutsideItsTurnThePositionsAreInert) {
    // Solved stands for After, unsolved for Before. This order leaves the row at Before for the
    // steps after the loop, where the same puzzle instance becomes Current and must open its
    // positions again.
    for (bool solved : {true, false}) {
        manager->Init(true);  // every row back to Before
        if (solved) manager->PassPuzzle(Key("Shelf"));
        p->Init();  // as a fresh load
        Visit(p);
        EXPECT_FALSE(ColliderOn(b)) << solved;
        EXPECT_FALSE(cup->Draggable()) << solved;
        Drag({150, 150}, {{350, 150}});
        EXPECT_EQ(cup->transform()->parent(), a->transform()) << solved;
        EXPECT_TRUE(layouts.empty()) << solved;
    }

    manager->CurrentPuzzle(Key("Shelf"));
    Visit(p);
    EXPECT_TRUE(ColliderOn(b)) << "a free position takes drops again";
    EXPECT_FALSE(ColliderOn(a));
    Drag({150, 150}, {{350, 150}});
    EXPECT_EQ(cup->transform()->parent(), b->transform());
}

}  // namespace
