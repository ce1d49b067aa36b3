// The music box's crank and doll, and the order dish's ticket and bell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/ui/Button.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/MusicBox/PuzzleMusicBox.h"
#include "game/Puzzles/OrderDish/BellRule.h"
#include "game/Puzzles/OrderDish/PuzzleOrderDish.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "game/UI/Widgets/ClickEvent.h"
#include "game/UI/Widgets/ScrollEvent.h"
#include "tests/game/Puzzles/ItemStageRig.h"
#include "tests/game/Puzzles/TriggerAnimator.h"

using namespace PuzzleTest;
using Engine::GameObject;

namespace {

// ------------------------------------------------------------------------------- music box

class MusicBoxTest : public ItemStageRig {
protected:
    // Builds a box that takes "Item/T/Crank", with the handle, animators, doll and cursor wired by
    // hand. The doll starts inactive because its becoming active is the signal that ends the tune.
    // Call it before Enter, since the other helpers use the box it stores.
    PuzzleMusicBox* MakeBox() {
        box = MakeStage<PuzzleMusicBox>("MusicBox", "Item/T/Crank");
        Engine::Transform* root = box->transform();
        auto* handle = GameObject::Create("Handle", root);
        box->m_handleScrollEvent = handle->AddComponent<UI::ScrollEvent>();
        box->m_handleClickEvent = handle->AddComponent<UI::ClickEvent>();
        // On the handle Play is a bool, read back with GetBool. The box instead has Play and End,
        // which tests check as states.
        box->m_handleAnimator = TriggerAnimator(handle, {}, {"Play"});
        box->m_boxAnimator = TriggerAnimator(GameObject::Create("Box", root), {"Play", "End"});
        doll = GameObject::Create("Doll", root);
        doll->SetActive(false);
        box->m_dollClickEvent = doll->AddComponent<UI::ClickEvent>();
        box->m_doll = doll;
        box->m_cursorBehaviour = handle->AddComponent<UI::CursorHoverableBehaviour>();
        // Starts as a grab cursor so that the change to Unknown, once there is nothing left to
        // turn, can be seen.
        box->m_cursorBehaviour->CursorTarget = UI::CursorTarget::Puzzle_Grab;
        box->m_musicSound = "SFX/T/Tune";
        box->m_openDrawerSound = "SFX/T/Drawer";
        return box;
    }
    // Calls the click handler directly, without a pointer or a hit test, so a tap also reaches the
    // box when no crank is fitted and must be turned down there.
    void TapHandle() {
        Engine::PointerEventData data;
        box->m_handleClickEvent->OnPointerClick(data);
    }
    // Only the end of the drag is sent; that alone is enough to start the tune.
    void DragHandle() {
        Engine::PointerEventData data;
        box->m_handleScrollEvent->OnEndDrag(data);
    }

