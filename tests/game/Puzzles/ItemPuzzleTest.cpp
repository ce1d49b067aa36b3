// Item-use puzzles: a drop on their target solves them, now or after the last pick-up.
#include <gtest/gtest.h>

#include "audio/VixAudioManager.h"
#include "engine/ui/Screen.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Items/ItemDragEdgeDetector.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Puzzles/Interaction/ItemInteractionEvent.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Interaction/PuzzleInteractivableAction.h"
#include "game/Puzzles/Interaction/PuzzleItemAnimateTrigger.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/Puzzles/Interaction/PuzzleMultiItemInteraction.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Drives item puzzles by handing an item straight to a drop target and watching the scene objects,
// the event bus and the target's handlers. A test makes a puzzle, enters it with Visit and calls
// Drop; the target accepts or refuses the item, and its callbacks lead the puzzle to its after
// look, its closing line and its end event. Those come some frames or tenths of a second apart, so
// the tests advance the world between checks. The last tests cover the screen edges during a
// puzzle and the callbacks of a target outside one.
const std::string kKey = "Item/Ch1/Key";

class ItemPuzzleTest : public PuzzleRig {
protected:
    // A puzzle root with a dial target (allowing the key) and before/after looks.
    template <class P>
    P* Make(const std::string& target) {
        auto* go = Engine::GameObject::Create(target);
        auto* p = go->AddComponent<P>();
        p->SetKey(Key(target));
        dial = Engine::GameObject::Create("Dial", go->transform())->AddComponent<Items::ItemInteractivable>();
        // Two items are allowed, so a drop can be accepted by the target and still be only one
        // part of a puzzle that needs both.
        dial->AllowItems = {kKey, "Item/Ch1/Coin"};
        // The newest target replaces the last one in the fixture, so Drop goes to the puzzle made
        // most recently. Init is not called here; a test that needs it calls it after its own
        // wiring.
        p->m_itemInteractivable = dial;
        p->m_before = Engine::GameObject::Create("Before", go->transform());
        p->m_after = Engine::GameObject::Create("After", go->transform());
        manager->CurrentPuzzle(Key(target));
        return p;
    }
    // What the manager does on entry, without the transition.
    void Visit(PuzzleBase* p) {
        // The root has to be active before the transition calls, and the events go out between the
        // start and the end of the transition. The closing Tick lets work queued by the entry run.
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        p->RaisePuzzleStateEvents();
        p->OnTransitionEnd();
        Tick();
    }
    void Drop(const std::string& itemKey) {
        auto* icon = Engine::GameObject::Create("Icon")->AddComponent<Items::ItemObject>();
        icon->Key = itemKey;
        // Ends the drag on the target directly, with no pointer movement or hit test, so only the
        // target's own state and its list decide the outcome.
        dial->OnEndDrag(icon);
    }
    Items::ItemSceneObject* SceneItem(Engine::GameObject* parent) {
        return Engine::GameObject::Create("Found", parent->transform())
            ->AddComponent<Items::ItemSceneObject>();
    }

    Items::ItemInteractivable* dial = nullptr;
};

