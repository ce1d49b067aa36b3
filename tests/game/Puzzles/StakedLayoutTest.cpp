// Staked layout puzzles: slots that show one visual of the item standing in them, items from the
// backpack or from another slot, the flow's layout messages and the pass check.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Puzzles/Layout/PuzzleStakedLayout.h"
#include "game/Puzzles/Layout/StakedLayoutSlot.h"
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;

namespace {

const std::string kCup = "Item/T/Cup";
const std::string kPlate = "Item/T/Plate";

// Three slots in a row, each with a cup and a plate visual and a drop target for both (and for
// a fork, which no slot can show): S1 at x 100 expects nothing and mirrors layout position P1,
// S2 at 300 expects the cup (P2), S3 at 500 expects the plate and mirrors nothing.
class StakedLayoutTest : public DragPuzzleRig {
protected:
    // Leaves Init and Visit to Start, so that a test can still change the slots, such as
    // LockWhenCorrected or DisableDetectAtInit, before the puzzle is initialised.
    void SetUp() override {
        BuildCanvas({{"Table"}});
        p = MakePuzzle<PuzzleStakedLayout>("Table");
        Engine::GameObject* layer = UiTest::MakeRect("DragLayer", p->transform(), {0, 0, 800, 600});
        dragImage = UiTest::MakeImage("DragImage", layer->transform(), {0, 0, 60, 60});
        dragImage->SetSprite(MakeSprite());
        dragImage->gameObject()->SetActive(false);
        s1 = Slot("S1", 100, "", "P1");
        s2 = Slot("S2", 300, kCup, "P2");
        s3 = Slot("S3", 500, kPlate, "");
        manager->CurrentPuzzle(Key("Table"));
    }
    StakedLayoutSlot* Slot(const std::string& name, float x, const std::string& expects,
                           const std::string& pos) {
        Engine::Image* image = UiTest::MakeImage(name, p->transform(), {x, 100, 100, 100});
        image->gameObject()->AddComponent<Engine::BoxCollider2D>();
        auto* target = image->gameObject()->AddComponent<Items::ItemInteractivable>();
        // The fork is allowed here although no visual exists for it, so a drop gets past the
        // target's list and the slot itself has to refuse it.
        target->AllowItems = {kCup, kPlate, "Item/T/Fork"};
        auto* slot = image->gameObject()->AddComponent<StakedLayoutSlot>();
        slot->CurrectItemKey = expects;
        if (!pos.empty()) slot->LayoutInfo = {"Layout/T/Table", pos};
        slot->m_itemInteractivable = target;
        for (const std::string& key : {kCup, kPlate}) {
            Engine::Image* look = UiTest::MakeImage(name + key, image->transform(), {10, 10, 80, 80});
            look->SetSprite(MakeSprite());
            look->gameObject()->SetActive(false);
            auto* item = look->gameObject()->AddComponent<StakedLayoutSlotItem>();
            item->ItemKey = key;
            item->m_dragObj = dragImage;
            slot->m_slotItems.emplace_back(item);
        }
        p->m_slots.emplace_back(slot);
        return slot;
    }
    void Start() {
        p->Init();
        Visit(p);
    }
    static StakedLayoutSlotItem* Shown(StakedLayoutSlot* slot) { return slot->CurrentActivedSlotItem.get(); }
    static StakedLayoutSlotItem* Look(StakedLayoutSlot* slot, const std::string& key) {
        for (auto& ref : slot->m_slotItems)
            if (ref->ItemKey == key) return ref.get();
        return nullptr;
    }
    static Engine::Vector2 Centre(StakedLayoutSlot* slot) {
        return {slot->transform()->position().x + 50, slot->transform()->position().y + 50};
    }
    long IndexOf(const std::string& message) const {
        auto it = std::find(bus->seen.begin(), bus->seen.end(), message);
        return it == bus->seen.end() ? -1 : it - bus->seen.begin();
    }
    static bool Detecting(StakedLayoutSlot* slot) {
        return slot->GetComponent<Engine::BoxCollider2D>()->enabled();
    }