    PuzzleMusicBox* box = nullptr;
    GameObject* doll = nullptr;
};

TEST_F(MusicBoxTest, TheCrankLetsTapAndDragStartTheTuneOnceOnly) {
    MakeBox();
    Enter(box);
    EXPECT_FALSE(box->m_handleScrollEvent->enabled()) << "no crank, no turning";
    TapHandle();
    EXPECT_EQ(Count("PlayLoop SFX/T/Tune"), 0);
    Use("Item/T/Crank");
    EXPECT_TRUE(box->m_handleScrollEvent->enabled());
    EXPECT_FALSE(box->CanBack());
    EXPECT_FALSE(box->ShowBackBtn());
    // Tap and drag share one start. Of the three gestures only the first may start the loop, so
    // the count below stays at 1.
    DragHandle();
    TapHandle();
    DragHandle();
    Tick();
    EXPECT_EQ(Count("PlayLoop SFX/T/Tune"), 1);
    EXPECT_TRUE(box->m_handleAnimator->GetBool("Play"));
    EXPECT_TRUE(InState(box->m_boxAnimator.get(), "Play"));
}

TEST_F(MusicBoxTest, TheDollComingOutStopsTheTuneOpensTheDrawerAndTheRewardCompletes) {
    MakeBox();
    Enter(box);
    Use("Item/T/Crank");
    TapHandle();
    // With the doll still hidden, passing time alone must not stop the tune.
    Tick(3);
    EXPECT_EQ(Count("StopLoop SFX/T/Tune"), 0);
    doll->SetActive(true);  // the tune's animation brings it out
    Tick(2);
    EXPECT_EQ(Count("StopLoop SFX/T/Tune"), 1);
    EXPECT_EQ(Count("PlayOneShot SFX/T/Drawer"), 1);
    EXPECT_FALSE(box->m_handleAnimator->GetBool("Play"));
    // The performance is over, so the handle no longer offers itself for grabbing.
    EXPECT_EQ(box->m_cursorBehaviour->CursorTarget, UI::CursorTarget::Unknown);
    Engine::PointerEventData data;
    box->m_dollClickEvent->OnPointerClick(data);
    Tick();
    EXPECT_TRUE(InState(box->m_boxAnimator.get(), "End"));
    // The End animation alone does not finish the puzzle, however long it runs here. Picking up
    // the reward does, and the end must be raised once only.
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/MusicBox")) << "the reward is still in the drawer";
    reward->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_EQ(SeenTimes("Puzzle End Puzzle/T/MusicBox"), 1);
}

TEST_F(MusicBoxTest, ADollAlreadyOutEndsThePerformanceAtOnce) {
    MakeBox();
    Enter(box);
    Use("Item/T/Crank");
    // The doll is out before the tune starts, so there is no change from hidden to shown to wait
    // for. The tune must still start, stop and open the drawer, once each.
    doll->SetActive(true);
    TapHandle();
    Tick();
    EXPECT_EQ(Count("PlayLoop SFX/T/Tune"), 1);
    EXPECT_EQ(Count("StopLoop SFX/T/Tune"), 1);
    EXPECT_EQ(Count("PlayOneShot SFX/T/Drawer"), 1);
}

TEST_F(MusicBoxTest, EnteredSolvedTheBoxShowsItsEnd) {
    MakeBox();
    // Entering in the After state skips the whole performance: the box goes to End, the solved
    // view is shown and the cursor is cleared without a tap.
    Enter(box, PuzzleState::After);
    Tick();
    EXPECT_TRUE(InState(box->m_boxAnimator.get(), "End"));
    EXPECT_TRUE(box->m_after->activeSelf());
    EXPECT_EQ(box->m_cursorBehaviour->CursorTarget, UI::CursorTarget::Unknown);
}

// ------------------------------------------------------------------------------ order dish

TEST(BellRuleTest, RingsCountTheTicketCallsTheCartAndTheEleventhUnlocks) {
    // A bell made without an argument unlocks on ring 11. The flag passed to RingOnce says whether
    // there is a line to complain with.
    BellRule::Bell bell;
    for (int i = 1; i <= 10; ++i) {
        auto r = bell.RingOnce(true);
        EXPECT_TRUE(r.handled);
        EXPECT_TRUE(r.complains);
        EXPECT_FALSE(r.callsCart);
        EXPECT_FALSE(r.unlocks) << i;
    }
    // Placing the ticket keeps the count: the ten rings before it and this one make eleven. From
    // here a ring calls the cart instead of complaining.
    bell.PlaceTicket();
    auto eleventh = bell.RingOnce(true);
    EXPECT_TRUE(eleventh.callsCart);
    EXPECT_FALSE(eleventh.complains);
    EXPECT_TRUE(eleventh.unlocks);
    EXPECT_FALSE(bell.RingOnce(true).handled) << "once the cart is called the bell is not handled";

    // The count is 2 here and no ticket is placed, which shows that unlocking depends on the
    // number of rings alone. Rings 2 and 3 both ask for the unlock, so whoever receives it must
    // cope with repeats.
    BellRule::Bell quiet(2);
    EXPECT_FALSE(quiet.RingOnce(false).complains) << "no line to say";
    EXPECT_TRUE(quiet.RingOnce(false).unlocks);
    EXPECT_TRUE(quiet.RingOnce(false).unlocks) << "every ring past the count asks again";
    EXPECT_EQ(quiet.rings(), 3);
}

class OrderDishTest : public ItemStageRig {
protected:
    // Sets up the achievement row, then a dish that takes "Item/T/Ticket". The row is needed
    // because Unlocked reads the entry it finds directly.
    PuzzleOrderDish* MakeDish() {
        auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
        Mox::Achievement::AchievementInfo row;
        row.Key = "ACH_T_Bell";
        setting->Infos = {row};
        Mox::Achievement::AchievementManager::I()->Init(
            setting, std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting.get()));
        dish = MakeStage<PuzzleOrderDish>("Dish", "Item/T/Ticket");
        Engine::Transform* root = dish->transform();
        // The counter and the bell have separate animators that both know Ring. On the counter
        // that state stands for the cart being called, so tests look at this one.
        dish->m_animator = TriggerAnimator(GameObject::Create("Counter", root), {"Ticket", "Ring", "Served"});
        dish->m_ticketTrigger = "Ticket";
        dish->m_bellClickedTrigger = "Ring";
        dish->m_afterTrigger = "Served";
        auto* bellGo = GameObject::Create("Bell", root);
        dish->m_bellAnimator = TriggerAnimator(bellGo, {"Ring"});
        dish->m_bell = bellGo->AddComponent<Engine::Button>();
        dish->m_noTicketBellOS = "OS/T/NoTicket";
        dish->m_bellClickSound = "SFX/T/Bell";
        dish->m_cartShowUpSound = "SFX/T/Cart";
        dish->m_achievementName = "ACH_T_Bell";
        return dish;
    }
    // Fires the button's event directly rather than through a pointer, which is why the tests
    // check interactable on its own.
    void Ring() { dish->m_bell->onClick().Invoke(); }
    bool Unlocked() const {
        return Mox::Achievement::AchievementManager::I()->Find("ACH_T_Bell")->IsCompleted;
    }

