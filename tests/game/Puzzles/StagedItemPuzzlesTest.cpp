// The flyer's three cuts, the starry-sky compass's two items, the wallpaper's lock and the toy
// house's drawer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/FlyerRule.h"
#include "game/Puzzles/PuzzleFlyer.h"
#include "game/Puzzles/PuzzleStarrySkyCompass.h"
#include "game/Puzzles/PuzzleWallPaper.h"
#include "game/Puzzles/ToyHouse/PuzzleToyHouse.h"
#include "tests/game/Puzzles/ItemStageRig.h"
#include "tests/game/Puzzles/TriggerAnimator.h"

using namespace PuzzleTest;
using Engine::GameObject;

namespace {

// ------------------------------------------------------------------------------------ flyer

TEST(FlyerRuleTest, EachFinishedCutAllowsOneTapForTheNextCut) {
    using Cuts = FlyerRule::Cuts;
    // The rule alone, without a puzzle around it. The scissors begin the first cut; once a cut is
    // reported finished, one tap may start the next, and that tap uses up the permission.
    Cuts cuts;
    cuts.ScissorsUsed();
    EXPECT_EQ(cuts.TapFlyer().trigger, Cuts::Trigger::None) << "before the cut has finished";
    // Each row is what one tap gives after a finished cut, and the step it leaves behind. The
    // sound numbers start at 2 because the first sound belongs to the scissors; 0 stands for no
    // sound.
    const struct {
        Cuts::Trigger trigger;
        int sound, step;
        bool hoverOff;
    } taps[] = {
        {Cuts::Trigger::Step1, 2, 2, false},
        {Cuts::Trigger::Step2, 3, 3, true},
        {Cuts::Trigger::Step1, 0, 3, false},  // after the last cut: the trigger again, nothing else
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.step);
        cuts.CutAnimationFinished();
        Cuts::Tap tap = cuts.TapFlyer();
        EXPECT_EQ(tap.trigger, t.trigger);
        EXPECT_EQ(tap.sound, t.sound);
        EXPECT_EQ(tap.hoverOff, t.hoverOff);
        EXPECT_EQ(cuts.step(), t.step);
        EXPECT_EQ(cuts.TapFlyer().trigger, Cuts::Trigger::None) << "one tap per finished cut";
    }
}

class FlyerTest : public ItemStageRig {
protected:
    PuzzleFlyer* MakeFlyer() {
        flyer = MakeStage<PuzzleFlyer>("Flyer", "Item/T/Scissors");
        auto* paper = GameObject::Create("Paper", flyer->transform());
        // The rule's Step1 fires m_step1Param, here Cut2, and Step2 fires Cut3, since Cut1 is
        // taken by the scissors. Each trigger leads to a state of the same name, which is what
        // InState looks for.
        flyer->m_animator = TriggerAnimator(paper, {"Cut1", "Cut2", "Cut3", "Done"});
        flyer->m_interactiveParam = "Cut1";
        flyer->m_step1Param = "Cut2";
        flyer->m_step2Param = "Cut3";
        flyer->m_afterParam = "Done";
        flyer->m_cutsfx_1 = "SFX/T/Cut1";
        flyer->m_cutsfx_2 = "SFX/T/Cut2";
        flyer->m_cutsfx_3 = "SFX/T/Cut3";
        flyer->m_clickEvent = paper->AddComponent<ClickHandler>();
        flyer->m_cursorHoverCollider = paper->AddComponent<Engine::BoxCollider2D>();
        return flyer;
    }
    // Calls the handler directly, with no touch or raycast, so a tap arrives even when the hover
    // collider is off. The last tap of the test depends on that.
    void TapPaper() { flyer->m_clickEvent->Click(); }
    PuzzleFlyer* flyer = nullptr;
};

