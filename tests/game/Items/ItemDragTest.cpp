/*
 * Plays a held item's icon through real touch input on a canvas and records what the icon, the
 * drop targets and the event listeners report. Touches move frame by frame, the icon raises hover,
 * drop and end events on the way, and the order of the recorded strings is the main thing
 * compared. Whether the item was consumed is read separately from the repository. Later tests call
 * the edge detector and the chip picture lookup directly, without a drag, and the last one watches
 * a sprite's material while the icon hovers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemDragEdgeDetector.h"
#include "game/Items/ItemGlowEffect.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Items/ItemInteractivableWithNP.h"
#include "game/Items/ItemInteractiveEvent.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Items::ItemObject;

namespace {

const std::string kKey = "Item/Ch1/Key";

// The demo's key held, its icon at (100, 100) 80 x 80 on a screen-space canvas, and drop targets
// placed by the test. Everything the icon and the targets report goes to `seen`.
class ItemDragTest : public ::testing::Test {
public:
    void OnSlotClicked(const Items::OnItemSlotClickedEvent& e) { seen.push_back("Card " + e.ItemKey); }
    // The deltas are cut to whole numbers for the record, so a turn of (1, -1) reads "Turn 1,-1".
    void OnDragEvent(const Inputs::InputDragEvent& e) {
        seen.push_back("Turn " + std::to_string(static_cast<int>(e.rotationDelta.x)) + "," +
                       std::to_string(static_cast<int>(e.rotationDelta.y)));
    }
    const Engine::Lifetime& GetLifetime() const { return life; }

protected:
    void SetUp() override {
        branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        // The key is held from the start, so a later Held() of false can only come from a drop
        // that consumed it.
        Items::ItemRepository::I()->AddItem(kKey, false, Items::ItemDetailType::DescPage, nullptr);
        UiTest::MakeEventSystem();
        canvas = UiTest::MakeCanvas("UI");
        Engine::Image* image = UiTest::MakeImage("Icon", canvas->transform(), Engine::Rect(100, 100, 80, 80));
        icon = image->gameObject()->AddComponent<ItemObject>();
        icon->itemImage = image;
        icon->Setup(*branch->Item->Get(kKey));
        static const int kNothing = 0, kEnd = 0;
        icon->OnEndDragOnNothingEvent.Add(Engine::Callback<ItemObject*>::Make(
            &kNothing, [this](ItemObject*) { seen.push_back("Back to slot"); }));
        // Stands in for the slot by putting the icon back at the end of a drag. Without it, a
        // second Drag() would press at (140, 140) where the icon no longer is.
        icon->OnEndDragEvent.Add(Engine::Callback<ItemObject*>::Make(&kEnd, [this](ItemObject* item) {
            seen.push_back("End");
            item->transform()->SetPosition(slotPosition);  // what the slot does
        }));
        // Taken before any drag. The callback above reads the member when it runs, so assigning it
        // after the callback is added is early enough.
        slotPosition = icon->transform()->position();
        Utilities::DomainEvents::Register<&ItemDragTest::OnSlotClicked>(this);
        Utilities::DomainEvents::Register<&ItemDragTest::OnDragEvent>(this);
    }
    void TearDown() override {
        Utilities::DomainEvents::Unregister<&ItemDragTest::OnSlotClicked>(this);
        Utilities::DomainEvents::Unregister<&ItemDragTest::OnDragEvent>(this);
        Items::ItemRepository::I()->Init();
    }
    // A drop target whose listener uses (takes) the items dropped on it unless `takes` is false.
    template <class T = Items::ItemInteractivable>
    T* Target(const std::string& name, Engine::Rect r, bool interactivable = true, bool takes = true) {
        // Targets are created after the icon under the same canvas, and later ones are drawn in
        // front of earlier ones, so the order of calls to Target decides which is hit first.
        Engine::Image* image = UiTest::MakeImage(name, canvas->transform(), r);
        T* target = image->gameObject()->template AddComponent<T>();
        target->m_interactivable = interactivable;
        // One key object serves all targets of a type, because each target has its own events.
        // Where a second key is needed, the address one past it is used, which may be formed but
        // not read through.
        static const int kKeys = 0;
        // A function that makes listeners: the outer call fixes the word, the inner one is what
        // the event runs. The name is copied because the listener outlives this method; the word
        // is a string literal, so its pointer stays valid.
        auto note = [this, name](const char* what) {
            return
                [this, name, what](const std::string& key) { seen.push_back(name + " " + what + " " + key); };
        };
        target->OnItemInteractived.Add(Engine::Callback<const std::string&>::Make(
            &kKeys, [this, name, target, takes](const std::string& key) {
                seen.push_back(name + (takes ? " used " : " passed ") + key);
                // Taking the item has to happen inside this callback, while the drop is in
                // progress; the same call outside a drop does nothing.
                if (takes) target->TakeItem();
            }));
        target->OnItemInteractiveFailed.Add(
            Engine::Callback<const std::string&>::Make(&kKeys + 1, note("refused")));
        auto hover = [this, name](const char* what) {
            return [this, name, what](ItemObject*) { seen.push_back(name + " " + what); };
        };
        target->OnHoverEnterEvent.Add(Engine::Callback<ItemObject*>::Make(&kKeys, hover("enter")));
        target->OnHoverOverEvent.Add(Engine::Callback<ItemObject*>::Make(&kKeys + 1, hover("over")));
        return target;
    }
    // Presses the icon, drags it through the points (one frame each) and releases at the last.
    void Drag(std::vector<Engine::Vector2> points) {
        // The press gets a frame of its own before the first move, so that it is registered on the
        // icon.
        Engine::Input::BeginTouch(0, {140, 140});
        UiTest::Frames(1);
        for (Engine::Vector2 p : points) {
            Engine::Input::MoveTouch(0, p);
            UiTest::Frames(1);
            // Marks the end of one move. Entries before a "-" were caused by that move, and
            // entries after the last one by the release.
            seen.push_back("-");
        }
        // Releases at the last point, so the list must not be empty.
        Engine::Input::EndTouch(0, points.back());
        UiTest::Frames(1);
    }
    bool Held() const { return Items::ItemRepository::I()->HasItem(kKey); }

    Branchs::BranchInfo* branch = nullptr;
    Engine::Canvas* canvas = nullptr;
    ItemObject* icon = nullptr;
    Engine::Vector3 slotPosition;
    std::vector<std::string> seen;
    Engine::Lifetime life;
    Engine::LogCapture log;
};

TEST_F(ItemDragTest, ATapAsksForTheCardWithoutALock) {
    EXPECT_EQ(icon->gameObject()->name(), "Item(Item/Ch1/Key/Name)") << "named after the row's name key";
    UiTest::TapAt({140, 140});
    // The tap yields the card request alone: no "End" and no "Back to slot", because a press
    // without movement never becomes a drag.
    EXPECT_EQ(seen, std::vector<std::string>{"Card " + kKey});
    EXPECT_FALSE(Inputs::InputManager::I()->ContainsLock(icon->m_inputLocker.uid));
    EXPECT_FALSE(icon->IsDragging());
}

TEST_F(ItemDragTest, ADropOnATargetThatListsTheItemConsumesIt) {
    auto* dial = Target("Dial", {400, 300, 100, 100});
    dial->AllowItems = {kKey};
    Engine::Input::BeginTouch(0, {140, 140});
    UiTest::Frames(1);
    // The first move stops short of the dial, which starts at x = 400, so the drag and its lock
    // are checked before any target is hovered.
    Engine::Input::MoveTouch(0, {300, 300});
    UiTest::Frames(1);
    EXPECT_TRUE(icon->IsDragging());
    EXPECT_TRUE(Inputs::InputManager::I()->ContainsLock(icon->m_inputLocker.uid)) << "All lock while dragged";
    Engine::Input::MoveTouch(0, {450, 350});
    UiTest::Frames(1);
    Engine::Input::EndTouch(0, {450, 350});
    UiTest::Frames(1);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Inputs::InputManager::I()->ContainsLock(icon->m_inputLocker.uid));
    // Entering is reported during the move. The release then reports the use, the end of the drag
    // and finally the end of the hover, so a target is still hovered while it handles the drop.
    EXPECT_EQ(seen, (std::vector<std::string>{"Dial enter", "Dial used " + kKey, "End", "Dial over"}));
}

// Only the listener that uses the item takes it out of the bag; an accepted drop that nobody uses
// (a leaving puzzle's target, an occupied slot) leaves it there, silently, as a refusal does.
TEST_F(ItemDragTest, AnAcceptedDropThatNoListenerTakesKeepsTheItem) {
    // The last argument makes the listener leave the item alone: the dial accepts the key, but
    // nobody takes it.
    auto* dial = Target("Dial", {400, 300, 100, 100}, true, false);
    dial->AllowItems = {kKey};
    Drag({{450, 350}});
    EXPECT_TRUE(Held());
    EXPECT_EQ(seen, (std::vector<std::string>{"Dial enter", "-", "Dial passed " + kKey, "End", "Dial over"}));
    dial->TakeItem();  // outside a drop: nothing to take
    // The second drag shows that the earlier TakeItem() left nothing pending that would consume
    // the item now.
    Drag({{450, 350}});
    EXPECT_TRUE(Held());
}

TEST_F(ItemDragTest, ARefusedOrUntargetedDropGoesBackToItsSlot) {
    auto* dial = Target("Dial", {400, 300, 100, 100});
    // The dial lists a different key, so the drop reaches it and is refused. The refusal is
    // reported by the target, and "Back to slot" is not raised.
    dial->AllowItems = {"Item/Ch1/Other"};
    Drag({{450, 350}});
    EXPECT_TRUE(Held());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Dial enter", "-", "Dial refused " + kKey, "End", "Dial over"}));
    seen.clear();
    // (900, 700) lies outside the dial, so no target is entered, and here "Back to slot" does come
    // before "End".
    Drag({{900, 700}});
    EXPECT_TRUE(Held());
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "Back to slot", "End"}));
}

TEST_F(ItemDragTest, OnlyTheFrontTargetDecidesEvenWhenItIsInert) {
    // This target would accept the key, but it is fully covered by an inert one at the same place.
    // The drop does not fall through, and neither target reports a hover.
    auto* back = Target("Back", {400, 300, 100, 100});
    back->AllowItems = {kKey};
    Target("Front", {400, 300, 100, 100}, false);  // drawn later: hit first
    Drag({{450, 350}});
    EXPECT_TRUE(Held());
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "Back to slot", "End"}));
}

TEST_F(ItemDragTest, OneTargetIsHoveredAtATime) {
    Target<Items::ItemInteractivableBasic>("A", {400, 300, 100, 100});
    Target<Items::ItemInteractivableBasic>("B", {600, 300, 100, 100});
    // The points run through A twice, then B, then empty space. Moving within A reports nothing
    // new, and crossing to B ends A's hover before B's begins.
    Drag({{450, 350}, {460, 350}, {650, 350}, {900, 700}});
    EXPECT_EQ(seen, (std::vector<std::string>{"A enter", "-", "-", "A over", "B enter", "-", "B over", "-",
                                              "Back to slot", "End"}));
    // A left-over entry would keep a target marked as hovered after the drag is over.
    EXPECT_TRUE(icon->m_onHoverList.empty());
}

TEST_F(ItemDragTest, AnNPBoundTargetConsumesTheItemOnlyOnAReportedSuccess) {
    auto* door = Target<Items::ItemInteractivableWithNP>("Door", {400, 300, 100, 100});
    // No listener is registered yet, so the event gets no result and counts as a refusal. Unlike a
    // plain target's refusal, this one also raises "Back to slot".
    Drag({{450, 350}});
    EXPECT_TRUE(Held()) << "nobody answered: refused";
    EXPECT_EQ(seen, (std::vector<std::string>{"Door enter", "-", "Back to slot", "End", "Door over"}));

    struct Answer {
        bool success = false;
        // Answers during the event itself, so the target knows the result before the release has
        // been handled.
        void On(const Items::ItemInteractiveEvent& e) { e.OnResult(success); }
        const Engine::Lifetime& GetLifetime() const { return life; }
        Engine::Lifetime life;
    } answer;
    Utilities::DomainEvents::Register<&Answer::On>(&answer);
    seen.clear();
    Drag({{450, 350}});
    EXPECT_TRUE(Held()) << "a reported failure keeps it";
    // After a failure the door must stay usable, since the next drag repeats the same drop with a
    // successful answer.
    EXPECT_TRUE(door->Interactivable());
    seen.clear();
    answer.success = true;
    Drag({{450, 350}});
    EXPECT_FALSE(Held());
    EXPECT_FALSE(door->Interactivable()) << "inert after a success";
    // The answer lives on this function's stack, so it has to be unregistered before the test
    // returns.
    Utilities::DomainEvents::Unregister<&Answer::On>(&answer);
}

TEST_F(ItemDragTest, TheEdgesTurnTheView) {
    Engine::GameObject* go = Engine::GameObject::Create("Edge");
    auto* edge = go->AddComponent<Items::ItemDragEdgeDetector>();
    struct Case {
        Engine::Vector2 point;
        Engine::Vector2 step;
    };
    // The expected steps show both the border and the signs. At x = 10 the step is -1 and at x =
    // 50 it is already 0, so 50 lies outside the left border. Vertically the sign is reversed: y =
    // 1070 gives -1 and y = 10 gives 1. A corner turns on both axes at once.
    for (const Case& c : {Case{{960, 540}, {0, 0}}, Case{{1900, 1070}, {1, -1}}, Case{{10, 540}, {-1, 0}},
                          Case{{960, 10}, {0, 1}}, Case{{50, 540}, {0, 0}}, Case{{51, 51}, {0, 0}}}) {
        Engine::Vector2 step = edge->EdgeStep(c.point, 1920, 1080);
        EXPECT_EQ(step.x, c.step.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(step.y, c.step.y) << c.point.x << "," << c.point.y;
    }
    // EdgeStep is given the screen size as arguments, whereas Detect is not, so the resolution is
    // set to the same values first.
    Engine::Screen::SetResolution(1920, 1080);
    edge->Detect({1900, 1070});
    // The repeated call at the same point raises a second turn, so holding an item at the edge
    // keeps turning the view. The centre raises nothing, which leaves two entries for three calls.
    edge->Detect({1900, 1070});
    edge->Detect({960, 540});
    EXPECT_EQ(seen, (std::vector<std::string>{"Turn 1,-1", "Turn 1,-1"}));
}

TEST_F(ItemDragTest, TheChipDeckPictureCountsTheHeldChips) {
    // Makes a new sprite on every call, so comparing pointers tells which deck picture was
    // returned.
    auto sprite = [] {
        return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4),
                                      Engine::Vector2(0.5f, 0.5f), 100);
    };
    Items::ItemRepository::I()->Init();  // new rows move the table's rows: nothing may point at them
    for (const char* chip : {"ChipA", "ChipB", "ChipC"})
        if (!branch->Item->GetInfo(std::string("Item/Ch1/") + chip))
            branch->Item->AddInfo("Ch1", Items::ItemData(chip));
    Items::ItemChipGroup group;
    group.ChipGroup = "Deck";
    group.ItemKeys = {"Item/Ch1/ChipA", "Item/Ch1/ChipB", "Item/Ch1/ChipC"};
    // Two pictures for three chips: the count of three is left without one on purpose, to reach
    // the missing picture case.
    group.ChipDeckImages = {sprite(), sprite()};
    branch->Item->ChipGroups = {group};
    EXPECT_EQ(ItemObject::GetChipDeckImage("Item/Ch1/ChipA"), nullptr) << "none held";
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{"Item/Ch1/ChipA", "Item/Ch1/ChipC"});
    // Two chips are held, so the picture at index 2 - 1 = 1 is chosen. It depends on how many are
    // held, not on which chip was asked for.
    EXPECT_EQ(ItemObject::GetChipDeckImage("Item/Ch1/ChipA"), branch->Item->ChipGroups[0].ChipDeckImages[1]);
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{"Item/Ch1/ChipB"});
    // With three held, the index would be 2 in a list of two pictures, so the result is null and
    // the log names the group.
    EXPECT_EQ(ItemObject::GetChipDeckImage("Item/Ch1/ChipB"), nullptr);
    EXPECT_TRUE(log.Contains("碎片資料集圖片缺失:Deck, 請檢查ItemSetting"));
    EXPECT_EQ(ItemObject::GetChipDeckImage(kKey), nullptr) << "not a chip";
    // The group was put on the branch's item table, so it is removed again at the end of the test.
    branch->Item->ChipGroups.clear();
}

TEST_F(ItemDragTest, AGlowEffectLightsItsTargetOnlyWhileTheIconHovers) {
    auto* dial = Target<Items::ItemInteractivableBasic>("Dial", {400, 300, 100, 100});
    auto* sprite = dial->gameObject()->AddComponent<Engine::SpriteRenderer>();
    auto normal = std::make_shared<Engine::Material>("Normal");
    auto glow = std::make_shared<Engine::Material>("Glow");
    // The normal material is in place before the effect is added. The effect is given just the
    // glow material, so the one it restores must come from the sprite itself.
    sprite->SetSharedMaterial(normal);
    auto* effect = dial->gameObject()->AddComponent<Items::ItemGlowEffect>();
    effect->m_sprite = sprite;
    effect->m_glowMat = glow;
    Engine::Input::BeginTouch(0, {140, 140});
    UiTest::Frames(1);
    Engine::Input::MoveTouch(0, {450, 350});
    UiTest::Frames(1);
    EXPECT_EQ(sprite->sharedMaterial(), glow) << "hovered";
    // Moves 10 units inside the dial: the glow must survive a move that neither enters nor leaves
    // the target.
    Engine::Input::MoveTouch(0, {460, 350});
    UiTest::Frames(1);
    EXPECT_EQ(sprite->sharedMaterial(), glow) << "still hovered";
    Engine::Input::MoveTouch(0, {900, 700});
    UiTest::Frames(1);
    EXPECT_EQ(sprite->sharedMaterial(), normal) << "left";
    // The release happens away from the dial and must not light it again.
    Engine::Input::EndTouch(0, {900, 700});
    UiTest::Frames(1);
    EXPECT_EQ(sprite->sharedMaterial(), normal);
}

}  // namespace
