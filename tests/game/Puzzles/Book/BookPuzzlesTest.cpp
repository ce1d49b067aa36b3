// The paper puzzles on the book pieces: the camping book that takes an item and waits for
// pick-ups, the story book in two versions, the diary handed to an owner, the birthday card.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Book/BirthdayCardHandler.h"
#include "game/Puzzles/Book/CampingBookHandler.h"
#include "game/Puzzles/Book/DiaryHandler.h"
#include "game/Puzzles/Book/StoryBookHandler.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "tests/game/Puzzles/Book/CoverBookKit.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Tarn::Controllers::BookState;

namespace {

// Runs four kinds of paper puzzle against a rig with one row each. Tests build a handler with
// Make, hang on the optional item target and pick-up listener, then call Enter and raise events by
// hand. Completion is read from the "Puzzle End" message, and the answer to a back request tells
// whether the player simply leaves.
class BookPuzzlesTest : public PuzzleRig {
protected:
    void SetUp() override {
        Build({{"Camping"}, {"Story"}, {"Diary"}, {"Card"}});
        // The callback holds this fixture and outlives a single test unless it is cleared, which
        // the destructor does.
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    }
    ~BookPuzzlesTest() override { Vix::VixAudioManager::SetListener(nullptr); }

    // The name serves twice, for the game object and for the puzzle key, so it has to be one of
    // the rows built in SetUp.
    template <class P>
    P* Make(const std::string& target) {
        auto* p = Engine::GameObject::Create(target)->AddComponent<P>();
        p->SetKey(Key(target));
        return p;
    }
    // Call it before Enter, so that the handler has its target by the time Init runs. A handler
    // without this call has no item target at all.
    Items::ItemInteractivable* AddTarget(PuzzleItemInteraction* p) {
        auto* t =
            Engine::GameObject::Create("Slot", p->transform())->AddComponent<Items::ItemInteractivable>();
        p->m_itemInteractivable = t;
        return t;
    }
    // The listener starts with one item waiting. A test finishes it by clearing the list and
    // raising OnItemAllPicked; without this call the puzzle has no pick-ups to wait for.
    ItemPickupListener* AddPickup(PuzzleItemInteraction* p) {
        auto* listener = p->gameObject()->AddComponent<ItemPickupListener>();
        listener->m_itemsNeedPickup = {
            Engine::GameObject::Create("Found", p->transform())->AddComponent<Items::ItemSceneObject>()};
        p->m_itemsPickupListener = listener;
        return listener;
    }
    // The state goes to the manager before Init, since the handler is set up from it. Init,
    // activation, transition and state events then follow in that order, with two ticks for work
    // that waits for a frame.
    void Enter(PuzzleBase* p, PuzzleState state) {
        if (state == PuzzleState::Current)
            manager->CurrentPuzzle(p->Key());
        else if (state == PuzzleState::After)
            manager->PassPuzzle(p->Key());
        p->Init();
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        p->RaisePuzzleStateEvents();
        Tick(2);
    }
    // Gives the request three frames to finish before it insists on an answer. True means the
    // player just leaves, false that the handler keeps the request and completes on its own. No
    // value counts as true.
    static bool Answer(Engine::Task<bool> t) {
        Engine::World::Get().RunFrames(3);
        EXPECT_TRUE(t.IsCompleted());
        return t.GetState()->value.value_or(true);
    }
    static void RunFor(float seconds) { Engine::World::Get().RunFor(seconds); }
    bool Ended(PuzzleBase* p) const { return Saw("Puzzle End " + p->Key()); }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
    // Opens the book and turns it to `page`.
    static void OpenAt(Controllers::BookController_Cover* book, int page) {
        // The book must still be on its cover, because this call switches between cover and
        // content and would close an open book.
        book->SwitchCoverOrContent();
        RunFor(0.5f);
        while (book->CurrentPageNumber < page) {
            const int before = book->CurrentPageNumber;
            book->FlipRight();
            RunFor(0.5f);
            // A turn that changes nothing ends the loop, so asking for a page past the end stops
            // at the last one instead of running forever.
            if (book->CurrentPageNumber == before) break;
        }
    }

