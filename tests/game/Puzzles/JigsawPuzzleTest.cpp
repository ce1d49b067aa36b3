// Jigsaws: chips dragged by a finger snap to a touching neighbour inside the square window,
// groups move and merge as one, and the finished picture glides home once.
#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "tests/game/Puzzles/JigsawRig.h"

using namespace PuzzleTest;

namespace {

// Drives the jigsaw with finger drags, then reads the result from the chips, the group list and
// the log. SetUp only prepares the canvas; a test builds its puzzle through Make, or by hand when
// a chip must change before Init, and drops chips relative to their finished offsets. A join shows
// both in the transform tree and in Combines(). Once all chips are joined that list empties, and
// world time must run for the glide and its moment.
class JigsawTest : public JigsawRig {
protected:
    void SetUp() override { SetUpJigsaw("Jig"); }
    PuzzleJigsawBase* Make(int n, std::vector<int> hidden = {}) {
        p = MakeJigsaw<PuzzleJigsawBase>("Jig", n, std::move(hidden));
        Open(p);
        return p;
    }
    JigsawChip* C(int i) const { return ChipAt(p, i); }
    // `parent` is the chip that leads the group, not necessarily the neighbour that was touched.
    bool Joined(int member, int parent) const {
        return C(member)->IsCompleted && C(member)->transform()->parent() == C(parent)->transform();
    }
    PuzzleJigsawBase* p = nullptr;
};

TEST_F(JigsawTest, ADropSnapsInsideASquareWindowOfThirtyUnits) {
    struct Case {
        float dx, dy;
        bool snaps;
    };
    for (Case c : {Case{30, 30, true}, Case{-30, -30, true}, Case{30, -30, true}, Case{30.5f, 0, false},
                   Case{0, -30.5f, false}, Case{-30.5f, 30, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        if (p) Engine::Object::Destroy(p->gameObject());
        Tick();
        Make(3);
        DropBeside(C(1), C(0), 1, 0, c.dx, c.dy);
        // EndOf(1) - EndOf(0) is (100, 0), so with C0 at (10, 450) the exact place is (110, 450).
        // An offset of 30 still snaps and 30.5 does not, though the outlines overlap by 49.5
        // pixels or more even then: the window decides, not the contact.
        const Engine::Vector2 placed = Pos(C(0)) + (EndOf(1) - EndOf(0));
        if (c.snaps) {
            EXPECT_TRUE(Joined(1, 0));
            EXPECT_NEAR(placed.x, Pos(C(1)).x, 1e-3f);
            EXPECT_NEAR(placed.y, Pos(C(1)).y, 1e-3f);
            EXPECT_TRUE(log.Contains("### 合併C1 & C0"));
        } else {
            EXPECT_FALSE(C(1)->IsCompleted);
            EXPECT_NEAR(placed.x + c.dx, Pos(C(1)).x, 1e-3f);  // stays where it was dropped
            EXPECT_TRUE(p->Combines().empty());
        }
    }
}

TEST_F(JigsawTest, AGroupDroppedBesideAFreeChipPullsItIn) {
    Make(4);
    DropBeside(C(1), C(0), 1, 0);
    ASSERT_TRUE(Joined(1, 0));
    const Engine::Vector2 chip2 = Pos(C(2));
    // The group is dragged by its parent; its member follows.
    DropBeside(C(0), C(2), 0, 2, 12, -7);
    // C0 was dropped at (202, 443), where its outline ends at x = 342, short of C2's at 350. C1,
    // carried along to x = 302, is what touches C2, so a member's contact must count for the whole
    // group.
    EXPECT_TRUE(Joined(2, 0));
    EXPECT_NEAR(chip2.x, Pos(C(2)).x, 1e-3f);  // the free chip stays put
    EXPECT_NEAR(chip2.y, Pos(C(2)).y, 1e-3f);
    EXPECT_NEAR(Pos(C(0)).x + (EndOf(1) - EndOf(0)).x, Pos(C(1)).x, 1e-3f);
    ASSERT_EQ(1u, p->Combines().size());
    EXPECT_EQ("C0", p->Combines()[0].Parent);
    EXPECT_EQ((std::vector<std::string>{"C1", "C2"}), p->Combines()[0].Sub);
}

TEST_F(JigsawTest, GroupADroppedOnGroupBMergesIntoB) {
    Make(5);
    DropBeside(C(1), C(0), 1, 0);  // A: C0 + C1
    DropBeside(C(4), C(3), 4, 3);  // B: C3 + C4
    ASSERT_EQ(2u, p->Combines().size());
    DropBeside(C(0), C(3), 0, 3);
    EXPECT_TRUE(Joined(0, 3));
    EXPECT_TRUE(Joined(1, 3));
    EXPECT_FALSE(C(0)->IsParent);
    ASSERT_EQ(1u, p->Combines().size());
    EXPECT_EQ("C3", p->Combines()[0].Parent);
    // C4 was already in B; then come A's member and last A's old parent. A free chip would have
    // been pulled into the dropped group instead.
    EXPECT_EQ((std::vector<std::string>{"C4", "C1", "C0"}), p->Combines()[0].Sub);
    EXPECT_FALSE(p->IsFinished());  // C2 is still apart
}

TEST_F(JigsawTest, DraggingAMemberMovesNothingButBringsItToTheFront) {
    Make(4);
    DropBeside(C(1), C(0), 1, 0);
    // C2 goes to x = 210, so its outline starts at 170 while C0's ends at 150. It touches only C1,
    // yet it is hung under C0.
    DropBeside(C(2), C(0), 2, 0);
    ASSERT_TRUE(Joined(2, 0));
    // C2 lies over C1 within the group; pressing C1 raises it.
    const Engine::Vector2 c0 = Pos(C(0)), c1 = Pos(C(1));
    Engine::Vector2 grab = c1 + Engine::Vector2(kSize / 2, kSize / 2);
    Drag(grab, {grab + Engine::Vector2(60, 80), grab + Engine::Vector2(120, 160)});
    EXPECT_EQ(C(0)->transform()->childCount() - 1, C(1)->transform()->GetSiblingIndex());
    EXPECT_NEAR(c0.x, Pos(C(0)).x, 1e-3f);
    EXPECT_NEAR(c1.y, Pos(C(1)).y, 1e-3f);
}

TEST_F(JigsawTest, DragsStayInsideTheDragBox) {
    Make(2);
    JigsawChipEdge* box = p->GetComponent<JigsawChipEdge>();
    box->Edge = {300, 500};
    // Make has already opened the puzzle with the rig's wider box, so the chip must work out its
    // limits again.
    C(1)->CalculateScreenEdge();
    DragTo(C(1), {700, 300});
    EXPECT_NEAR(300, C(1)->transform()->localPosition().x, 1e-3f);
}

TEST_F(JigsawTest, AHiddenChipBlocksTheFinish) {
    Make(4, {3});
    DropBeside(C(1), C(0), 1, 0);
    DropBeside(C(2), C(0), 2, 0);
    EXPECT_TRUE(Joined(2, 0));
    EXPECT_FALSE(p->IsFinished());
    EXPECT_FALSE(p->IsGetAllItems());
    EXPECT_FALSE(p->IsGetting("C3"));
    EXPECT_TRUE(p->IsGetting("C2"));
}

TEST_F(JigsawTest, TheLastSnapGlidesHomeAfterAQuarterSecondAndFiresTheMomentLater) {
    Make(3);
    DropBeside(C(1), C(0), 1, 0);
    DropBeside(C(2), C(0), 2, 0);
    ASSERT_TRUE(p->IsFinished());
    EXPECT_TRUE(p->Combines().empty());
    EXPECT_EQ(1, Count("拼圖完成囉！"));
    const Engine::Vector2 before = Pos(C(2));
    // The runs add up: still at 0.2 s, moving at 0.4 s, no moment at 1.6 s, the moment by 1.9 s.
    Engine::World::Get().RunFor(0.2f);
    EXPECT_NEAR(before.x, Pos(C(2)).x, 1e-3f);  // still waiting
    Engine::World::Get().RunFor(0.2f);
    EXPECT_GT(std::abs(before.x - Pos(C(2)).x) + std::abs(before.y - Pos(C(2)).y), 0.1f);  // gliding
    Engine::World::Get().RunFor(1.2f);
    EXPECT_TRUE(moments.empty());
    Engine::World::Get().RunFor(0.3f);
    EXPECT_EQ(std::vector<std::string>{"JigsawFinished"}, moments);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(EndOf(i).x, Pos(C(i)).x, 1e-2f);
        EXPECT_NEAR(EndOf(i).y, Pos(C(i)).y, 1e-2f);
    }
}

TEST_F(JigsawTest, HoldingPFinishesOnlyInDevelopAndTestBuildsAndOnlyOnce) {
    using Common::BuildEnvironment;
    const int p_key = Engine::Keyboard::CodeOf("p");
    for (auto [environment, finishes] :
         {std::pair{BuildEnvironment::Release, false}, std::pair{BuildEnvironment::Demo, false},
          std::pair{BuildEnvironment::Develop, true}, std::pair{BuildEnvironment::Test, true}}) {
        SCOPED_TRACE(static_cast<int>(environment));
        if (p) Engine::Object::Destroy(p->gameObject());
        Tick();
        SetEnvironment(environment);
        // The log grows over the four cases, so the count is relative. One more finish is expected
        // either way: from the key in Develop and Test, from the snaps below in Release and Demo.
        const long before = Count("拼圖完成囉！");
        Make(3);
        Engine::Keyboard::SetKey(p_key, true);
        Tick(3);
        EXPECT_EQ(finishes, p->IsFinished());
        // The snaps that would now join everything start no second finish.
        DropBeside(C(1), C(0), 1, 0);
        DropBeside(C(2), C(0), 2, 0);
        Engine::Keyboard::SetKey(p_key, false);
        Tick(2);
        EXPECT_EQ(before + 1, Count("拼圖完成囉！"));
        Engine::World::Get().RunFor(2);
    }
}

TEST_F(JigsawTest, TwoChipsWithOneKeyAreToldAtInitAndJoinNothing) {
    p = MakeJigsaw<PuzzleJigsawBase>("Jig", 3);
    // Set before Open, because the duplicate is looked for in Init. C1's own key is unique, and
    // still it joins nothing afterwards.
    C(2)->ItemKey = "C0";
    Open(p);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "two chips share the key \"C0\""));
    DropBeside(C(1), C(0), 1, 0);
    EXPECT_FALSE(C(1)->IsCompleted);
    EXPECT_TRUE(p->Combines().empty());
}

}  // namespace