// The keys that left the backpack, as the bar hears of them.
struct Removed {
    std::vector<std::string> keys;
    void On(const Items::RemoveItemEvent& e) { keys.push_back(e.ItemKey); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    Engine::Lifetime life;
    // Listening lasts exactly as long as the object: a test declares it at the point from which
    // removals count, and the destructor takes it off the bus.
    Removed() { Utilities::DomainEvents::Register<&Removed::On>(this); }
    ~Removed() { Utilities::DomainEvents::Unregister<&Removed::On>(this); }
};

TEST_F(ItemPuzzleTest, TheRightItemSolvesASingleItemPuzzleOneFrameLater) {
    Build({{"Lock"}});
    auto* p = Make<PuzzleItemInteraction>("Lock");
    Visit(p);
    EXPECT_TRUE(p->m_before->activeSelf());
    EXPECT_FALSE(p->m_after->activeSelf());
    EXPECT_TRUE(dial->Interactivable());
    Drop("Item/Ch1/Other");
    EXPECT_TRUE(dial->Interactivable()) << "a wrong item changes nothing";
    Drop(kKey);
    EXPECT_FALSE(p->m_before->activeSelf());
    EXPECT_TRUE(p->m_after->activeSelf());
    EXPECT_FALSE(dial->Interactivable());
    // Checked before any frame has run, which proves that the looks change in the frame of the
    // drop and the closing line only afterwards.
    EXPECT_FALSE(Saw("OS_Lower Start OS/Lock_End"));
    Tick(1);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Lock_End"));
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Lock"));
    // The end event follows the closing line after a delay, so frames are run for 0.6 s and not
    // just one.
    Engine::World::Get().RunFor(0.6f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Lock"));
}

TEST_F(ItemPuzzleTest, APickupListenerHoldsTheCompletionUntilTheLastPickup) {
    Build({{"Box"}});
    auto* p = Make<PuzzleItemInteraction>("Box");
    auto* listener = p->gameObject()->AddComponent<ItemPickupListener>();
    Items::ItemSceneObject* first = SceneItem(p->m_after.get());
    Items::ItemSceneObject* second = SceneItem(p->m_after.get());
    // The list is filled and handed over before Init, and both items lie under the after look, so
    // they can only be reached once the key has been used.
    listener->m_itemsNeedPickup = {first, second};
    p->m_itemsPickupListener = listener;
    p->Init();
    Visit(p);
    Drop(kKey);
    Tick(2);
    EXPECT_TRUE(p->m_after->activeSelf());
    EXPECT_FALSE(Saw("OS_Lower Start OS/Box_End")) << "items still to pick up";
    // Fires the pick-up event by hand. One of two is not enough; the closing line waits for the
    // second.
    first->OnPickupToStorage.Invoke();
    Tick(2);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Box_End"));
    second->OnPickupToStorage.Invoke();
    Tick(2);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Box_End"));
}

TEST_F(ItemPuzzleTest, EnteringAgainKeepsOneHandlerPair) {
    Build({{"Lock"}});
    auto* p = Make<PuzzleItemInteraction>("Lock");
    Visit(p);
    Visit(p);  // out and in without the back press, as an AutoBack exit goes
    // Each entry adds a success and a failure handler, so the second entry must not stack another
    // pair: with two, a single drop would be handled twice.
    EXPECT_EQ(dial->OnItemInteractived.Count(), 1u);
    EXPECT_EQ(dial->OnItemInteractiveFailed.Count(), 1u);
    p->OnBackStart().Forget();
    EXPECT_EQ(dial->OnItemInteractived.Count(), 0u) << "back takes them off";
    // Lets the exit run to its end before the puzzle is entered again.
    Engine::World::Get().RunFor(1);
    Visit(p);
    EXPECT_EQ(dial->OnItemInteractived.Count(), 1u);
    Drop(kKey);
    Engine::World::Get().RunFor(1);
    // The count covers the whole test, so a handler left over from an earlier visit would show up
    // as a second end event.
    EXPECT_EQ(std::count(bus->seen.begin(), bus->seen.end(), "Puzzle End Puzzle/T/Lock"), 1)
        << "one completion per use";
}

// A puzzle that starts to leave switches its targets off at once: a drop during the pend (here
// 0.3 s) falls back into the bag instead of being used up by a target nobody listens to.
TEST_F(ItemPuzzleTest, ALeavingPuzzlesTargetsTakeNothing) {
    Build({{"Lock"}, {"Shelf"}});
    for (const char* target : {"Lock", "Shelf"}) {
        SCOPED_TRACE(target);
        // The cast gives both branches a common type; two unrelated derived pointers cannot be
        // mixed in one conditional expression.
        PuzzleBase* p = target == std::string("Lock")
                            ? static_cast<PuzzleBase*>(Make<PuzzleItemInteraction>(target))
                            : Make<PuzzleMultiItemInteraction>(target);
        p->Init();
        Visit(p);
        ASSERT_TRUE(dial->Interactivable());
        Removed removed;
        p->OnBackStart().Forget();
        EXPECT_FALSE(dial->Interactivable()) << "off in the frame the back starts";
        // Dropped before the world has moved on, so it falls inside the leaving time.
        Drop(kKey);
        Engine::World::Get().RunFor(1);
        EXPECT_TRUE(removed.keys.empty());
        EXPECT_TRUE(Saw("Puzzle Pending " + Key(target)));
        // The shelf's unlock list is empty here, and such a puzzle passes at the first accepted
        // drop, so a drop that got through would complete it.
        EXPECT_FALSE(Saw("Puzzle End " + Key(target)));
    }
}

// The right item leaves the bag once the puzzle uses it, and only then.
TEST_F(ItemPuzzleTest, OnlyAUsedItemLeavesTheBag) {
    Build({{"Lock"}});
    auto* p = Make<PuzzleItemInteraction>("Lock");
    Removed removed;
    Drop(kKey);  // not entered yet: the target is inert
    // Switched on by hand to separate the two conditions: the first drop meets a target that is
    // off, this one a live target without handlers. Neither may remove the item.
    dial->m_interactivable = true;
    Drop(kKey);  // live, but nobody listens
    EXPECT_TRUE(removed.keys.empty());
    Visit(p);
    Drop(kKey);
    // Exactly one entry: the two earlier drops left no late removal behind.
    EXPECT_EQ(removed.keys, std::vector<std::string>{kKey});
}

TEST_F(ItemPuzzleTest, AMultiItemPuzzleCompletesWhenEveryUnlockObjectShows) {
    Build({{"Shelf"}, {"Empty"}});
    auto* p = Make<PuzzleMultiItemInteraction>("Shelf");
    for (const char* name : {"Key", "Coin"}) {
        PuzzleMultiItemInteraction::UnlockData unlock;
        unlock.ItemKey = std::string("Item/Ch1/") + name;
        unlock.UnlockObj = Engine::GameObject::Create(std::string("Unlock") + name, p->transform());
        unlock.ItemInteractivedFlag = std::string("Flag/Ch1/") + name;
        p->m_unlockList.push_back(unlock);
    }
    p->Init();
    // Init hides the unlock objects, and each one is shown again by its own item; the puzzle is
    // complete when all of them show.
    EXPECT_FALSE(p->m_unlockList[0].UnlockObj->activeSelf());
    Visit(p);
    Drop(kKey);
    EXPECT_TRUE(p->m_unlockList[0].UnlockObj->activeSelf());
    EXPECT_TRUE(Saw("Flag End Flag/Ch1/Key"));
    // The key shows its object and raises its own flag at once, but the puzzle keeps its before
    // look until the coin has been used too.
    EXPECT_TRUE(p->m_before->activeSelf()) << "one of two";
    Tick(2);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Shelf_End"));
    Drop("Item/Ch1/Coin");
    EXPECT_TRUE(p->m_after->activeSelf());
    Tick(2);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Shelf_End"));

    // Make points the fixture's target at this second puzzle, so the drop below no longer reaches
    // the shelf.
    auto* empty = Make<PuzzleMultiItemInteraction>("Empty");
    empty->Init();
    Visit(empty);
    Drop(kKey);
    Tick(2);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Empty_End")) << "an empty list passes at the first drop";
}

TEST_F(ItemPuzzleTest, TheAnimatedVariantCanWaitForItsAnimation) {
    Build({{"Safe"}});
    auto* p = Make<PuzzleItemAnimateTrigger>("Safe");
    p->m_completeAtAnimateFinished = true;
    Visit(p);
    Drop(kKey);
    EXPECT_FALSE(p->ShowBackBtn()) << "back is off after the use";
    // Without the wait the closing line comes within a few frames, so five frames of silence show
    // that the puzzle is held back by the animation.
    Tick(5);
    EXPECT_FALSE(Saw("OS_Lower Start OS/Safe_End"));
    // Stands in for the call made at the end of the animation.
    p->AnimateFinishedCall();
    Tick(3);
    EXPECT_TRUE(Saw("OS_Lower Start OS/Safe_End"));
}

TEST_F(ItemPuzzleTest, TheEdgesDoNotTurnTheViewWhileAPuzzleRuns) {
    Plan row{"Lock"};
    row.body = CanvasPuzzle("Lock");
    Build({row});
    int turns = 0;
    // Only the address matters: it is the handler's identity. That is why the handler taken off at
    // the end can have an empty body and still match the one registered here.
    static const int kTurn = 0;
    Utilities::DomainEvents::Register<Inputs::InputDragEvent>(
        Utilities::DomainEvents::Handler<Inputs::InputDragEvent>::Make(
            &kTurn, [&](const Inputs::InputDragEvent&) { ++turns; }));
    auto* edge = Engine::GameObject::Create("Edge")->AddComponent<Items::ItemDragEdgeDetector>();
    Engine::Screen::SetResolution(1920, 1080);
    // 20 pixels from the right edge and 10 from the top of the screen. This first turn proves that
    // the point does trigger the edge, so the unchanged count later means something.
    edge->Detect({1900, 1070});
    EXPECT_EQ(turns, 1);
    Load("Lock");
    Enter("Lock");
    ASSERT_TRUE(manager->isPuzzleRunning());
    edge->Detect({1900, 1070});
    EXPECT_EQ(turns, 1) << "no turn inside a puzzle";
    // The registered handler refers to a local counter, so it has to leave the bus before the test
    // returns.
    Utilities::DomainEvents::Unregister<Inputs::InputDragEvent>(
        Utilities::DomainEvents::Handler<Inputs::InputDragEvent>::Make(&kTurn,
                                                                       [](const Inputs::InputDragEvent&) {}));
}

// The two scene routes of a target's callbacks: ItemInteractionEvent next to the target, and the
// PuzzleInteractivableAction record a puzzle may hold (through a subclass: its CurrentPuzzle is
// protected).
TEST_F(ItemPuzzleTest, TheSceneRoutesOfATargetsCallbacks) {
    struct Action : PuzzleInteractivableAction {
        using PuzzleInteractivableAction::CurrentPuzzle;
    } action;
    auto* go = Engine::GameObject::Create("Box");
    dial = go->AddComponent<Items::ItemInteractivable>();
    dial->AllowItems = {kKey};
    // No puzzle is entered here to switch the target on, so it is done by hand.
    dial->m_interactivable = true;
    auto* route = go->AddComponent<ItemInteractionEvent>();
    route->ItemFailedOS = "OS/Ch1/Box_Failure";
    std::vector<std::string> seen;
    // The values are equal but the addresses differ, and the addresses keep the three listeners
    // apart.
    static const int kCollected = 0, kUsed = 0, kFailed = 0;
    route->ItemCollected.AddListener(Engine::Callback<std::string>::Make(
        &kCollected, [&seen](std::string key) { seen.push_back("collected " + key); }));
    action.m_itemInteractivable = dial;
    action.m_itemInteractivedSound = "SFX/Ch1/Box";
    action.onItemInteracted.AddListener(
        Engine::Callback<>::Make(&kUsed, [&seen] { seen.push_back("used"); }));
    action.onItemInteractedFailed.AddListener(
        Engine::Callback<>::Make(&kFailed, [&seen] { seen.push_back("failed"); }));
    // Connects the record to the target; it comes after the sound and the listeners have been set,
    // and before the first drop.
    action.CurrentPuzzle();
    FlowTest::BusLog events;
    Vix::VixAudioManager::SetListener([&seen](const Vix::AudioInstruction& i) {
        // Other audio operations are left out, so the exact comparisons below see one-shot sounds
        // only.
        if (i.Operation == "PlayOneShot") seen.push_back("sound " + i.Key);
    });
    Drop("Item/Ch1/Coin");
    // This target allows the key alone, so the coin is refused: one failure callback, no sound and
    // nothing collected.
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
    EXPECT_TRUE(events.Saw("OS_Lower Start OS/Ch1/Box_Failure")) << "the refusal's line";
    seen.clear();
    Drop(kKey);
    // The whole list is compared, which fixes the order too: the component beside the target
    // reports first, then the sound plays, then the record's own callback runs.
    EXPECT_EQ(seen, (std::vector<std::string>{"collected " + kKey, "sound SFX/Ch1/Box", "used"}));
    EXPECT_TRUE(log.Contains("Item interactvied: " + kKey));
    seen.clear();
    action.HandleItemInteractived("");
    EXPECT_TRUE(seen.empty()) << "an empty key does nothing";
    // The listener writes to a local vector and must be replaced before that vector goes out of
    // scope.
    Vix::VixAudioManager::SetListener({});
}

}  // namespace