    Engine::LogCapture log;
    std::vector<std::string> sounds;
};

// Three things have to happen: the item is used, the pick-ups are done, and the player leaves. The
// end message is checked after each, and only the last may bring it.
TEST_F(BookPuzzlesTest, TheCampingBookUsedWhilePickupsWaitIsFinishedOnTheWayOutOnceTheyAreDone) {
    auto* p = Make<CampingBookHandler>("Camping");
    p->m_book = BookKit::MakeCoverBook(p->transform(), 3);
    p->m_soundSetUp = "SFX/Camping/SetUp";
    Items::ItemInteractivable* slot = AddTarget(p);
    ItemPickupListener* listener = AddPickup(p);
    Enter(p, PuzzleState::Current);
    EXPECT_EQ(p->m_book->CurrentState(), BookState::Cover);

    slot->OnItemInteractived.Invoke("Tent_Peg");
    RunFor(1);
    EXPECT_FALSE(Ended(p)) << "a pick-up still waits";
    EXPECT_EQ(Count("SFX/Camping/SetUp"), 1);
    // The last pick-up sets its flag only; the way out then completes.
    listener->m_itemsNeedPickup.clear();
    listener->OnItemAllPicked.Invoke();
    RunFor(1);
    EXPECT_FALSE(Ended(p));
    EXPECT_FALSE(Answer(p->ReqeustToBack()));
    RunFor(2);
    EXPECT_TRUE(Ended(p));
}

// The item was used but the pick-up still waits, so the same request that completes the puzzle in
// the test above is answered with true here and nothing ends.
TEST_F(BookPuzzlesTest, TheCampingBookLeftBeforeItsPickupsAreDoneIsOnlyLeft) {
    auto* p = Make<CampingBookHandler>("Camping");
    p->m_book = BookKit::MakeCoverBook(p->transform(), 3);
    Items::ItemInteractivable* slot = AddTarget(p);
    AddPickup(p);
    Enter(p, PuzzleState::Current);
    slot->OnItemInteractived.Invoke("Tent_Peg");
    EXPECT_TRUE(Answer(p->ReqeustToBack()));
    RunFor(2);
    EXPECT_FALSE(Ended(p));
}

// No listener is added, so there is nothing to wait for and the item completes the puzzle without
// a request to leave.
TEST_F(BookPuzzlesTest, TheCampingBookWithNothingToPickUpFinishesOnItsItem) {
    auto* p = Make<CampingBookHandler>("Camping");
    p->m_book = BookKit::MakeCoverBook(p->transform(), 3);
    Items::ItemInteractivable* slot = AddTarget(p);
    Enter(p, PuzzleState::Current);
    slot->OnItemInteractived.Invoke("Tent_Peg");
    RunFor(2);
    EXPECT_TRUE(Ended(p));
}

TEST_F(BookPuzzlesTest, TheStoryBookSwapsVersionsAtTheSamePageWithoutATurn) {
    auto* p = Make<StoryBookHandler>("Story");
    // Both versions have five papers, so page 6 of the first also exists in the second.
    p->m_bookBefore = BookKit::MakeCoverBook(p->transform(), 5, "Before");
    p->m_bookAfter = BookKit::MakeCoverBook(p->transform(), 5, "After");
    p->m_itemInteractivedSound = "SFX/Story/Ink";
    Items::ItemInteractivable* slot = AddTarget(p);
    Enter(p, PuzzleState::Current);
    EXPECT_TRUE(p->m_bookBefore->gameObject()->activeSelf());
    EXPECT_FALSE(p->m_bookAfter->gameObject()->activeSelf());
    EXPECT_TRUE(slot->Interactivable());
    OpenAt(p->m_bookBefore.get(), 6);
    ASSERT_EQ(p->m_bookBefore->CurrentPageNumber, 6);
    EXPECT_EQ(p->activeBook(), p->m_bookBefore.get());

    slot->OnItemInteractived.Invoke("Ink_Bottle");
    // No frame has run since the item was used. The swap, the page and the missing lock are all
    // checked at once, so a version that turned its way to page 6 would be caught here.
    EXPECT_FALSE(p->m_bookBefore->gameObject()->activeSelf());
    EXPECT_TRUE(p->m_bookAfter->gameObject()->activeSelf());
    EXPECT_EQ(p->m_bookAfter->CurrentPageNumber, 6) << "the same page, at once";
    EXPECT_EQ(p->m_bookAfter->CurrentState(), BookState::Content);
    EXPECT_FALSE(p->m_bookAfter->IsLock) << "no turn runs";
    EXPECT_EQ(p->activeBook(), p->m_bookAfter.get());
    // The slot closes with the swap, so a second item cannot start it again.
    EXPECT_FALSE(slot->Interactivable());
    EXPECT_EQ(Count("SFX/Story/Ink"), 1);
    RunFor(1);
    EXPECT_FALSE(Ended(p)) << "the item alone does not complete";
    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "the way out does";
    RunFor(2);
    EXPECT_TRUE(Ended(p));
}

TEST_F(BookPuzzlesTest, TheStoryBookEnteredSolvedShowsItsSecondVersionAndTakesNoItem) {
    auto* p = Make<StoryBookHandler>("Story");
    p->m_bookBefore = BookKit::MakeCoverBook(p->transform(), 3, "Before");
    p->m_bookAfter = BookKit::MakeCoverBook(p->transform(), 3, "After");
    Items::ItemInteractivable* slot = AddTarget(p);
    // No item is used in this test: the passed state alone must choose the second book and shut
    // the slot.
    Enter(p, PuzzleState::After);
    EXPECT_FALSE(p->m_bookBefore->gameObject()->activeSelf());
    EXPECT_TRUE(p->m_bookAfter->gameObject()->activeSelf());
    EXPECT_FALSE(slot->Interactivable());
}

TEST_F(BookPuzzlesTest, TheStoryBookWithoutAnItemTargetIsLogged) {
    auto* p = Make<StoryBookHandler>("Story");
    p->m_bookBefore = BookKit::MakeCoverBook(p->transform(), 3, "Before");
    p->m_bookAfter = BookKit::MakeCoverBook(p->transform(), 3, "After");
    Enter(p, PuzzleState::Current);
    EXPECT_TRUE(log.Contains("has no item target"));
    // The missing target is logged, but it must not stop the book itself, which still opens with
    // the right button.
    p->OnRightButtonPress();
    RunFor(0.5f);
    EXPECT_EQ(p->m_bookBefore->CurrentState(), BookState::Content);
}

TEST_F(BookPuzzlesTest, TheDiaryHandsItsCloseToItsOwnerOrLeavesOnItsOwn) {
    auto* owned = Make<DiaryHandler>("Diary");
    owned->m_book = BookKit::MakeCoverBook(owned->transform(), 3);
    int closes = 0;
    // The lambda refers to a local counter. It is replaced by null further down, before the
    // counter goes out of scope.
    owned->CloseEvent = [&closes] { ++closes; };
    Enter(owned, PuzzleState::Current);
    EXPECT_EQ(owned->m_book->CurrentState(), BookState::Cover);
    owned->TriggerClose();
    RunFor(2);
    // With an owner set, the close is handed over once and the diary neither exits nor completes
    // by itself.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(owned->IsExit()) << "the book's own exit did not run";
    EXPECT_FALSE(Ended(owned));

    // No owner: the close is the book puzzle's own exit, which finishes a diary with nothing to do.
    owned->CloseEvent = nullptr;
    // Starts a new visit, so that the second close is not judged by what the first one left
    // behind.
    owned->OnTransitionStart();
    owned->TriggerClose();
    RunFor(2);
    EXPECT_TRUE(owned->IsExit());
    EXPECT_TRUE(Ended(owned));
}

TEST_F(BookPuzzlesTest, TheDiaryIsHiddenAfterInit) {
    auto* p = Make<DiaryHandler>("Diary");
    p->m_book = BookKit::MakeCoverBook(p->transform(), 3);
    // Init alone, without the other steps of Enter, because those could show the diary and cover
    // up what Init did.
    p->Init();
    EXPECT_FALSE(p->IsShow());
    p->Show(true);
    EXPECT_TRUE(p->IsShow());
    EXPECT_EQ(p->m_book->CurrentState(), BookState::Cover);
}

TEST_F(BookPuzzlesTest, TheBirthdayCardOpensOnceAndCompletesOnClose) {
    auto* p = Make<BirthdayCardHandler>("Card");
    p->m_current = Engine::GameObject::Create("Closed", p->transform());
    p->m_after = Engine::GameObject::Create("Solved", p->transform());
    p->m_soundOpen = "SFX/Card/Open";
    p->m_soundClose = "SFX/Card/Close";
    int opened = 0;
    // Counts how often the card reports that it opened, apart from the sound, so a repeated event
    // would show even if the sound played once.
    p->OpenEvent.AddListener(Engine::Callback<>::Make(this, &opened, [&opened] { ++opened; }));
    Enter(p, PuzzleState::Current);
    EXPECT_TRUE(p->m_current->activeSelf());
    EXPECT_FALSE(p->m_after->activeSelf());

    p->OnClick_PlayAnimation();
    p->OnClick_PlayAnimation();  // a second tap does nothing
    // The right button is a third try at opening, after the two taps. One event and one sound show
    // that all three share the same guard.
    p->OnRightButtonPress();
    EXPECT_TRUE(p->IsOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count("SFX/Card/Open"), 1);

    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "closing the open card completes it";
    p->TriggerExit();  // the close control as well: still one completion
    RunFor(2);
    // Two ways out were used, the back request and the close control. The sound has no guard and
    // plays for both, while the end message must appear only once.
    EXPECT_EQ(std::count(bus->seen.begin(), bus->seen.end(), "Puzzle End " + p->Key()), 1);
    EXPECT_EQ(Count("SFX/Card/Close"), 2) << "the close sound plays every time";
}

TEST_F(BookPuzzlesTest, TheBirthdayCardClosedBeforeOpeningIsLeft) {
    auto* p = Make<BirthdayCardHandler>("Card");
    p->m_soundClose = "SFX/Card/Close";
    Enter(p, PuzzleState::Current);
    // The card was never opened, so there is nothing to complete and the player is let go, still
    // with the close sound.
    EXPECT_TRUE(Answer(p->ReqeustToBack()));
    EXPECT_EQ(Count("SFX/Card/Close"), 1);
    RunFor(2);
    // Checked before the second card is entered: both cards use the same key, and after that a
    // message could belong to either.
    EXPECT_FALSE(Ended(p));
    // Entered solved: already open, and taps do nothing.
    auto* solved = Make<BirthdayCardHandler>("Card");
    solved->m_after = Engine::GameObject::Create("Solved", solved->transform());
    Enter(solved, PuzzleState::After);
    EXPECT_TRUE(solved->IsOpen());
    EXPECT_TRUE(solved->m_after->activeSelf());
    // A solved card is open from the start, yet leaving it gives true: it is already complete and
    // does not complete again.
    EXPECT_TRUE(Answer(solved->ReqeustToBack()));
}

}  // namespace