    PuzzleOrderDish* dish = nullptr;
};

TEST_F(OrderDishTest, TenRingsWithoutTheTicketAndOneWithItUnlockTheAchievement) {
    MakeDish();
    Enter(dish);
    for (int i = 0; i < 10; ++i) Ring();
    EXPECT_EQ(SeenTimes("OS_Lower Start OS/T/NoTicket"), 10);
    EXPECT_EQ(Count("PlayOneShot SFX/T/Bell"), 10);
    EXPECT_FALSE(Unlocked());
    Tick();
    // Ten rings sounded and complained, but the counter has not left Idle: without the ticket its
    // Ring trigger is not set.
    EXPECT_TRUE(InState(dish->m_animator.get(), "Idle")) << "no cart without the ticket";
    Use("Item/T/Ticket");
    EXPECT_TRUE(dish->TicketPlaced());
    EXPECT_FALSE(dish->CanBack());
    Tick();
    EXPECT_TRUE(InState(dish->m_animator.get(), "Ticket"));
    // Ring 11 is the first with the ticket in place, so it both calls the cart and reaches the
    // achievement's count.
    Ring();
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(dish->m_bellClicked, 11);
    Tick();
    EXPECT_TRUE(InState(dish->m_animator.get(), "Ring")) << "the cart is called";
    Ring();
    // The cart has been called, so this ring must neither raise the count nor bring the complaint
    // back, which stays at ten.
    EXPECT_EQ(dish->m_bellClicked, 11) << "later rings are not handled";
    EXPECT_EQ(SeenTimes("OS_Lower Start OS/T/NoTicket"), 10);
    // The cart's arrival is reported by a direct call; it plays the sound but does not end the
    // puzzle. That waits for the reward.
    dish->OnCartShowUp();
    EXPECT_EQ(Count("PlayOneShot SFX/T/Cart"), 1);
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Dish"));
    reward->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_EQ(SeenTimes("Puzzle End Puzzle/T/Dish"), 1);
}

TEST_F(OrderDishTest, ARingWithoutALineStillCountsAndAnEntryStartsTheCountAgain) {
    MakeDish();
    dish->m_noTicketBellOS.clear();
    // With a limit of 3, the two rings here and the one after re-entry would add up to an unlock
    // if the count were carried over. The final check relies on that.
    dish->StepAchievement = 3;
    Enter(dish);
    Ring();
    Ring();
    EXPECT_EQ(dish->m_bellClicked, 2);
    EXPECT_FALSE(Saw("OS_Lower Start OS/T/NoTicket"));
    dish->gameObject()->SetActive(false);
    Enter(dish);
    EXPECT_EQ(dish->m_bellClicked, 0);
    Ring();
    // A handler left over from the first entry would make one ring count twice, giving 2 here.
    EXPECT_EQ(dish->m_bellClicked, 1) << "one handler after two entries";
    EXPECT_FALSE(Unlocked());
}

TEST_F(OrderDishTest, TheBellRingsOnlyInItsTurn) {
    MakeDish();
    // One dish goes through all three states in turn, so whatever an earlier entry switched off
    // must be switched on again by the next.
    Enter(dish, PuzzleState::Before);
    EXPECT_FALSE(dish->m_bell->interactable());
    EXPECT_FALSE(target->Interactivable());
    dish->gameObject()->SetActive(false);
    Enter(dish, PuzzleState::Current);
    EXPECT_TRUE(dish->m_bell->interactable()) << "a visit before its turn does not leave it dead";
    dish->gameObject()->SetActive(false);
    Enter(dish, PuzzleState::After);
    EXPECT_FALSE(dish->m_bell->interactable());
    EXPECT_TRUE(dish->m_after->activeSelf());
    Tick();
    EXPECT_TRUE(InState(dish->m_animator.get(), "Served"));
}

}  // namespace
