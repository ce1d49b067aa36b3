/*
 * Runs the item bar from the repository to the slots: an added item may bring up a card, and the
 * slots refill once that card has gone. The fixture builds a small tree of controller, view, slots
 * and card displayer, and records state changes and finish events from the domain events. Much of
 * this takes frames, so the tests step the world by hand between an action and its check. Adding
 * with ItemDetailType::None brings up no card, which lets a test fill the repository without
 * waiting, but the slots then change only at the next refresh. The repository is shared between
 * tests, so the fixture resets it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/loop/World.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Items/ItemDetailDisplayer.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemPerformToStorageFinished.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/ItemStorageController.h"
#include "game/Items/ItemStorageDisplayer.h"
#include "game/Items/ItemStorageSlot.h"
#include "game/Items/ItemTest.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "game/Items/OnItemStorageStateChanged.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/Puzzles/PuzzleManager.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Items::ItemDetailType;
using Items::ItemStorageState;
using BarView = Items::ItemStorageDisplayer::ViewState;

namespace {

const std::string kKey = "Item/Ch1/Key";

// A bar built as the in-game root builds it: controller, view with four slots and a dragging
// space, the card displayer of the demo pack; three more demo rows (Coin, Gem, Map).
class ItemStorageTest : public ::testing::Test {
public:
    void OnState(const Items::OnItemStorageStateChanged& e) { states.push_back(e.DisplayState); }
    void OnFinished(const Items::ItemPerformToStorageFinished&) { ++finished; }
    const Engine::Lifetime& GetLifetime() const { return life; }

protected:
    void SetUp() override {
        branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        // The rows go in before a test takes a pointer to one, because adding a row can move the
        // others. Their keys become "Item/Ch1/Coin" and so on.
        for (const char* name : {"Coin", "Gem", "Map"}) {
            Items::ItemData row(name);
            row.DetailType = ItemDetailType::DescPage;
            branch->Item->AddInfo("Ch1", row);
        }
        back = Inputs::BackManager::I();
        // A bare icon prefab, one object with only an ItemObject component. The four slots share
        // it.
        auto icon = std::make_shared<Engine::Json>(
            Engine::Json::parse(R"({"name": "Icon", "components": [{"$type": "ItemObject"}]})"));
        auto iconPrefab = std::make_shared<Engine::Prefab>(icon, "Icon");
        Engine::GameObject* root = Engine::GameObject::Create("ItemStorage");
        root->SetActive(false);  // set up before it wakes, as a template is
        bar = root->AddComponent<Items::ItemStorageController>();
        view =
            Engine::GameObject::Create("Bar", root->transform())->AddComponent<Items::ItemStorageDisplayer>();
        view->m_draggingSpace = Engine::GameObject::Create("DraggingSpace", root->transform())->transform();
        for (int i = 0; i < 4; ++i) {
            auto* slot = Engine::GameObject::Create("Slot" + std::to_string(i), view->transform())
                             ->AddComponent<Items::ItemStorageSlot>();
            slot->ItemObjectPrefab = iconPrefab;
            view->m_itemStorageSlots.emplace_back(slot);
        }
        details = Engine::GameObject::Create("Details", root->transform())
                      ->AddComponent<Items::ItemDetailDisplayer>();
        bar->m_displayer = view;
        bar->m_itemDetailDisplayer = details;
        Utilities::DomainEvents::Register<&ItemStorageTest::OnState>(this);
        Utilities::DomainEvents::Register<&ItemStorageTest::OnFinished>(this);
        // Waking comes after the links are set and the handlers registered, so the components find
        // their fields filled and the recorders miss nothing from here on.
        root->SetActive(true);
        // The bar gets a frame to start before the event that tells it the game flow is ready.
        Frames(1);
        Utilities::DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});
    }
    // The repository outlives the fixture, so what a test added is dropped here and not carried
    // into the next one.
    void TearDown() override {
        Utilities::DomainEvents::Unregister<&ItemStorageTest::OnState>(this);
        Utilities::DomainEvents::Unregister<&ItemStorageTest::OnFinished>(this);
        Items::ItemRepository::I()->Init();
    }
    static void Frames(int n) { Engine::World::Get().RunFrames(n); }
    static std::string Key(const char* name) { return std::string("Item/Ch1/") + name; }
    bool OnBackStack() const {
        auto stack = back->backableStack();
        // The stack holds IBackTarget pointers. A base pointer can differ from the object's own
        // address, so the bar is converted before the search.
        return std::find(stack.begin(), stack.end(), static_cast<Inputs::IBackTarget*>(bar)) != stack.end();
    }
    // The keys the slots show, "-" for an empty one.
    std::vector<std::string> Slots() const {
        std::vector<std::string> keys;
        // Data is read only for a filled slot. The result has one entry per slot, so its length
        // also shows the number of slots.
        for (const auto& slot : view->m_itemStorageSlots)
            keys.push_back(slot->IsEmpty() ? "-" : slot->Data->Key());
        return keys;
    }
    // Sends the card on screen into the storage and waits until it has gone.
    void StoreCard() {
        // A failed check returns from this helper only, and the calling test goes on.
        ASSERT_NE(details->Current(), nullptr);
        // Leave only starts the exit, and the frames let it run out. With another card waiting,
        // that one is on screen when this returns.
        details->Current()->Leave();
        Frames(50);
    }

    Branchs::BranchInfo* branch = nullptr;
    Inputs::BackManager* back = nullptr;
    Items::ItemStorageController* bar = nullptr;
    Items::ItemStorageDisplayer* view = nullptr;
    Items::ItemDetailDisplayer* details = nullptr;
    // The states in the order they were raised, including those from before a test's first step.
    std::vector<BarView> states;
    // Counts how often the bar reported that the items had gone into storage.
    int finished = 0;
    Engine::Lifetime life;
    Engine::LogCapture log;
};

TEST_F(ItemStorageTest, TheStateTable) {
    EXPECT_EQ(view->CurrentState(), BarView::Close) << "the view starts closed";
    EXPECT_EQ(bar->StorageState(), ItemStorageState::Hide);
    bar->Show();
    EXPECT_EQ(view->CurrentState(), BarView::Close) << "nothing held: Show does nothing";
    EXPECT_EQ(bar->StorageState(), ItemStorageState::Hide);
    // Show needs at least one held item. Restoring by key brings up a card, which is sent away
    // before the steps begin.
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{kKey});
    StoreCard();
    struct Step {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing and get the bar
        // as an argument.
        void (*op)(Items::ItemStorageController*);
        BarView view;
        ItemStorageState state;
        bool onStack;
    };
    using C = Items::ItemStorageController;
    // The order matters, since each step starts from the state the one before it left. Only Open
    // puts the bar on the back stack, and both Close and Hide take it off. The last step closes a
    // bar that Hide has already taken off.
    for (const Step& s :
         {Step{"Show", [](C* b) { b->Show(); }, BarView::Show, ItemStorageState::Show, false},
          Step{"Open", [](C* b) { b->Open(); }, BarView::Open, ItemStorageState::Open, true},
          Step{"Close", [](C* b) { b->Close(); }, BarView::Close, ItemStorageState::Close, false},
          Step{"Open", [](C* b) { b->Open(); }, BarView::Open, ItemStorageState::Open, true},
          Step{"Hide", [](C* b) { b->Hide(); }, BarView::Hide, ItemStorageState::Hide, false},
          Step{"Close", [](C* b) { b->Close(); }, BarView::Close, ItemStorageState::Close, false}}) {
        s.op(bar);
        Frames(1);
        EXPECT_EQ(view->CurrentState(), s.view) << s.what;
        EXPECT_EQ(bar->StorageState(), s.state) << s.what;
        EXPECT_EQ(OnBackStack(), s.onStack) << s.what;
    }
    EXPECT_FALSE(log.Contains("Try to pop back target")) << "closing a bar that is not on the stack is quiet";
    // The first Close comes from before the steps, and the other six match them one for one.
    EXPECT_EQ(states, (std::vector<BarView>{BarView::Close, BarView::Show, BarView::Open, BarView::Close,
                                            BarView::Open, BarView::Hide, BarView::Close}));
}

TEST_F(ItemStorageTest, AddedItemsShowAfterTheirCardsAndFinishedComesOnceTheQueueIsEmpty) {
    auto* items = Items::ItemRepository::I();
    items->AddItem(std::vector<std::string>{kKey, Key("Coin")});
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"})) << "the bar refills after a card";
    StoreCard();
    EXPECT_EQ(Slots(), (std::vector<std::string>{kKey, Key("Coin"), "-", "-"})) << "with everything held";
    EXPECT_EQ(finished, 0) << "the second card is up";
    // Both keys are already shown, so a slot is emptied by hand to make the second refill visible.
    view->m_itemStorageSlots[0]->RemoveItem();
    StoreCard();
    EXPECT_EQ(Slots()[0], kKey) << "refilled again after the second card";
    // The count stays at 0 while a card is still waiting and becomes 1 after the last, so two
    // items give one event.
    EXPECT_EQ(finished, 1);
    // An item without a card joins the slots at the next refresh only.
    items->AddItem(Key("Gem"), true, ItemDetailType::None, nullptr);
    EXPECT_EQ(details->Current(), nullptr);
    EXPECT_EQ(Slots()[2], "-");
    bar->Open();
    EXPECT_EQ(Slots()[2], Key("Gem"));
}

TEST_F(ItemStorageTest, RemovingTheMiddleItemCompactsTheSlots) {
    auto* items = Items::ItemRepository::I();
    for (const char* name : {"Coin", "Gem", "Map"})
        items->AddItem(Key(name), true, ItemDetailType::None, nullptr);
    // These items came without cards, so the slots are still empty until Open refreshes them.
    bar->Open();
    // A Ref can be tested after its object is destroyed, where a raw pointer would be left
    // dangling.
    Engine::Ref<Items::ItemObject> mapIcon(view->m_itemStorageSlots[2]->Icon());
    ASSERT_TRUE(mapIcon);
    items->RemoveItem(Key("Gem"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{Key("Coin"), Key("Map"), "-", "-"}));
    // The old icon counts as gone only after a frame. Map has moved from the third slot to the
    // second, where a new icon was made for it.
    Frames(1);
    EXPECT_FALSE(mapIcon) << "the icon of the moved item is made afresh";
    ASSERT_NE(view->m_itemStorageSlots[1]->Icon(), nullptr);
    EXPECT_EQ(view->m_itemStorageSlots[1]->Icon()->Key, Key("Map"));
    // The repository raises its remove event even for a key that is not held, so a second removal
    // still gets as far as a log line.
    items->RemoveItem(Key("Gem"));
    EXPECT_TRUE(log.Contains("Try remove item Item/Ch1/Gem but not found"));
}

TEST_F(ItemStorageTest, HiddenItemsAndTooManyItems) {
    auto* items = Items::ItemRepository::I();
    // This pointer is good only until the AddInfo call below, which may move the rows, and it is
    // not used after that.
    Items::ItemData* gem = branch->Item->Get(Key("Gem"));
    gem->IsHidden = true;
    items->AddItem(Key("Gem"), true, ItemDetailType::None, nullptr);
    bar->Show();
    EXPECT_EQ(bar->StorageState(), ItemStorageState::Show) << "a hidden item counts for Show";
    bar->Open();
    EXPECT_EQ(Slots()[0], "-") << "but takes no slot";
    // The flag is cleared on the shared row, so Gem can take a slot in the refill below.
    gem->IsHidden = false;
    for (const char* name : {"Coin", "Map"}) items->AddItem(Key(name), true, ItemDetailType::None, nullptr);
    items->AddItem(kKey, true, ItemDetailType::None, nullptr);
    branch->Item->AddInfo("Ch1", Items::ItemData("Extra"));  // rows move: the repository is refilled below
    // The repository holds pointers to the table's rows, so the old ones are dropped before the
    // items are added again by key.
    items->Init();
    for (const char* name : {"Key", "Coin", "Gem", "Map", "Extra"})
        items->AddItem(Key(name), true, ItemDetailType::None, nullptr);
    bar->Refresh();
    // Five items are held for four slots. The first four appear in the order they were added, and
    // Extra is left out with a log entry.
    EXPECT_EQ(Slots(), (std::vector<std::string>{kKey, Key("Coin"), Key("Gem"), Key("Map")}));
    EXPECT_TRUE(log.Contains("道具Slos設定量不足"));
    // The debug text has the bar's state on the first of these lines and then the held keys, one
    // to a line.
    EXPECT_NE(bar->GetDebugStr().find("ItemStorage: Open\nItem/Ch1/Key\nItem/Ch1/Coin"), std::string::npos);
}

TEST_F(ItemStorageTest, GamepadSwitchRightStickAndTheGamepadFlag) {
    // Looks the value up again on each call, so every check reads the table as it is at that
    // moment.
    auto flag = [] { return Datatable::DatatableManager::I()->GetValue("Gamepad_Item")->BoolValue; };
    Items::ItemRepository::I()->AddItem(kKey, true, ItemDetailType::None, nullptr);
    bar->Hide();
    Utilities::DomainEvents::Raise(SwitchItemUIEvent{});
    EXPECT_EQ(view->CurrentState(), BarView::Hide) << "a hidden bar ignores the switch";
    Frames(1);
    EXPECT_FALSE(flag());
    bar->Show();
    EXPECT_FALSE(flag()) << "the flag follows a frame later";
    Frames(1);
    EXPECT_TRUE(flag());
    // The same event that a hidden bar ignored now opens a shown one.
    Utilities::DomainEvents::Raise(SwitchItemUIEvent{});
    EXPECT_EQ(view->CurrentState(), BarView::Open);
    // This push has a length of about 0.071 and the next one about 0.112. The bar stays open at
    // the first and closes at the second.
    Utilities::DomainEvents::Raise(Inputs::InputRightStickEvent{{0.05f, 0.05f}});
    EXPECT_EQ(view->CurrentState(), BarView::Open) << "a short push keeps it open";
    Utilities::DomainEvents::Raise(Inputs::InputRightStickEvent{{0.1f, 0.05f}});
    EXPECT_EQ(view->CurrentState(), BarView::Close) << "a longer one turns the view and closes the bar";
    // The button handlers switch the bar as the event does: closed to open here, then open to
    // closed.
    bar->OnNorthButton();
    EXPECT_EQ(view->CurrentState(), BarView::Open);
    bar->OnSwitchButtonClicked();
    EXPECT_EQ(view->CurrentState(), BarView::Close);
}

TEST_F(ItemStorageTest, ASlotTapShowsTheFadeOnlyCardOnlyWhenNoCardIsUp) {
    auto* items = Items::ItemRepository::I();
    // The key is held without a card, and Coin then puts one on the screen for the tap to meet.
    items->AddItem(kKey, true, ItemDetailType::None, nullptr);
    items->AddItem(Key("Coin"), true, ItemDetailType::DescPage, nullptr);
    Items::ItemDetailObject* card = details->Current();
    ASSERT_NE(card, nullptr);
    Utilities::DomainEvents::Raise(Items::OnItemSlotClickedEvent{kKey});
    // The tap is dropped and not kept for later: the queue stays empty behind the card that is up.
    EXPECT_EQ(details->m_queue.size(), 0u) << "ignored while a card is up";
    StoreCard();
    Utilities::DomainEvents::Raise(Items::OnItemSlotClickedEvent{kKey});
    ASSERT_NE(details->Current(), nullptr);
    // The item is already held, so its card fades out and is not sent into the storage.
    EXPECT_EQ(details->Current()->m_exitType, Items::ItemDetailObject::ExitType::Fade);
}

TEST_F(ItemStorageTest, TheDebugPanelDrivesTheRepositoryAndTheBar) {
    auto* panel = Engine::GameObject::Create("Panel")->AddComponent<Items::ItemTest>();
    panel->BackpackController = bar;
    // The panel needs a frame to start, and only then can the main scene's own panel be found and
    // switched off. Otherwise its controls would mix with the ones checked here.
    Frames(1);
    // Its start loads the main scene, whose own panel is switched off here.
    if (Engine::GameObject* main = Engine::GameObject::Find("ItemTest"))
        main->GetComponent<Items::ItemTest>()->Debug = false;
    EXPECT_TRUE(Engine::GUI::Controls().empty()) << "nothing without Debug";
    panel->Debug = true;
    Frames(1);
    std::vector<std::string> drawn;
    // Each control becomes "text@x,y" with the position cut to whole numbers. The text field is
    // still empty, so its entry is just "@20,50".
    for (const Engine::GUIControl& c : Engine::GUI::Controls())
        drawn.push_back(c.text + "@" + std::to_string(static_cast<int>(c.rect.x)) + "," +
                        std::to_string(static_cast<int>(c.rect.y)));
    EXPECT_EQ(drawn, (std::vector<std::string>{"@20,50", "Add Item@150,50", "Remove Item@250,50",
                                               "Open@20,150", "Close@150,150", "Clear@250,150"}));
    // Typing and pressing take effect when the panel next draws, so the checks wait for a frame.
    Engine::GUI::Type(kKey);
    Engine::GUI::Press("Add Item");
    Frames(1);
    EXPECT_EQ(panel->m_newItemKey, kKey);
    EXPECT_TRUE(Items::ItemRepository::I()->HasItem(kKey));
    EXPECT_EQ(Slots()[0], kKey) << "refreshed";
    Engine::GUI::Press("Open");
    Frames(1);
    EXPECT_EQ(view->CurrentState(), BarView::Open);
    // Two presses go into the same frame, and both are carried out: the bar closes and the
    // repository is emptied.
    Engine::GUI::Press("Close");
    Engine::GUI::Press("Clear");
    Frames(1);
    EXPECT_EQ(view->CurrentState(), BarView::Close);
    EXPECT_FALSE(Items::ItemRepository::I()->HasItem(kKey));
    EXPECT_EQ(Slots()[0], "-");
}

TEST_F(ItemStorageTest, TheTargetSlotIsTheFirstEmptyOne) {
    // Puts the slots at x = 100, 220, 340 and 460, all at y = 50, so a position tells which slot
    // was chosen.
    for (size_t i = 0; i < view->m_itemStorageSlots.size(); ++i)
        view->m_itemStorageSlots[i]->transform()->SetPosition(
            {100.0f + 120.0f * static_cast<float>(i), 50, 0});
    auto* items = Items::ItemRepository::I();
    for (const char* name : {"Coin", "Gem"}) items->AddItem(Key(name), true, ItemDetailType::None, nullptr);
    bar->Refresh();
    Engine::Vector2 target = bar->GetTargetSlotPosition();
    // Coin and Gem fill the first two slots, so the target is the third: 100 + 120 * 2 = 340.
    EXPECT_EQ(target.x, 340);
    EXPECT_EQ(target.y, 50);
    for (const char* name : {"Map", "Key"}) items->AddItem(Key(name), true, ItemDetailType::None, nullptr);
    bar->Refresh();
    target = bar->GetTargetSlotPosition();
    // With no slot free the result is the zero vector and a log entry. No slot stands there in
    // this test, so it cannot be mistaken for one.
    EXPECT_EQ(target.x, 0) << "a full bar";
    EXPECT_EQ(target.y, 0);
    EXPECT_TRUE(log.Contains("There is no empty slot in storage"));
}

// The first chip group whose pieces are all held and whose puzzle is current starts that puzzle.
TEST_F(ItemStorageTest, AFullChipGroupStartsItsCurrentPuzzle) {
    // Writes each action event as "type state value", with "?" for an enum value that has no name.
    struct Bus {
        std::vector<std::string> seen;
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        void On(const std::shared_ptr<Common::ActionEvent>& e) {
            seen.push_back(std::string(Engine::EnumName(e->Type).value_or("?")) + " " +
                           std::string(Engine::EnumName(e->State).value_or("?")) + " " + e->Value);
        }
    } bus;
    Utilities::DomainEvents::Register<&Bus::On>(&bus);
    auto group = [](const char* puzzle, std::vector<std::string> keys) {
        Items::ItemChipGroup g;
        g.PuzzleKey = puzzle;
        g.ItemKeys = std::move(keys);
        return g;
    };
    // Pair needs Coin and Gem, while Single needs only Map. Pair stands first, which decides the
    // outcome when both are complete.
    branch->Item->ChipGroups = {group("Puzzle/Ch1/Pair", {Key("Coin"), Key("Gem")}),
                                group("Puzzle/Ch1/Single", {Key("Map")})};
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    auto* items = Items::ItemRepository::I();
    items->AddItem(Key("Coin"), true, ItemDetailType::None, nullptr);
    items->AddItem(Key("Map"), true, ItemDetailType::None, nullptr);
    puzzles->CurrentPuzzle("Puzzle/Ch1/Pair");
    puzzles->PassPuzzle("Puzzle/Ch1/Single");
    // Coin and Map are held. Pair still lacks Gem, and Single is complete but its puzzle is
    // passed, so each group fails for a different reason.
    bar->CheckAutoEnterChipPuzzle();
    EXPECT_TRUE(bus.seen.empty()) << "one piece short, the other puzzle passed";
    items->AddItem(Key("Gem"), true, ItemDetailType::None, nullptr);
    // Both groups are now complete and both puzzles have been made current, so only the order of
    // the list can choose between them.
    puzzles->CurrentPuzzle("Puzzle/Ch1/Single");
    bar->CheckAutoEnterChipPuzzle();
    EXPECT_EQ(bus.seen, std::vector<std::string>{"Puzzle Start Puzzle/Ch1/Pair"}) << "the first group only";
    // The check raises an action event to start the puzzle and leaves its state as it was set
    // above.
    EXPECT_EQ(puzzles->GetState("Puzzle/Ch1/Pair"), Puzzles::PuzzleState::Current);
    // The handler is bound to a local object, so it is taken off before the test returns.
    Utilities::DomainEvents::Unregister<&Bus::On>(&bus);
    // The groups belong to the item table, which TearDown does not touch, so the test removes them
    // itself.
    branch->Item->ChipGroups.clear();
}

}  // namespace