    PuzzleStakedLayout* p = nullptr;
    Engine::Image* dragImage = nullptr;
    StakedLayoutSlot *s1 = nullptr, *s2 = nullptr, *s3 = nullptr;
};

// The keys that left the backpack, as the bar hears of them.
struct Removed {
    // Registers itself for as long as it lives. The registration uses this object's address, so
    // the object must stay where it is, and the destructor unregisters before the members, the
    // lifetime among them, are destroyed.
    std::vector<std::string> keys;
    void On(const Items::RemoveItemEvent& e) { keys.push_back(e.ItemKey); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    Engine::Lifetime life;
    Removed() { Utilities::DomainEvents::Register<&Removed::On>(this); }
    ~Removed() { Utilities::DomainEvents::Unregister<&Removed::On>(this); }
};

// A backpack item leaves the bag only for a slot that shows it: one without a visual for it, an
// occupied one, or a table that has started to leave keeps it in the bag.
TEST_F(StakedLayoutTest, ABackpackItemLeavesTheBagOnlyForASlotThatShowsIt) {
    Start();
    Removed removed;
    // S2 is empty here, so the missing visual alone causes the refusal. The order matters: once
    // the cup is in, the plate meets an occupied slot even though a visual for it exists.
    DropItem(s2->m_itemInteractivable.get(), "Item/T/Fork");
    EXPECT_TRUE(removed.keys.empty()) << "no visual for it";
    DropItem(s2->m_itemInteractivable.get(), kCup);
    EXPECT_EQ(removed.keys, std::vector<std::string>{kCup});
    DropItem(s2->m_itemInteractivable.get(), kPlate);
    EXPECT_EQ(removed.keys, std::vector<std::string>{kCup}) << "occupied";

    // No frame runs between this call and the check, so the targets must go off in the part of the
    // back routine that runs at once. S1 is empty and can show a plate, which leaves the departure
    // as the one reason for keeping the plate in the bag.
    p->OnBackStart().Forget();
    EXPECT_FALSE(s1->m_itemInteractivable->Interactivable()) << "off in the frame the back starts";
    DropItem(s1->m_itemInteractivable.get(), kPlate);
    EXPECT_EQ(Shown(s1), nullptr);
    EXPECT_EQ(removed.keys, std::vector<std::string>{kCup});
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Table"));
    Visit(p);
    EXPECT_TRUE(s1->m_itemInteractivable->Interactivable()) << "on again when entered";
}

TEST_F(StakedLayoutTest, MovingTheCorrectItemAwayEndsTheOldSlotBeforeTheNewSlotStarts) {
    Start();
    DropItem(s2->m_itemInteractivable.get(), kCup);
    EXPECT_EQ(Shown(s2), Look(s2, kCup));
    EXPECT_TRUE(Look(s2, kCup)->gameObject()->activeSelf());
    EXPECT_TRUE(s2->IsCorrected);
    EXPECT_FALSE(Detecting(s2)) << "an occupied slot stops detecting";
    EXPECT_TRUE(Saw("Layout Start Layout/T/Table,P2," + kCup));

    StakedLayoutSlotItem* cup = Look(s2, kCup);
    // Driven touch by touch rather than through Drag, to look at the state in the middle. The stop
    // at (250, 150) lies between S1, ending at x 200, and S2, starting at x 300.
    Engine::Input::BeginTouch(0, Centre(s2));
    UiTest::Frames(1);
    Engine::Input::MoveTouch(0, {250, 150});
    UiTest::Frames(1);
    EXPECT_TRUE(Locked(cup->inputLocker().Lock()));
    EXPECT_EQ(cup->transform()->parent(), dragImage->transform()->parent()) << "carried on the drag layer";
    EXPECT_EQ(cup->GetComponent<Engine::Image>()->sprite(), dragImage->sprite());
    // S2 stopped detecting while it was occupied, yet during a drag it has to be hit as well, so
    // that a drop on it can be recognised and refused.
    EXPECT_TRUE(Detecting(s2)) << "every slot can be hit during a drag";
    Engine::Input::MoveTouch(0, Centre(s1));
    UiTest::Frames(1);
    Engine::Input::EndTouch(0, Centre(s1));
    UiTest::Frames(1);

    EXPECT_FALSE(Locked(cup->inputLocker().Lock()));
    EXPECT_FALSE(s2->IsCorrected);
    EXPECT_EQ(Shown(s2), nullptr);
    EXPECT_FALSE(cup->gameObject()->activeSelf());
    // Slots do not exchange objects. S1 shows its own cup visual, while the one that was carried
    // returns to S2 hidden, where it is at hand when S2 gets a cup again.
    EXPECT_EQ(cup->transform()->parent(), s2->transform()) << "the visual itself goes home, hidden";
    EXPECT_EQ(Shown(s1), Look(s1, kCup));
    const long end = IndexOf("Layout End Layout/T/Table,P2," + kCup);
    const long start = IndexOf("Layout Start Layout/T/Table,P1," + kCup);
    // IndexOf gives -1 for a missing message, and -1 would pass as earlier than start, so the end
    // message has to be proved present first. A missing start needs no such check, as it would
    // make the comparison fail.
    ASSERT_GE(end, 0);
    EXPECT_LT(end, start);
}

TEST_F(StakedLayoutTest, AnOccupiedSlotOrOneWithoutAVisualForTheItemChangesNothing) {
    Start();
    s1->HandleItemInteractived(kCup, false, false);
    s2->HandleItemInteractived(kPlate, false, false);
    StakedLayoutSlotItem* cup = Look(s1, kCup);
    const Engine::Vector3 home = cup->transform()->localPosition();
    const auto sprite = cup->GetComponent<Engine::Image>()->sprite();
    // Dropping on S2 meets the plate, and dropping on S1 meets the slot the cup came from, which
    // counts as occupied as well. Both must restore parent, place and sprite and send no layout
    // message, neither an end nor a start. The records are emptied each round so that one round
    // cannot answer for the other.
    for (StakedLayoutSlot* onto : {s2, s1}) {  // another's item, then its own
        log.Clear();
        bus->seen.clear();
        Drag(Centre(s1), {{200, 300}, Centre(onto)});
        EXPECT_TRUE(log.Contains("Slot已有道具")) << onto->gameObject()->name();
        EXPECT_EQ(Shown(s1), cup);
        EXPECT_EQ(cup->transform()->parent(), s1->transform());
        EXPECT_EQ(cup->transform()->localPosition(), home);
        EXPECT_EQ(cup->GetComponent<Engine::Image>()->sprite(), sprite);
        EXPECT_TRUE(bus->seen.empty());
    }
    log.Clear();
    DropItem(s3->m_itemInteractivable.get(), "Item/T/Fork");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "找不到互動道具的Slot, 請檢查Slot設置是否有該道具Item/T/Fork"));
    EXPECT_EQ(Shown(s3), nullptr);
    log.Clear();
    s3->PickUp(kPlate);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "目前Slot無啟動該道具:" + kPlate));
}

