/*
 * Checks the item repository through its queries and through the domain events it raises, then
 * checks item rows and table lookups on their own. The fixture keeps a pointer to one row of the
 * demo table, so a change the repository makes to that shared row shows up directly in the test. A
 * recorder struct subscribes to the add, remove and audio events and writes each as a line of text
 * in order of arrival, so one comparison covers the content, number and order of events. The last
 * two tests use no fixture and build their data by hand or from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Items::ItemDetailType;
using Items::ItemRepository;

namespace {

const std::string kKey = "Item/Ch1/Key";

// Every item event, in order: "Add <key> <actions>", "Remove <key>", "Audio <name>".
struct ItemEvents {
    // Recording starts here, so a test creates the recorder before the repository call it wants to
    // see.
    ItemEvents() {
        Utilities::DomainEvents::Register<&ItemEvents::OnAdd>(this);
        Utilities::DomainEvents::Register<&ItemEvents::OnRemove>(this);
        Utilities::DomainEvents::Register<&ItemEvents::OnAudio>(this);
    }
    // The handlers are registered with the address of this object, which is a local in each test,
    // so they have to go before it does.
    ~ItemEvents() {
        Utilities::DomainEvents::Unregister<&ItemEvents::OnAdd>(this);
        Utilities::DomainEvents::Unregister<&ItemEvents::OnRemove>(this);
        Utilities::DomainEvents::Unregister<&ItemEvents::OnAudio>(this);
    }
    void OnAdd(const Items::AddItemEvent& e) {
        // A null action list is written as 0, the same as an empty one.
        seen.push_back("Add " + e.ItemKey + " " + std::to_string(e.Actions ? e.Actions->size() : 0));
    }
    void OnRemove(const Items::RemoveItemEvent& e) { seen.push_back("Remove " + e.ItemKey); }
    void OnAudio(const std::shared_ptr<Utilities::ItemAudioEvent>& e) {
        seen.push_back("Audio " + e->eventName);
    }
    const Engine::Lifetime& GetLifetime() const { return life; }

    std::vector<std::string> seen;
    Engine::Lifetime life;
};

class ItemRepositoryTest : public ::testing::Test {
protected:
    // The fatal checks keep the row from being read through a null pointer. DescPage gives a known
    // start that differs from the None and OnlyIcon overrides used below.
    void SetUp() override {
        branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        row = branch->Item->Get(kKey);
        ASSERT_NE(row, nullptr);
        row->DetailType = ItemDetailType::DescPage;
    }
    ItemRepository* items = ItemRepository::I();
    Branchs::BranchInfo* branch = nullptr;
    // Borrowed from the branch's item table. It is the same object the repository lists as held,
    // not a copy.
    Items::ItemData* row = nullptr;
    Engine::LogCapture log;
};

TEST_F(ItemRepositoryTest, AddsOnceAndOverridesTheSharedRowOnlyWhenAdded) {
    ItemEvents events;
    // One default-built action is enough, since only the count reaches the recorded text: "Add
    // Item/Ch1/Key 1".
    auto exitActions = std::make_shared<std::vector<Common::ResultEvent>>(1);
    EXPECT_TRUE(items->AddItem(kKey, true, ItemDetailType::None, exitActions));
    EXPECT_EQ(row->DetailType, ItemDetailType::None) << "every later reader sees the override";
    // The repeat asks for another detail type and passes no actions. The event list below still
    // holds one Add and one Audio, so a refused add raises nothing.
    EXPECT_FALSE(items->AddItem(kKey, true, ItemDetailType::CloseUp, nullptr));
    EXPECT_EQ(row->DetailType, ItemDetailType::None) << "a held item is not touched";
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Add " + kKey + " 1", "Audio Get_" + kKey}));
    ASSERT_EQ(items->GetPlayerItems().size(), 1u);
    EXPECT_EQ(items->GetPlayerItems()[0], row) << "the table's own row";
}

TEST_F(ItemRepositoryTest, UnknownKeysAreWarnedAndSkipped) {
    ItemEvents events;
    EXPECT_FALSE(items->AddItem("Item/Ch1/Nothing", false, ItemDetailType::DescPage, nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Item Item/Ch1/Nothing not exist in database!"));
    // The unknown key stands first on purpose: the key after it is still added, so one bad entry
    // does not end the restore.
    items->AddItem(std::vector<std::string>{"Item/Ch1/Nothing", kKey});
    EXPECT_TRUE(items->HasItem(kKey));
    EXPECT_EQ(row->DetailType, ItemDetailType::DescPage) << "restoring never overrides";
    // Neither failed add left a new row behind in the table.
    EXPECT_EQ(branch->Item->Get("Item/Ch1/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "KeyItem/Ch1/Nothing not found."));
}

TEST_F(ItemRepositoryTest, RemovingRaisesItsEventsAlsoWhenNothingIsHeld) {
    ItemEvents events;
    items->RemoveItem(kKey);
    // Nothing was held, yet both events arrive, Remove before Audio. The audio name starts with
    // "Use_" here and with "Get_" on an add.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Remove " + kKey, "Audio Use_" + kKey}));
    items->AddItem(*row);
    items->RemoveItem(std::vector<std::string>{kKey});
    EXPECT_FALSE(items->HasItem(kKey));
    // An empty list asks for nothing, so it is met even with the key just removed.
    EXPECT_TRUE(items->HasItems({}));
    // Held again so that Clear has something to drop.
    items->AddItem(*row);
    items->Clear();
    EXPECT_TRUE(items->GetPlayerItems().empty());
}

TEST_F(ItemRepositoryTest, FlowEntriesApplyAtTheirOwnEnd) {
    using GameFlow::FlowMode;
    // Each entry carries the end of the flow it belongs to, and it is applied only by a call made
    // with the same mode.
    std::vector<Items::ItemFlowAction> atExit{{kKey, FlowMode::Exit, ItemDetailType::OnlyIcon}};
    items->AddItem(atExit, FlowMode::Enter);
    EXPECT_FALSE(items->HasItem(kKey));
    items->AddItem(atExit, FlowMode::Exit);
    EXPECT_TRUE(items->HasItem(kKey));
    // A flow add overrides the shared row too, here from DescPage to OnlyIcon.
    EXPECT_EQ(row->DetailType, ItemDetailType::OnlyIcon);
    // The same list serves for removal. Enter does not match the entry's Exit, so the item stays
    // held.
    items->RemoveItem(atExit, FlowMode::Enter);
    EXPECT_TRUE(items->HasItem(kKey));
    items->RemoveItem(atExit, FlowMode::Exit);
    EXPECT_FALSE(items->HasItem(kKey));
}

TEST_F(ItemRepositoryTest, ARestoredSaveKeepsTheRowsDetailTypes) {
    items->AddItem(kKey, true, ItemDetailType::None, nullptr);
    // Clear drops the held item but leaves its row alone. The type went from DescPage to None with
    // the add, and the restore by key then finds None.
    items->Clear();
    items->AddItem(std::vector<std::string>{kKey});
    EXPECT_EQ(row->DetailType, ItemDetailType::None) << "the earlier override stays until the table reloads";
}

TEST_F(ItemRepositoryTest, AHiddenItemIsHeldAllTheSame) {
    row->IsHidden = true;
    items->AddItem(*row);
    EXPECT_TRUE(items->HasItem(kKey));
    EXPECT_TRUE(items->HasItems({kKey}));
    // HasItems needs every key: one held and one unknown gives false.
    EXPECT_FALSE(items->HasItems({kKey, "Item/Ch1/Nothing"}));
    // The flag was set on the table's row and not on a copy, so it is put back by hand.
    row->IsHidden = false;
}

TEST(ItemDataTest, SubImagesAndChipGroupsAreFoundByKey) {
    Items::ItemData data("Chip");
    EXPECT_EQ(data.Type(), Settings::BaseType::Item);
    data.SubImages.emplace_back("en");
    data.SubImages.back().Path = "Sprites/Items/Chip_en";
    // A second entry with the same key. The lookup returns the earlier one, so the order of the
    // list decides.
    data.SubImages.emplace_back("en");
    data.SubImages.back().Path = "second";
    ASSERT_NE(data.GetSubImage("en"), nullptr);
    EXPECT_EQ(*data.GetSubImage("en"), "Sprites/Items/Chip_en") << "the first match";
    // A language without an entry gives null, with no fallback to "en".
    EXPECT_EQ(data.GetLanguageInfo("zh-TW"), nullptr);
    EXPECT_EQ(data.GetSubImage("zh-TW"), nullptr);

    Items::ItemSetting table;
    table.ChipGroups.resize(3);
    table.ChipGroups[0].ChipGroup = "A";
    table.ChipGroups[0].ItemKeys = {"Item/Ch1/ChipA", "Item/Ch1/ChipB"};
    table.ChipGroups[1].ChipGroup = "B";
    table.ChipGroups[1].ItemKeys = {"Item/Ch1/ChipC"};
    table.ChipGroups[2].ChipGroup = "C";
    table.ChipGroups[2].ItemKeys = {"Item/Ch1/ChipB"};
    // ChipB is listed in the first and third groups. The result points to A and C in table order
    // and skips B.
    auto found = table.FindChipGroupsByChip("Item/Ch1/ChipB");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->ChipGroup, "A");
    EXPECT_EQ(found[1]->ChipGroup, "C");
    EXPECT_TRUE(table.FindChipGroupsByChip("Item/Ch1/Key").empty());
}

TEST(ItemDataTest, ARowReadsEveryFieldFromContent) {
    Items::ItemSetting setting;
    auto* table = &setting;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"Groups": [{
        "Group": "Ch2", "Infos": [{"Target": "Lamp", "DetailType": "PhotoWithText", "ClickType": "Detail",
        "IsHidden": true, "Name": "Item/Ch2/Lamp/Name", "Desc": "Item/Ch2/Lamp/Desc", "PhotoText": "P",
        "SubImages": [{"Key": "en", "Path": "Sprites/Lamp_en"}], "PickupSound": "SFX/Pick",
        "PutbackSound": "SFX/Back", "ClickSound": "SFX/Click"}]}],
        "ChipGroups": [{"ChipGroup": "G", "ItemKeys": ["Item/Ch2/Lamp"], "PuzzleKey": "Puzzle/Ch2/Chips"}]})",
                                                       setting));
    // The JSON holds only the group "Ch2" and the target "Lamp". The full key is made from the
    // item type and these two, which gives "Item/Ch2/Lamp".
    Items::ItemData* lamp = table->Get("Item/Ch2/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Group(), "Ch2");
    EXPECT_EQ(lamp->DetailType, ItemDetailType::PhotoWithText);
    EXPECT_EQ(lamp->ClickType, Items::ItemClickType::Detail);
    EXPECT_TRUE(lamp->IsHidden);
    // Joining the fields checks three at once, and two swapped values would change the joined
    // text.
    EXPECT_EQ(lamp->Name + lamp->Desc + lamp->PhotoText, "Item/Ch2/Lamp/NameItem/Ch2/Lamp/DescP");
    EXPECT_EQ(lamp->PickupSound + lamp->PutbackSound + lamp->ClickSound, "SFX/PickSFX/BackSFX/Click");
    ASSERT_NE(lamp->GetSubImage("en"), nullptr);
    EXPECT_EQ(*lamp->GetSubImage("en"), "Sprites/Lamp_en");
    ASSERT_EQ(table->FindChipGroupsByChip("Item/Ch2/Lamp").size(), 1u);
    EXPECT_EQ(table->ChipGroups[0].PuzzleKey, "Puzzle/Ch2/Chips");
}

}  // namespace