TEST_F(FlyerTest, ScissorsThenTwoTapsCutTheFlyerAndTheRewardCompletesIt) {
    MakeFlyer();
    Enter(flyer);
    EXPECT_FALSE(flyer->m_cursorHoverCollider->enabled());
    Use("Item/T/Scissors");
    EXPECT_EQ(flyer->m_cutStep, 1);
    EXPECT_FALSE(flyer->CanBack());
    EXPECT_TRUE(flyer->m_cursorHoverCollider->enabled());
    // The animator takes up a trigger when it next updates, so a frame has to pass before each
    // look at its state.
    Tick();
    EXPECT_TRUE(InState(flyer->m_animator.get(), "Cut1"));
    TapPaper();
    EXPECT_EQ(flyer->m_cutStep, 1) << "a tap during the cut does nothing";
    flyer->HandleCutAnimateStepFinished();
    flyer->HandleCutAnimateStepFinished();  // reported twice, still one tap
    TapPaper();
    // The first of these two taps moves to step 2 and uses up the finished cut; the second meets a
    // cut in progress. Had the double report counted twice, the step would be 3 here.
    TapPaper();
    EXPECT_EQ(flyer->m_cutStep, 2);
    Tick();
    EXPECT_TRUE(InState(flyer->m_animator.get(), "Cut2"));
    flyer->HandleCutAnimateStepFinished();
    TapPaper();
    EXPECT_EQ(flyer->m_cutStep, 3);
    EXPECT_FALSE(flyer->m_cursorHoverCollider->enabled());
    Tick();
    EXPECT_TRUE(InState(flyer->m_animator.get(), "Cut3"));
    flyer->HandleCutAnimateStepFinished();
    // There is no fourth cut. The rule answers with the Step1 trigger, so the animator goes back
    // to Cut2, while the step stays 3 and the sound list below keeps its three entries.
    TapPaper();
    Tick();
    EXPECT_TRUE(InState(flyer->m_animator.get(), "Cut2")) << "the middle cut's trigger again";
    EXPECT_EQ(flyer->m_cutStep, 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"PlayOneShot SFX/T/Cut1", "PlayOneShot SFX/T/Cut2",
                                                "PlayOneShot SFX/T/Cut3"}));
    reward->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Flyer"));
}

// --------------------------------------------------------------------- starry-sky compass

class StarrySkyTest : public ItemStageRig {
protected:
    // Builds a puzzle of two stages: the rig's own target takes the shell, and a second drop
    // target, ShellSpot, takes the pointer. The row name is a parameter so that a test can point
    // the puzzle at a row that does not exist.
    PuzzleStarrySkyCompass* MakeCompass(const std::string& row = "StarrySkyCompass_Shell") {
        Datatable::DatatableManager::I()->Init(true);
        compass = MakeStage<PuzzleStarrySkyCompass>("Compass", "Item/T/Shell");
        compass->m_shellDatatableKey = row;
        compass->m_pointerFailedItemKey = "Item/T/Pointer";
        compass->m_pointerFailedOS = "OS/T/PointerTooEarly";
        compass->m_baseClickOS = "OS/T/Base";
        second =
            GameObject::Create("ShellSpot", compass->transform())->AddComponent<Items::ItemInteractivable>();
        second->AllowItems = {"Item/T/Pointer"};
        compass->m_secondItemInteractivable = second;
        compass->m_secondItemInteractivedSound = "SFX/T/Pointer";
        compass->m_itemInteractivedSound = "SFX/T/Shell";
        compass->m_animator = TriggerAnimator(GameObject::Create("Box", compass->transform()),
                                              {"Click", "Picked"}, {"Shell", "Pointer"});
        compass->m_clickTrigger = "Click";
        compass->m_shellBool = "Shell";
        compass->m_pointerBool = "Pointer";
        compass->m_pickedTrigger = "Picked";
        compass->m_compassSceneItem = reward;
        auto* base = GameObject::Create("Base", compass->transform());
        base->AddComponent<Engine::Image>();
        compass->m_ironBoxBaseButton = base->AddComponent<Engine::Button>();
        return compass;
    }
    // Use reaches the first target, so the second stage has its own way in: a fresh icon carrying
    // the key is dropped straight on the second target through OnEndDrag.
    void UseSecond(const std::string& item) {
        auto* icon = GameObject::Create("Icon")->AddComponent<Items::ItemObject>();
        icon->Key = item;
        second->OnEndDrag(icon);
    }
    bool Shell() const {
        return Datatable::DatatableManager::I()->GetValue("StarrySkyCompass_Shell")->BoolValue;
    }

    PuzzleStarrySkyCompass* compass = nullptr;
    Items::ItemInteractivable* second = nullptr;
};

TEST_F(StarrySkyTest, TheShellThenThePointerAndTheCompassPickedUpCompletes) {
    MakeCompass();
    // The row is made to look left over from an earlier play. It is set after MakeCompass, which
    // initialises the table, and before Enter, which must clear it again.
    Datatable::DatatableManager::I()->SetValue("StarrySkyCompass_Shell", true);
    Enter(compass);
    EXPECT_FALSE(Shell()) << "a new instance starts without the shell";
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // The pointer is a known wrong item for the first stage and gets its own line; the coin is not
    // known to it and gets the general failure line. Neither moves the puzzle on.
    Use("Item/T/Pointer");
    EXPECT_TRUE(Saw("OS_Lower Start OS/T/PointerTooEarly")) << "the pointer offered too early";
    Use("Item/T/Coin");
    EXPECT_TRUE(Saw("OS_Lower Start OS/Compass_Failure"));
    Use("Item/T/Shell");
    EXPECT_TRUE(Shell());
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->Interactivable());
    EXPECT_TRUE(compass->m_animator->GetBool("Shell"));
    EXPECT_TRUE(compass->CanBack()) << "the first stage leaves back alone";
    // The general failure line was already seen in the first stage, so without emptying the record
    // the check for the second target would pass on the old message.
    bus->seen.clear();
    UseSecond("Item/T/Coin");
    EXPECT_TRUE(Saw("OS_Lower Start OS/Compass_Failure"));
    UseSecond("Item/T/Pointer");
    EXPECT_TRUE(compass->m_animator->GetBool("Pointer"));
    EXPECT_FALSE(compass->m_ironBoxBaseButton->interactable());
    EXPECT_FALSE(compass->m_ironBoxBaseButton->GetComponent<Engine::Image>()->raycastTarget());
    EXPECT_FALSE(compass->CanBack());
    EXPECT_TRUE(compass->m_after->activeSelf());
    EXPECT_EQ(sounds, (std::vector<std::string>{"PlayOneShot SFX/T/Shell", "PlayOneShot SFX/T/Pointer"}));
    // Clicking the reward and storing it are two events. The click plays Picked and 1.5 seconds
    // later there is still no ending; the same wait after storing shows that the second event is
    // the one that completes.
    reward->OnClickToPickup.Invoke();
    Tick();
    EXPECT_TRUE(InState(compass->m_animator.get(), "Picked"));
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Compass"));
    reward->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Compass"));
}