TEST_F(StakedLayoutTest, ALockedCorrectSlotKeepsItsItem) {
    s2->LockWhenCorrected = true;
    Start();
    DropItem(s2->m_itemInteractivable.get(), kCup);
    ASSERT_TRUE(s2->IsCorrected);
    EXPECT_FALSE(Look(s2, kCup)->Draggable());
    s1->HandleItemInteractived(kPlate, false, false);
    Engine::Input::BeginTouch(0, Centre(s1));
    UiTest::Frames(1);
    // (250, 300) is below the slots, which end at y 200, so the plate is released over nothing.
    // The drag itself is the point: it leaves detection on for the empty S3 but not for the locked
    // S2.
    Engine::Input::MoveTouch(0, {250, 300});
    UiTest::Frames(1);
    EXPECT_FALSE(Detecting(s2)) << "a drag does not wake a locked slot";
    EXPECT_TRUE(Detecting(s3));
    Engine::Input::EndTouch(0, {250, 300});
    UiTest::Frames(1);
    Drag(Centre(s2), {{450, 300}, Centre(s3)});
    EXPECT_EQ(Shown(s2), Look(s2, kCup)) << "the cup cannot be dragged away";
    EXPECT_EQ(Shown(s3), nullptr);
}

TEST_F(StakedLayoutTest, ASecondFingerCannotStartADrag) {
    Start();
    s1->HandleItemInteractived(kCup, false, false);
    StakedLayoutSlotItem* cup = Look(s1, kCup);
    // The first finger rests on an empty spot and is still down while finger 1 goes through a full
    // drag. The same path by one finger succeeds at the end, so the path is not what stopped it.
    Engine::Input::BeginTouch(0, {700, 500});
    UiTest::Frames(1);
    Drag(Centre(s1), {{200, 300}, Centre(s3)}, 1);
    Engine::Input::EndTouch(0);
    UiTest::Frames(1);
    EXPECT_FALSE(Locked(cup->inputLocker().Lock()));
    EXPECT_EQ(Shown(s1), cup);
    EXPECT_EQ(cup->transform()->parent(), s1->transform());
    EXPECT_EQ(Shown(s3), nullptr);
    Drag(Centre(s1), {{200, 300}, Centre(s3)});
    EXPECT_EQ(Shown(s3), Look(s3, kCup)) << "one finger alone moves it";
}

