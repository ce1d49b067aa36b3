/*
 * Exercises a bag display with two slots from the outside: rows go in through Display, and the
 * tests then look at which icon sits under which transform. Drags are simulated by invoking the
 * icon's own events, which the bag answers by moving the icon and changing its drag flag. Delayed
 * effects appear only as the World is run forward, so the order of calls and the seconds between
 * them are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/ui/Image.h"
#include "game/Items/BackpackDisplay.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemSetting.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Items::ItemObject;

namespace {

// A bag with two slot transforms, a temporary parent for dragged icons, a background mask and
// the open-bag target.
class BackpackDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        branch = LoadDemo();
        ASSERT_NE(branch, nullptr);
        // Both rows are added before Rows() asks for pointers, because adding to the table can
        // move the rows it already has.
        for (const char* name : {"Coin", "Gem"}) branch->Item->AddInfo("Ch1", Items::ItemData(name));
        auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(
            R"({"name": "Icon", "components": [{"$type": "Image"}, {"$type": "ItemObject"}]})"));
        Engine::GameObject* go = Engine::GameObject::Create("Bag");
        // The bag stays inactive until its slots, prefab and masks are assigned, so whatever
        // activation starts finds them in place. The single frame afterwards lets that start-up
        // work run.
        go->SetActive(false);
        bag = go->AddComponent<Items::BackpackDisplay>();
        bag->ItemPrefab = std::make_shared<Engine::Prefab>(tree, "Icon");
        for (const char* name : {"SlotA", "SlotB"})
            bag->itemSlots.emplace_back(Engine::GameObject::Create(name, go->transform())->transform());
        bag->m_itemTempParent = Engine::GameObject::Create("Temp", go->transform())->transform();
        bag->m_backgroundMask =
            Engine::GameObject::Create("Background", go->transform())->AddComponent<Engine::Image>();
        bag->m_bagBoxMask = Engine::GameObject::Create("BagBox", go->transform())
                                ->AddComponent<Items::ItemInteractivableBasic>();
        bag->m_bagBoxMask->m_interactivable = true;
        go->SetActive(true);
        Engine::World::Get().RunFrames(1);
    }
    std::vector<Items::ItemData*> Rows(std::initializer_list<const char*> names) {
        std::vector<Items::ItemData*> rows;
        for (const char* name : names) rows.push_back(branch->Item->Get(std::string("Item/Ch1/") + name));
        return rows;
    }
    // Searches under the slot's transform, so the answer follows the current parent: an icon moved
    // to the temporary parent by a drag is no longer found here.
    ItemObject* IconIn(size_t slot) const {
        return bag->itemSlots[slot]->GetComponentInChildren<ItemObject>(true);
    }

    Branchs::BranchInfo* branch = nullptr;
    Items::BackpackDisplay* bag = nullptr;
    Engine::LogCapture log;
};

TEST_F(BackpackDisplayTest, DisplayFillsTheSlotsInOrderAndWarnsWhenFull) {
    EXPECT_FALSE(bag->m_backgroundMask->enabled()) << "off from the start";
    // Three rows meet two slots: Key takes slot 0, Coin takes slot 1, and Gem finds no room and
    // causes the warning.
    bag->Display(Rows({"Key", "Coin", "Gem"}));
    ASSERT_NE(IconIn(0), nullptr);
    ASSERT_NE(IconIn(1), nullptr);
    EXPECT_EQ(IconIn(0)->Key, "Item/Ch1/Key");
    EXPECT_EQ(IconIn(1)->Key, "Item/Ch1/Coin");
    EXPECT_TRUE(log.Contains("Backpack is full!"));
    // A Ref tests false once its object is destroyed, which a raw pointer could not show. The
    // frame after the second Display lets the destruction take effect first.
    Engine::Ref<ItemObject> old(IconIn(0));
    bag->Display(Rows({"Gem"}));
    Engine::World::Get().RunFrames(1);
    EXPECT_FALSE(old) << "the old icons go";
    EXPECT_EQ(IconIn(0)->Key, "Item/Ch1/Gem");
}

TEST_F(BackpackDisplayTest, OpeningShowsTheBackgroundAndADraggedIconLeavingTheBagClosesIt) {
    int closed = 0;
    bag->OnCloseEvent = [&] { ++closed; };
    bag->PerformOpen();
    // The two runs bracket the delay: the mask is still off 0.4 s after opening and on by 0.6 s.
    Engine::World::Get().RunFor(0.4f);
    EXPECT_FALSE(bag->m_backgroundMask->enabled());
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(bag->m_backgroundMask->enabled());
    bag->Display(Rows({"Key"}));
    ItemObject* icon = IconIn(0);
    ASSERT_NE(icon, nullptr);
    icon->OnBeginDragEvent.Invoke(icon);
    EXPECT_EQ(icon->transform()->parent(), bag->m_itemTempParent.get());
    EXPECT_TRUE(bag->IsDragingItem);
    // The hover callback receives the icon while its drag is in progress, which is the condition
    // for closing the bag.
    bag->m_bagBoxMask->OnHoverOver(icon);
    EXPECT_EQ(closed, 1);
    Engine::World::Get().RunFor(0.1f);
    EXPECT_FALSE(bag->m_backgroundMask->enabled());
}

TEST_F(BackpackDisplayTest, APutBackFliesFadesAndLandsInTheFirstFreeSlot) {
    bag->Display(Rows({"Key"}));
    ItemObject* icon = IconIn(0);
    ASSERT_NE(icon, nullptr);
    // The test prefab's JSON lists the two components without linking them, so the image is
    // assigned by hand before the fade needs it.
    icon->itemImage = icon->GetComponent<Engine::Image>();
    icon->OnBeginDragEvent.Invoke(icon);
    icon->OnEndDragOnNothingEvent.Invoke(icon);
    EXPECT_FALSE(bag->IsDragingItem);
    // Long enough for the flight and the fade to finish, so the parent, the zero local position
    // and the alpha are read at rest.
    Engine::World::Get().RunFor(2.2f);
    EXPECT_EQ(icon->transform()->parent(), bag->itemSlots[0].get());
    EXPECT_EQ(icon->transform()->localPosition(), Engine::Vector3());
    EXPECT_LT(icon->itemImage->color().a, 0.01f) << "still faded out";
}

}  // namespace
