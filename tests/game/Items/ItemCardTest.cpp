/*
 * Drives item cards from request to dismissal and checks the order of everything they raise. A
 * displayer shows one card at a time and queues the rest; events and callbacks append short
 * strings to one shared list, which the tests take and compare step by step. Scene pickups join
 * the same path: a click fades the item, the repository gains it, a listener asks for the card,
 * and the stored card lets the scene item go. Time moves only through the run helpers, so
 * expectations depend on how many frames have passed. Two further tests cover a fading text and
 * the demo's icon template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemDetailDisplayer.h"
#include "game/Items/ItemDetailObject.h"
#include "game/Items/ItemDragEdgeDetector.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemPerformToStorageFinished.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/OSObject.h"
#include "game/Items/OnItemDetailShowing.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Items::ItemDetailDisplayer;
using Items::ItemDetailObject;
using Items::ItemDetailType;

namespace {

const std::string kKey = "Item/Ch1/Key";
const std::string kCoin = "Item/Ch1/Coin";

// Builds a list holding one Flag action. Its value comes back through OnAction, so
// ExitActions("A") is recorded as "Action A" when the card runs its exit actions.
std::shared_ptr<std::vector<Common::ResultEvent>> ExitActions(const std::string& value) {
    auto actions = std::make_shared<std::vector<Common::ResultEvent>>(1);
    (*actions)[0].Action = std::make_shared<ActionEvent>(ActionType::Flag, ActionState::End, value);
    return actions;
}

// The demo's card template, a second item with a 200 x 100 picture, and a record of what
// the cards raise: "Action <value>", "Showing 1/0", and what the callbacks add.
class ItemCardTest : public ::testing::Test {
public:
    void OnAction(const std::shared_ptr<ActionEvent>& e) { seen.push_back("Action " + e->Value); }
    void OnShowing(const Items::OnItemDetailShowing& e) {
        seen.push_back(e.Show ? "Showing 1" : "Showing 0");
    }
    const Engine::Lifetime& GetLifetime() const { return life; }

protected:
    void SetUp() override {
        branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        // The coin is added only if the demo lacks it, and both row pointers are fetched
        // afterwards, since adding a row can move the others and leave earlier pointers stale.
        if (!branch->Item->GetInfo(kCoin)) branch->Item->AddInfo("Ch1", Items::ItemData("Coin"));
        key = branch->Item->Get(kKey);
        coin = branch->Item->Get(kCoin);
        ASSERT_TRUE(key && coin);
        key->DetailType = ItemDetailType::DescPage;
        coin->DetailType = ItemDetailType::DescPage;
        coin->Name = "Item/Ch1/Coin/Name";
        // The 200 x 100 picture gives the layout test a known 2:1 shape to measure.
        coin->DetailImage =
            Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(200, 100),
                                   Engine::Rect(0, 0, 200, 100), Engine::Vector2(0.5f, 0.5f), 100);
        displayer = Engine::GameObject::Create("Displayer")->AddComponent<ItemDetailDisplayer>();
        // The note is written before the event is raised, so "Finished" comes ahead of anything
        // the event's listeners record, such as "ToStorage" in the pickup test.
        displayer->OnPerformItemToStorageFinished = [this] {
            seen.push_back("Finished");
            Utilities::DomainEvents::Raise(Items::ItemPerformToStorageFinished{});
        };
        Utilities::DomainEvents::Register<&ItemCardTest::OnAction>(this);
        Utilities::DomainEvents::Register<&ItemCardTest::OnShowing>(this);
    }
    void TearDown() override {
        Utilities::DomainEvents::Unregister<&ItemCardTest::OnAction>(this);
        Utilities::DomainEvents::Unregister<&ItemCardTest::OnShowing>(this);
        // The repository is reached through a shared instance, so it is reset here to keep held
        // items out of the next test. The coin's picture sits on the branch's row rather than in
        // the fixture and is cleared as well.
        Items::ItemRepository::I()->Init();
        coin->DetailImage = nullptr;
    }
    // The text is captured by value because the displayer calls the note long after the temporary
    // string passed in has gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { seen.push_back(what); };
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so 0.9
    // s gives 54 frames even if the product lands slightly below 54.
    void Run(float seconds) { Engine::World::Get().RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Hands over the record and leaves it empty, so a comparison covers just what happened since
    // the previous Take().
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    Branchs::BranchInfo* branch = nullptr;
    Items::ItemData* key = nullptr;
    Items::ItemData* coin = nullptr;
    ItemDetailDisplayer* displayer = nullptr;
    std::vector<std::string> seen;
    Engine::Lifetime life;
    Engine::LogCapture log;
};

TEST_F(ItemCardTest, QueuedCardsShowInOrderAndEachKeepsItsOwnFinishedCall) {
    displayer->Display(kKey, Note("Refresh key"), ExitActions("A"));
    // The key's card is still up, so the coin waits in the queue and raises nothing yet; that is
    // why a single "Showing 1" is recorded for two requests.
    displayer->Display(kCoin, Note("Refresh coin"), ExitActions("B"));
    EXPECT_EQ(Take(), std::vector<std::string>{"Showing 1"}) << "nothing finished while a card is up";
    ItemDetailObject* first = displayer->Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "ItemDetail(Item/Ch1/Key/Name)") << "the demo's key";
    ASSERT_NE(key->DetailImage, nullptr);
    ASSERT_NE(key->BagImage, nullptr);
    EXPECT_EQ(first->m_image->sprite(), key->DetailImage);
    EXPECT_TRUE(displayer->IsPerforminig());
    first->Leave();
    first->Leave();  // a second tap during the exit changes nothing
    Run(0.6f);
    EXPECT_TRUE(Take().empty()) << "the exit actions wait 0.75 s";
    // The runs add up to 36 + 18 = 54 frames, or 0.9 s, which passes the 0.75 s wait.
    Run(0.3f);
    // The order within one exit is fixed: the card's actions, its hiding, its own refresh
    // callback, and then the next card. "Finished" is missing because the coin was still queued;
    // it appears once the queue is empty.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Action A", "Showing 0", "Refresh key", "Showing 1"}));
    ItemDetailObject* second = displayer->Current();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), "ItemDetail(Item/Ch1/Coin/Name)");
    // The request completes at once although the card is still leaving, so completion does not
    // mean the card is gone. The exiting flag shows the exit has begun.
    EXPECT_TRUE(second->ReqeustToBack().IsCompleted()) << "back leaves the card as a tap does";
    EXPECT_TRUE(second->m_isExiting);
    Run(0.9f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Action B", "Showing 0", "Refresh coin", "Finished"}));
    EXPECT_FALSE(displayer->IsPerforminig());
    EXPECT_EQ(displayer->Current(), nullptr);
}

TEST_F(ItemCardTest, AFadeOnlyCardRaisesNothingAndTheCardBehindItStillRefreshes) {
    displayer->FadeOnlyDisplay(kKey);
    displayer->Display(kCoin, Note("Refresh coin"), ExitActions("B"));
    ASSERT_NE(displayer->Current(), nullptr);
    displayer->Current()->Leave();
    Run(0.9f);
    // The fade-only card still announces that it is shown and hidden. What it lacks is an action
    // and a refresh, and the coin queued behind it follows within the same run.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Showing 1", "Showing 0", "Showing 1"}));
    displayer->Current()->Leave();
    Run(0.9f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Action B", "Showing 0", "Refresh coin", "Finished"}));
}

TEST_F(ItemCardTest, LayoutsFollowTheDetailTypeAndThePictureKeepsItsProportions) {
    struct Case {
        ItemDetailType type;
        bool nameShown;
        bool captionShown;
    };
    // The title and the description share one expectation and disappear together for OnlyIcon,
    // while the caption belongs to PhotoWithText alone.
    for (const Case& c :
         {Case{ItemDetailType::DescPage, true, false}, Case{ItemDetailType::CloseUp, true, false},
          Case{ItemDetailType::OnlyIcon, false, false}, Case{ItemDetailType::PhotoWithText, true, true}}) {
        coin->DetailType = c.type;
        coin->PhotoText = "Item/Ch1/Coin/Photo";
        displayer->Display(kCoin, nullptr, nullptr);
        ItemDetailObject* card = displayer->Current();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_name->enabled(), c.nameShown) << static_cast<int>(c.type);
        EXPECT_EQ(card->m_desc->enabled(), c.nameShown);
        // The caption counts as shown only if it is enabled and holds the coin's photo text, so a
        // disabled label and one with other text both count as not shown.
        EXPECT_EQ(card->m_photoText->enabled() && card->m_photoText->text() == "Item/Ch1/Coin/Photo",
                  c.captionShown);
        EXPECT_EQ(card->m_image->sprite(), coin->DetailImage);
        Engine::Rect rect = card->m_image->GetComponent<Engine::RectTransform>()->rect();
        // The 200 x 100 picture is displayed at 400 x 200: larger, with the 2:1 ratio kept, and
        // the same for the four layouts.
        EXPECT_FLOAT_EQ(rect.width, 400);
        EXPECT_FLOAT_EQ(rect.height, 200);
        // The card has to be gone before the next case. Otherwise the next Display would queue
        // behind it and Current() would still return the old layout.
        card->Leave();
        Run(0.9f);
        ASSERT_EQ(displayer->Current(), nullptr);
    }
}

// What the bar does with an added item: its card, unless it has none.
struct CardOnAdd {
    // Listens from construction to destruction, so a test that declares one has cards for added
    // items just within its own scope.
    explicit CardOnAdd(ItemDetailDisplayer* d) : displayer(d) {
        Utilities::DomainEvents::Register<&CardOnAdd::On>(this);
    }
    ~CardOnAdd() { Utilities::DomainEvents::Unregister<&CardOnAdd::On>(this); }
    void On(const Items::AddItemEvent& e) {
        // The row is looked up when the event arrives, so a type changed by the test beforehand
        // takes effect. A key without a row gives null and shows no card.
        const Items::ItemData* row = Settings::SettingManager::I()->Branch()->Item->Get(e.ItemKey);
        if (row && row->DetailType != ItemDetailType::None) displayer->Display(e.ItemKey, nullptr, e.Actions);
    }
    const Engine::Lifetime& GetLifetime() const { return life; }
    ItemDetailDisplayer* displayer;
    Engine::Lifetime life;
};

// Builds a clickable scene item whose two callbacks write to the caller's list. The list is
// captured by reference and must therefore outlive the item.
Items::ItemSceneObject* SceneItem(const std::string& itemKey, std::vector<std::string>& seen) {
    Engine::GameObject* go = Engine::GameObject::Create("SceneItem");
    go->AddComponent<Engine::Image>();
    auto* item = go->AddComponent<Items::ItemSceneObject>();
    item->m_itemKey = itemKey;
    // The callbacks are keyed by address, not by value: two static objects have different
    // addresses although both hold 0.
    static const int kPickup = 0, kStored = 0;
    item->OnClickToPickup.Add(Engine::Callback<>::Make(&kPickup, [&seen] { seen.push_back("Pickup"); }));
    item->OnPickupToStorage.Add(Engine::Callback<>::Make(&kStored, [&seen] { seen.push_back("ToStorage"); }));
    return item;
}

TEST_F(ItemCardTest, APickupFadesThenShowsItsCardAndGoesWhenTheCardIsStored) {
    CardOnAdd bar(displayer);
    Items::ItemSceneObject* item = SceneItem(kKey, seen);
    // Tracks the item across its own removal; the raw pointer must not be used once this reads
    // false.
    Engine::Ref<Items::ItemSceneObject> alive(item);
    EXPECT_EQ(item->GetCursorTarget(item->gameObject()), UI::CursorTarget::Puzzle_Grab);
    Engine::PointerEventData tap;
    item->OnPointerClick(tap);
    item->OnPointerClick(tap);  // taps during the pick-up are ignored
    EXPECT_EQ(Take(), std::vector<std::string>{"Pickup"});
    // The two runs bracket the fade: the key is not held after 0.5 s but is after 1.1 s. The same
    // moment brings up the card through the bar, and "ToStorage" is held back until that card is
    // done.
    Run(0.5f);
    EXPECT_FALSE(Items::ItemRepository::I()->HasItem(kKey)) << "added when the fade ends";
    Run(0.6f);
    EXPECT_TRUE(Items::ItemRepository::I()->HasItem(kKey));
    EXPECT_LT(item->GetComponent<Engine::Image>()->color().a, 0.01f);
    EXPECT_EQ(Take(), std::vector<std::string>{"Showing 1"});
    ASSERT_NE(displayer->Current(), nullptr);
    displayer->Current()->Leave();
    Run(0.9f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Showing 0", "Finished", "ToStorage"}));
    // Removal is checked a frame later, once a destruction requested during the last run has taken
    // effect.
    Engine::World::Get().RunFrames(1);
    EXPECT_FALSE(alive) << "the scene item removed itself";
}

TEST_F(ItemCardTest, APickupWithoutACardFinishesAtOnce) {
    CardOnAdd bar(displayer);
    struct Case {
        const char* what;
        std::string key;
        bool heldBefore;
        ItemDetailType type;
    };
    // Three ways to end up without a card: the item was held before, its key has no row, or its
    // row asks for none. In the three cases "ToStorage" follows the fade with no "Showing" in
    // between.
    for (const Case& c : {Case{"already held", kKey, true, ItemDetailType::DescPage},
                          Case{"unknown key", "Item/Ch1/Nothing", false, ItemDetailType::DescPage},
                          Case{"shown without a card", kCoin, false, ItemDetailType::None}}) {
        // Empties the repository so that an item held in an earlier case does not count as held in
        // this one.
        Items::ItemRepository::I()->Init();
        // The bar is already listening, so this preparatory add must bring up no card; a "Showing
        // 1" from it would break the comparison below.
        if (c.heldBefore) Items::ItemRepository::I()->AddItem(c.key, true, ItemDetailType::None, nullptr);
        // This affects the third case alone, since the other two pick up different keys.
        coin->DetailType = c.type;
        Engine::Ref<Items::ItemSceneObject> item(SceneItem(c.key, seen));
        Engine::PointerEventData tap;
        item->OnPointerClick(tap);
        Run(1.1f);
        EXPECT_EQ(Take(), (std::vector<std::string>{"Pickup", "ToStorage"})) << c.what;
        Engine::World::Get().RunFrames(1);
        EXPECT_FALSE(item) << c.what;
        EXPECT_EQ(displayer->Current(), nullptr) << c.what;
    }
}

}  // namespace

namespace {

TEST(OSObjectTest, ItsTextFadesOneSecondAfterStartOverOneSecond) {
    Engine::GameObject* go = Engine::GameObject::Create("OS");
    Engine::Text* text = go->AddComponent<Engine::Text>();
    go->AddComponent<Items::OSObject>();
    // The frame counts follow the text at 60 frames a second: 60 is the end of the wait, 93 is
    // about 1.55 s and so halfway through the fade, and 133 is about 2.2 s, past its end.
    Engine::World::Get().RunFrames(60);
    EXPECT_FLOAT_EQ(text->color().a, 1) << "still there a second after start";
    Engine::World::Get().RunFrames(33);
    EXPECT_GT(text->color().a, 0);
    EXPECT_LT(text->color().a, 1);
    Engine::World::Get().RunFrames(40);
    EXPECT_FLOAT_EQ(text->color().a, 0);
}

}  // namespace

namespace {

TEST_F(ItemCardTest, TheDemoIconTemplateIsReadyToBeSetUp) {
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::Prefab>("Templates/Items/ItemIcon");
    std::shared_ptr<Engine::Prefab> prefab = handle.WaitForCompletion();
    ASSERT_NE(prefab, nullptr);
    // The template is instantiated under a slot object, and the checks run on that instance rather
    // than on the prefab.
    Engine::GameObject* go = ObjectExtension::AddChild(Engine::GameObject::Create("Slot"), *prefab);
    auto* icon = go->GetComponent<Items::ItemObject>();
    ASSERT_NE(icon, nullptr);
    // The image link has to come from the template itself, because Setup is called below without
    // the test assigning one.
    ASSERT_NE(icon->itemImage.get(), nullptr);
    EXPECT_NE(go->GetComponent<Items::ItemDragEdgeDetector>(), nullptr);
    icon->Setup(*key);
    EXPECT_EQ(icon->itemImage->sprite(), key->BagImage);
    // Released last, after the final use of the prefab loaded through this handle.
    Engine::Addressables::Release(handle);
}

}  // namespace
