// The map under its glass: the pull back into the region, the enlarged map's offset, and back
// completing a ready map.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemObject.h"
#include "game/Puzzles/Map/MapRule.h"
#include "game/Puzzles/Map/PuzzleMap.h"
#include "game/Puzzles/Map/PuzzleMapGrabbable.h"
#include "game/Puzzles/Map/PuzzleMapMagnifier.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A square region with a notch cut into its right side.
const std::vector<Vector2> kRegion{{-100, -100}, {100, -100}, {100, -20}, {40, 0},
                                   {100, 20},    {100, 100},  {-100, 100}};

// The result is the way from the pivot to the nearest point of the outline, and zero inside or on
// it. In the notch, (80, 0) is equally far from both sloping sides. The nearest point of the lower
// one, which comes first in `kRegion`, is (76, -12), hence (-4, -12); another point order, or a
// tie settled the other way, would give (-4, 12).
TEST(MapRuleTest, TheGlassIsPulledToTheNearestEdgePoint) {
    const struct {
        Vector2 pivot, delta;
    } cases[] = {
        {{0, 0}, {0, 0}},          // inside: stays
        {{100, 50}, {0, 0}},       // on the edge: stays
        {{150, 50}, {-50, 0}},     // right of the region
        {{-130, 130}, {30, -30}},  // beyond a corner: to the corner
        {{80, 0}, {-4, -12}},      // in the notch: to the first of its two equally near sides
        {{0, -400}, {0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pivot.x << "," << c.pivot.y);
        Vector2 d = Tarn::Puzzles::MapRule::SnapDelta(kRegion, c.pivot);
        EXPECT_NEAR(d.x, c.delta.x, 1e-3f);
        EXPECT_NEAR(d.y, c.delta.y, 1e-3f);
    }
    EXPECT_EQ(Tarn::Puzzles::MapRule::SnapDelta({}, {5, 5}), Vector2(0, 0)) << "no region, no pull";
}

// Each axis gives -(scale - 1) * position: scale 3 with x 10 makes -20, and scale 2 with y -5
// makes 5. At scale 1 the factor is zero, and the z of 4 is dropped.
TEST(MapRuleTest, TheEnlargedMapMovesAgainstTheGlass) {
    using Tarn::Puzzles::MapRule::ScaleUpOffset;
    EXPECT_EQ(ScaleUpOffset({2, 2, 1}, {10, 0, 0}), Vector3(-10, 0, 0)) << "2x: 10 right moves it 10 left";
    EXPECT_EQ(ScaleUpOffset({1, 1, 1}, {10, 7, 0}), Vector3(0, 0, 0)) << "unscaled: it stays";
    EXPECT_EQ(ScaleUpOffset({3, 2, 1}, {10, -5, 4}), Vector3(-20, 5, 0)) << "per axis, z flat";
}

// The first back completes if the state is Current and the map either has no target or has had its
// item used. The rows change one of these conditions at a time.
TEST(MapRuleTest, BackCompletesOnlyAReadyMapEnteredCurrentAndOnlyOnce) {
    using Tarn::Puzzles::MapRule::Progress;
    const struct {
        PuzzleState state;
        bool hasTarget, itemUsed;
        Progress::Back first;
    } cases[] = {
        {PuzzleState::Current, false, false, Progress::Back::Complete},
        {PuzzleState::Current, true, false, Progress::Back::Leave},
        {PuzzleState::Current, true, true, Progress::Back::Complete},
        {PuzzleState::Before, false, false, Progress::Back::Leave},
        {PuzzleState::After, true, false, Progress::Back::Leave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << c.hasTarget << c.itemUsed);
        Progress p;
        p.Enter(c.state, c.hasTarget);
        if (c.itemUsed) p.ItemUsed();
        EXPECT_EQ(p.RequestBack(), c.first);
        EXPECT_EQ(p.RequestBack(), Progress::Back::Leave) << "a later request leaves at once";
        // The exit flag raised by the requests above has to fall on a new entry, or a map left
        // pending could not be completed on a later visit.
        p.Enter(c.state, c.hasTarget);
        EXPECT_FALSE(p.isExit()) << "a new visit starts over";
    }
}

// Runs a real map with the rig's puzzle manager and back stack, and notes in `seen` which state
// events the map raises, in order. A test calls `MakeMap` once and then `Enter` for each visit.
class MapPuzzleTest : public PuzzleRig {
protected:
    PuzzleMap* MakeMap(bool withTarget) {
        Build({{"Map"}});
        auto* go = GameObject::Create("Map");
        map = go->AddComponent<PuzzleMap>();
        map->SetKey(Key("Map"));
        map->m_before = GameObject::Create("Before", go->transform());
        map->m_after = GameObject::Create("After", go->transform());
        if (withTarget) {
            target = GameObject::Create("Spot", go->transform())->AddComponent<Items::ItemInteractivable>();
            target->AllowItems = {"Item/T/Lens"};
            map->m_itemInteractivable = target;
        }
        // Each callback is made with an address of its own. Two separate objects have different
        // addresses although both hold 0, and being static they outlive this call.
        static const int kCurrent = 0, kAfter = 0;
        map->onCurrent.AddListener(
            Engine::Callback<>::Make(&kCurrent, [this] { seen.push_back("current"); }));
        map->onAfter.AddListener(Engine::Callback<>::Make(&kAfter, [this] { seen.push_back("after"); }));
        // Children, target and listeners are in place before `Init`, and the puzzle is made
        // current after it, so that the first `Enter` raises the current event.
        map->Init();
        manager->CurrentPuzzle(Key("Map"));
        return map;
    }
    // Plays one visit in order: the object is activated, the state events are raised between the
    // start and the end of the transition, and the map goes onto the back stack, which is how
    // `TryBack` reaches it.
    void Enter() {
        map->gameObject()->SetActive(true);
        map->OnTransitionStart();
        map->RaisePuzzleStateEvents();
        map->OnTransitionEnd();
        back->Push(map);
        Tick();
    }
    // Ends a drag on the target without any pointer. It needs a map made with a target, since
    // `target` is null otherwise.
    void Use(const std::string& item) {
        auto* icon = GameObject::Create("Icon")->AddComponent<Items::ItemObject>();
        icon->Key = item;
        target->OnEndDrag(icon);
    }

    PuzzleMap* map = nullptr;
    Items::ItemInteractivable* target = nullptr;
    std::vector<std::string> seen;
};

TEST_F(MapPuzzleTest, AMapWithoutATargetCompletesOnTheFirstBack) {
    MakeMap(false);
    Enter();
    EXPECT_EQ(seen, std::vector<std::string>{"current"});
    // The task is not awaited; running the world afterwards gives the completion time to play out.
    back->TryBack().Forget();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Map_End"));
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Map"));
    EXPECT_FALSE(Saw("Puzzle Pending Puzzle/T/Map")) << "completing is the way out";
}

TEST_F(MapPuzzleTest, AMapWithATargetPendsUntilItsItemIsUsedThenBackCompletesIt) {
    MakeMap(true);
    Enter();
    back->TryBack().Forget();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle Pending Puzzle/T/Map"));
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Map"));

    // The first visit left a pending event and a "current" entry, so both records are emptied to
    // let the checks below speak for the second visit alone.
    bus->seen.clear();
    seen.clear();
    Enter();
    Use("Item/T/Other");
    EXPECT_TRUE(target->Interactivable()) << "a wrong item changes nothing";
    Use("Item/T/Lens");
    EXPECT_EQ(seen, (std::vector<std::string>{"current", "after"}));
    EXPECT_FALSE(target->Interactivable());
    // The same span in which a completing back raises its end event, so the silence shows that the
    // item only makes the map ready.
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Map")) << "using the item does not complete it";
    back->TryBack().Forget();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Map"));
    EXPECT_FALSE(Saw("Puzzle Pending Puzzle/T/Map"));
}

// The glass on a plain object: a drop with its pivot outside the region pulls it back by the
// pivot's way to the nearest edge point, keeping its local z; inside, it stays.
TEST_F(MapPuzzleTest, TheGlassDroppedOutsideComesBackToTheNearestEdge) {
    Build({});
    auto* region = GameObject::Create("Region")->AddComponent<Engine::PolygonCollider2D>();
    region->SetPoints(kRegion);
    auto* glassGo = GameObject::Create("Glass");
    auto* glass = glassGo->AddComponent<PuzzleMapGrabbable>();
    auto* pivot = GameObject::Create("Pivot", glassGo->transform());
    pivot->transform()->SetLocalPosition({0, -30, 0});  // the lens centre below the handle
    glass->_polygonCollider = region;
    glass->_constrainPivot = pivot->transform();
    // The pivot is at (20, 0), left of the notch's tip at x = 40, and so inside the region.
    glass->transform()->SetLocalPosition({20, 30, 7});
    glass->SnapToAvaliableRegion();
    EXPECT_EQ(glass->transform()->localPosition(), Vector3(20, 30, 7)) << "inside: left alone";
    glass->transform()->SetLocalPosition({170, 80, 7});  // pivot at (170, 50)
    // The pull is worked out for the pivot but applied to the glass: the pivot goes from (170, 50)
    // to (100, 50), and the same -70 in x takes the glass from (170, 80) to (100, 80).
    glass->SnapToAvaliableRegion();
    EXPECT_EQ(glass->transform()->localPosition(), Vector3(100, 80, 7));
    EXPECT_TRUE(log.Contains("[Map] glass pulled back to (100, 80)"));
}

TEST_F(MapPuzzleTest, TheMagnifierKeepsItsFollowersOnTheGlassAndShiftsTheEnlargedMap) {
    Build({});
    auto* board = GameObject::Create("Board");
    auto* glass = GameObject::Create("Glass", board->transform());
    auto* glassRect = glass->AddComponent<Engine::RectTransform>();
    auto* lens = GameObject::Create("Lens");
    auto* big = GameObject::Create("BigMap", board->transform());
    auto* bigRect = big->AddComponent<Engine::RectTransform>();
    bigRect->SetLocalScale({2, 2, 1});
    auto* magnifier = board->AddComponent<PuzzleMapMagnifier>();
    magnifier->_moveTarget = glassRect;
    magnifier->_followTrans = {lens->transform()};
    magnifier->_scaleUpMap = bigRect;
    glassRect->SetLocalPosition({10, 0, 0});
    Tick();
    // The lens is not a child of the board, so the two are compared by world position.
    EXPECT_EQ(lens->transform()->position(), glassRect->position());
    EXPECT_EQ(bigRect->localPosition(), Vector3(-10, 0, 0));
    // The shift follows from where the glass is now and does not add up over moves: (-4, 6) at
    // scale 2 gives (4, -6), whereas adding to the earlier (-10, 0) would give (-6, -6).
    glassRect->SetLocalPosition({-4, 6, 0});
    Tick();
    EXPECT_EQ(bigRect->localPosition(), Vector3(4, -6, 0));
}

}  // namespace
