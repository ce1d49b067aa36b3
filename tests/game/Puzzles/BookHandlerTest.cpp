// The book puzzle's exit decision: complete on the way out when the book's task is done,
// otherwise go back; a second request passes straight through.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Controller/Book/BookHandlerBase.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Tarn::Controllers::BookHandlerBase;

namespace {

class ProbeBook : public BookHandlerBase {
public:
    void SetInteractiveSuccess() { m_isInteractiveSuccess = true; }
};

class BookHandlerTest : public PuzzleRig {
protected:
    ProbeBook* Make(const std::string& target, PuzzleState state, bool withTarget, bool withPickup) {
        auto* go = Engine::GameObject::Create(target);
        auto* p = go->AddComponent<ProbeBook>();
        p->SetKey(Key(target));
        if (withTarget)
            p->m_itemInteractivable = Engine::GameObject::Create("Slot", go->transform())
                                          ->AddComponent<Items::ItemInteractivable>();
        if (withPickup) {
            auto* listener = go->AddComponent<ItemPickupListener>();
            listener->m_itemsNeedPickup = {
                Engine::GameObject::Create("Found", go->transform())->AddComponent<Items::ItemSceneObject>()};
            p->m_itemsPickupListener = listener;
        }
        if (state == PuzzleState::Current)
            manager->CurrentPuzzle(Key(target));
        else if (state == PuzzleState::After)
            manager->PassPuzzle(Key(target));
        p->Init();
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        return p;
    }
    bool Ask(ProbeBook* p) {
        auto t = p->OnAction();
        Tick(3);
        EXPECT_TRUE(t.IsCompleted());
        return t.GetResult();
    }
};

TEST_F(BookHandlerTest, TheFourExits) {
    Build({{"Solved"}, {"Plain"}, {"Pickup"}, {"Twice"}});
    // Already solved: back it goes, without completing again.
    EXPECT_TRUE(Ask(Make("Solved", PuzzleState::After, true, false)));
    // Nothing to do: the first exit completes and the flow takes the player out.
    EXPECT_FALSE(Ask(Make("Plain", PuzzleState::Current, false, false)));
    Tick(60);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Plain"));
    // The item used but an item left to pick up: an ordinary back.
    ProbeBook* pickup = Make("Pickup", PuzzleState::Current, true, true);
    pickup->SetInteractiveSuccess();
    EXPECT_TRUE(Ask(pickup));
    Tick(60);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Pickup"));
    EXPECT_EQ(manager->GetState(Key("Pickup")), PuzzleState::Current);
    // Two requests in a row: the second passes at once and nothing completes twice.
    ProbeBook* twice = Make("Twice", PuzzleState::Current, false, false);
    EXPECT_FALSE(Ask(twice));
    EXPECT_TRUE(Ask(twice));
    Tick(60);
    EXPECT_EQ(std::count(bus->seen.begin(), bus->seen.end(), "Puzzle End Puzzle/T/Twice"), 1);
    // A new visit decides afresh.
    twice->OnTransitionStart();
    EXPECT_FALSE(twice->IsExit());
}

TEST_F(BookHandlerTest, IsSkippedThroughItsCompletion) {
    Build({{"Skip"}});
    auto* p = Engine::GameObject::Create("Skip")->AddComponent<BookHandlerBase>();
    p->SetKey(Key("Skip"));
    auto ops = FindSkipOperations(*p);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().name, "Complete");
}

}  // namespace