TEST_F(StakedLayoutTest, ThePassCheckRunsWhenASlotBecomesCorrect) {
    Start();
    // The plate makes S3 correct and the cup goes to S1, which expects nothing, so S2 is still
    // empty and nothing may end. Moving the cup to S2 makes the last expecting slot correct. S1 is
    // empty by then and does not hold the puzzle up.
    DropItem(s3->m_itemInteractivable.get(), kPlate);
    DropItem(s1->m_itemInteractivable.get(), kCup);
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Table_End")) << "the cup stands in the wrong slot";
    Drag(Centre(s1), {{200, 300}, Centre(s2)});
    EXPECT_TRUE(s2->IsCorrected);
    EXPECT_FALSE(Look(s2, kCup)->Draggable()) << "the slots are done";
    EXPECT_FALSE(s2->m_itemInteractivable->Interactivable());
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Table_End"));
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Table"));
}

}  // namespace

namespace {

TEST_F(StakedLayoutTest, ACorrectSlotWakesTheNextAndAFadingSlotFadesItsVisualIn) {
    // These settings come before Start because DisableDetectAtInit takes effect at Init. S3 begins
    // both inactive and not detecting; the cup in S2 then activates it through EnableNextSlot.
    s2->EnableNextSlot = s3;
    s2->m_fadeIn = true;
    s3->DisableDetectAtInit = true;
    s3->gameObject()->SetActive(false);
    Start();
    EXPECT_FALSE(Detecting(s3)) << "detection starts off";
    DropItem(s2->m_itemInteractivable.get(), kCup);
    EXPECT_TRUE(s3->gameObject()->activeSelf());
    Engine::Image* look = Look(s2, kCup)->GetComponent<Engine::Image>();
    // Right after the drop the visual is fully transparent; 0.6 seconds later its alpha must be
    // exactly 1, so the fade has to finish on its end value and not near it.
    EXPECT_EQ(look->color().a, 0);
    Engine::World::Get().RunFor(0.6f);
    EXPECT_EQ(look->color().a, 1);
}

}  // namespace
