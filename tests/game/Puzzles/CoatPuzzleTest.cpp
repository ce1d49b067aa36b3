// The coat's pockets: the one opened last holds the pointer, and only picking it up completes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/MiniGame/Coat/CoatPocket.h"
#include "game/Puzzles/MiniGame/Coat/CoatRule.h"
#include "game/Puzzles/MiniGame/Coat/PuzzleCoat.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Engine::GameObject;

namespace {

// Tests the coat at two levels: first the bare rule that decides which opening reveals the
// pointer, then whole coats whose pockets are tapped. MakeCoat builds and enters a coat, Tap opens
// a pocket, and OpenInOrder checks the pictures, the count and the final-step line along the way.
// Completion is driven separately, by raising the pick-up event of the pocket's item.
TEST(CoatRuleTest, OnlyTheLastOpenedPocketHoldsThePointer) {
    Tarn::Puzzles::CoatRule::Pockets coat(3);
    EXPECT_FALSE(coat.Open().holdsPointer);
    EXPECT_FALSE(coat.Open().holdsPointer);
    auto last = coat.Open();
    EXPECT_TRUE(last.holdsPointer);
    EXPECT_EQ(last.count, 3);
    EXPECT_TRUE(coat.pointerFound());
    EXPECT_FALSE(coat.Open().holdsPointer) << "found once";
    Tarn::Puzzles::CoatRule::Pockets single(1);
    EXPECT_TRUE(single.Open().holdsPointer);
}

// Each test calls MakeCoat once before anything else, since the other helpers work on the coat it
// stores.
class CoatPuzzleTest : public PuzzleRig {
protected:
    // A coat of `count` pockets, each with closed and open looks, a tappable object and a pointer
    // pick-up; entered Current.
    PuzzleCoat* MakeCoat(int count, bool withPointers = true) {
        Build({{"Coat"}});
        auto* go = GameObject::Create("Coat");
        coat = go->AddComponent<PuzzleCoat>();
        coat->SetKey(Key("Coat"));
        coat->m_openPocketSound = "SFX/T/Pocket";
        for (int i = 0; i < count; ++i) {
            auto* slot = GameObject::Create("Slot" + std::to_string(i + 1), go->transform());
            auto image = [slot](const std::string& name, bool shown) {
                auto* o = GameObject::Create(name, slot->transform());
                o->SetActive(shown);
                return o->AddComponent<Engine::Image>();
            };
            // At the start only the closed picture shows; the open one and the pointer wait hidden
            // until the pocket is tapped.
            Engine::Image* closed = image("Closed", true);
            Engine::Image* open = image("Open", false);
            Engine::Image* pointer = image("Pointer", false);
            // The tappable object sits beside the pictures, not above them in the hierarchy, so
            // hiding it after a tap leaves the open pocket and the pointer visible.
            auto* tap = GameObject::Create("Pocket" + std::to_string(i + 1), slot->transform());
            auto* pocket = tap->AddComponent<CoatPocket>();
            pocket->pocketDisplay.before = closed;
            pocket->pocketDisplay.after = open;
            pocket->pointer = pointer;
            // Without this the pointer picture still exists but there is nothing to pick up, which
            // is the case the coat refuses.
            if (withPointers)
                pocket->itemSceneObject = pointer->gameObject()->AddComponent<Items::ItemSceneObject>();
            coat->pockets.emplace_back(pocket);
        }
        // The state is set and the pockets are listed before Init, and the transition calls follow
        // activation, as on a normal entry.
        manager->CurrentPuzzle(Key("Coat"));
        coat->Init();
        go->SetActive(true);
        coat->OnTransitionStart();
        coat->OnTransitionEnd();
        Tick();
        return coat;
    }
    CoatPocket* Pocket(int i) const { return coat->pockets[static_cast<size_t>(i)].get(); }
    bool PointerShown(int i) const { return Pocket(i)->pointer->gameObject()->activeSelf(); }
    void Tap(int i) {
        Engine::PointerEventData data;
        // Calls the handler directly, so a tap reaches a pocket whose object is already hidden;
        // any refusal must come from the pocket or the coat.
        Pocket(i)->OnPointerClick(data);
    }