TEST_F(StarrySkyTest, TheBaseButtonSpeaks) {
    MakeCompass();
    Enter(compass);
    compass->OnBaseClick();
    Tick();
    EXPECT_TRUE(Saw("OS_Lower Start OS/T/Base"));
    EXPECT_TRUE(InState(compass->m_animator.get(), "Click"));
}

TEST_F(StarrySkyTest, AMissingRowLeavesThePuzzleInert) {
    // With no row to hold the shell flag the puzzle turns inert on entry: it logs an error naming
    // the row and switches its first target off, so even the right item has no effect and the
    // second stage stays hidden.
    MakeCompass("StarrySkyCompass_NoSuchRow");
    Enter(compass);
    EXPECT_TRUE(compass->IsInert());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no puzzle-state row \"StarrySkyCompass_NoSuchRow\""));
    EXPECT_FALSE(target->Interactivable());
    Use("Item/T/Shell");
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------- wallpaper

TEST_F(ItemStageRig, TheWallpapersLockReactsOnceAndItsEndingCompletes) {
    auto* wall = MakeStage<PuzzleWallPaper>("Wall", "Item/T/Knife");
    // No reward is picked up in this test, so the listener is cleared and the ending has to come
    // from OnFocusPerformEnd below.
    wall->m_itemsPickupListener = nullptr;
    wall->m_animator = TriggerAnimator(GameObject::Create("Paper", wall->transform()), {"Peel", "Open"});
    wall->m_interactivedTrigger = "Peel";
    wall->m_transitionTrigger = "Open";
    wall->m_finishSound = "SFX/T/Beep";
    wall->m_electronicLock = GameObject::Create("Lock", wall->transform())->AddComponent<Engine::Button>();
    Enter(wall);
    // The lock is clicked once before the knife and twice after. The first click must be ignored,
    // and of the later two the first beeps and disables the lock, so the count ends at 1.
    wall->m_electronicLock->onClick().Invoke();
    EXPECT_EQ(Count("PlayOneShot SFX/T/Beep"), 0) << "hidden behind the paper";
    Use("Item/T/Knife");
    EXPECT_TRUE(log.Contains("Item interactvied: Item/T/Knife"));
    EXPECT_FALSE(wall->CanBack());
    EXPECT_TRUE(wall->m_after->activeSelf());
    Tick();
    EXPECT_TRUE(InState(wall->m_animator.get(), "Peel"));
    Engine::World::Get().RunFor(1.5f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Wall")) << "the item alone does not complete it";
    wall->m_electronicLock->onClick().Invoke();
    wall->m_electronicLock->onClick().Invoke();
    EXPECT_EQ(Count("PlayOneShot SFX/T/Beep"), 1);
    EXPECT_FALSE(wall->m_electronicLock->interactable());
    Tick();
    EXPECT_TRUE(InState(wall->m_animator.get(), "Open"));
    wall->OnFocusPerformEnd();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Wall"));
}

// ---------------------------------------------------------------------------------- toy house

TEST_F(ItemStageRig, TheToyHousesDrawerSoundsAsItOpens) {
    // The opened drawer is reported by calling OnDrawerOpened directly. That adds a sound; the
    // ending is then brought on by storing the reward, as for the flyer.
    auto* house = MakeStage<PuzzleToyHouse>("House", "Item/T/Key");
    house->m_drawerOpenSound = "SFX/T/Drawer";
    Enter(house);
    Use("Item/T/Key");
    house->OnDrawerOpened();
    EXPECT_EQ(Count("PlayOneShot SFX/T/Drawer"), 1);
    reward->OnPickupToStorage.Invoke();
    Engine::World::Get().RunFor(1.5f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/House"));
}

}  // namespace
