/*
 * Follows the positions of one demo layout through the layout manager, which keeps a state for
 * each position under its layout key. The demo is loaded first, Init then sets up the listed
 * positions, and a table of Enter and Exit steps runs on that shared state. The steps build on
 * each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/Layout/LayoutInfo.h"
#include "game/Layout/LayoutManager.h"
#include "game/Layout/LayoutSetting.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Layout::LayoutManager;

namespace {

const std::string kSafe = "Layout/Ch1/Safe";

TEST(LayoutManagerTest, PositionsArePlacedTakenAndCreatedOnFirstUse) {
    Engine::LogCapture log;
    Branchs::BranchInfo* branch = LoadDemo();
    ASSERT_NE(branch, nullptr);
    const Layout::LayoutInfo* safe = branch->Layout->GetInfo(kSafe);
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->NPOKey, "NPO/Ch1/Safe");
    ASSERT_EQ(safe->Positions.size(), 1u);
    EXPECT_TRUE(safe->Positions[0].Items.at(0).IsCorrect);

    auto* layouts = LayoutManager::I();
    // Entered before Init on purpose: the position must read as empty afterwards, which shows that
    // Init discards earlier state.
    layouts->Enter(kSafe, "Keyhole", "Item/Ch1/Key");
    layouts->Init();
    // After Init every listed position is inactive with no item.
    ASSERT_EQ(layouts->States.at(kSafe).size(), 1u);
    EXPECT_FALSE(layouts->IsTrue(kSafe, "Keyhole"));
    EXPECT_EQ(layouts->GetPosInfo(kSafe, "Keyhole").CurrentItemKey, "");

    struct Step {
        const char* what;
        const char* pos;
        const char* item;  // null: Exit
        bool active;
        const char* held;
    };
    const Step steps[] = {
        {"enter", "Keyhole", "Item/Ch1/Key", true, "Item/Ch1/Key"},
        {"second enter replaces", "Keyhole", "Item/Ch1/Letter", true, "Item/Ch1/Letter"},
        {"exit", "Keyhole", nullptr, false, ""},
        {"unlisted position is created", "Shelf", "Item/Ch1/Key", true, "Item/Ch1/Key"},
        {"exit of a position never entered", "Drawer", nullptr, false, ""},
    };
    // Each step is checked through both queries, since the active flag and the held item have to
    // change together.
    for (const Step& s : steps) {
        if (s.item)
            layouts->Enter(kSafe, s.pos, s.item);
        else
            layouts->Exit(kSafe, s.pos);
        EXPECT_EQ(layouts->IsTrue(kSafe, s.pos), s.active) << s.what;
        EXPECT_EQ(layouts->GetPosInfo(kSafe, s.pos).CurrentItemKey, s.held) << s.what;
    }
    // Keyhole was listed, Shelf was created by Enter and Drawer by Exit, so even leaving an
    // unknown position adds a state.
    EXPECT_EQ(layouts->States.at(kSafe).size(), 3u);
    // A missing layout or position answers false.
    EXPECT_FALSE(layouts->IsTrue("Layout/Ch1/Missing", "Keyhole"));
    EXPECT_FALSE(layouts->IsTrue(kSafe, "Missing"));
}

}  // namespace