    // Opens the pockets in this order: each shows open and hides its tappable object; only the
    // last shows the pointer, with the final-step line.
    void OpenInOrder(const std::vector<int>& order) {
        for (size_t k = 0; k < order.size(); ++k) {
            SCOPED_TRACE(k);
            // Checked before each tap, so a line announced by any pocket but the last fails the
            // test at the next step.
            EXPECT_FALSE(Saw("OS_Lower Start OS/Coat_FinalStep"));
            Tap(order[k]);
            EXPECT_TRUE(Pocket(order[k])->pocketDisplay.after->gameObject()->activeSelf());
            EXPECT_FALSE(Pocket(order[k])->pocketDisplay.before->gameObject()->activeSelf());
            EXPECT_FALSE(Pocket(order[k])->gameObject()->activeSelf()) << "its tappable object hides";
            EXPECT_EQ(coat->openedPocketsCount, static_cast<int>(k + 1));
        }
        const int last = order.back();
        // For the order 1, 2, 0 the last index is 0, so only pocket 0 may show its pointer.
        for (int i = 0; i < static_cast<int>(order.size()); ++i) EXPECT_EQ(PointerShown(i), i == last) << i;
        EXPECT_TRUE(coat->pointerFound);
        EXPECT_TRUE(Saw("OS_Lower Start OS/Coat_FinalStep"));
        // Object names count from 1 and indices from 0: index 0 is logged as Pocket1.
        EXPECT_TRUE(log.Contains("find pointer Pocket" + std::to_string(last + 1)));
    }

    PuzzleCoat* coat = nullptr;
};

TEST_F(CoatPuzzleTest, OpenedSecondThirdFirstThePointerIsInTheFirst) {
    MakeCoat(3);
    OpenInOrder({1, 2, 0});
}

TEST_F(CoatPuzzleTest, OpenedInListOrderThePointerIsInTheThird) {
    MakeCoat(3);
    OpenInOrder({0, 1, 2});
}

TEST_F(CoatPuzzleTest, ASecondTapOnAnOpenPocketDoesNothing) {
    MakeCoat(3);
    Tap(0);
    Pocket(0)->gameObject()->SetActive(true);  // even were it reached again
    Tap(0);
    // The count is what decides which pocket holds the pointer, so a repeated tap must not raise
    // it.
    EXPECT_EQ(coat->openedPocketsCount, 1);
    EXPECT_FALSE(Pocket(0)->isInteractable);
}

TEST_F(CoatPuzzleTest, OnlyPickingUpThePointerCompletes) {
    MakeCoat(2);
    Tap(1);
    // Pocket 0 is opened second of two, so the pointer is there although it comes first in the
    // list.
    Tap(0);
    EXPECT_TRUE(PointerShown(0));
    EXPECT_TRUE(Saw("OS_Lower Start OS/Coat_FinalStep"));
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Coat")) << "the open pocket is not the end";
    Pocket(0)->itemSceneObject->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Coat"));
    // The completion step is called by hand here, and one tick must be enough for it to finish.
    auto done = coat->OnCompleted();
    Tick();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(Pocket(1)->PocketOpened.Count(), 0u) << "the coat lets go of its pockets";
}

TEST_F(CoatPuzzleTest, ACoatWithAPocketLackingItsPointerIsRefusedAndInert) {
    MakeCoat(2, false);
    // The coat is still built and entered; being inert means that the taps below change neither
    // the count nor the pocket. The error text numbers pockets from 0, unlike the object names.
    EXPECT_TRUE(coat->IsInert());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[Coat] Puzzle/T/Coat: pocket 0 has no pointer to pick up"));
    Tap(0);
    Tap(1);
    EXPECT_EQ(coat->openedPocketsCount, 0);
    EXPECT_TRUE(Pocket(0)->gameObject()->activeSelf());
}

}  // namespace
