// The album puzzles: photos dropped into their slots, the page locked while the ink drawing
// plays, the next page unlocked by its end, and props sliding in as turns end.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lifetime.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Book/AlbumHandler_A.h"
#include "game/Puzzles/Book/AlbumHandler_B.h"
#include "game/Puzzles/Book/AlbumHandler_C.h"
#include "game/Puzzles/Book/AlbumItemSceneObject.h"
#include "game/Puzzles/Book/AlbumPhoto.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/Puzzles/Book/CoverBookKit.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Runs album handlers against a rig with two puzzle rows, "Album" and "AlbumB". A test builds an
// album with MakeAlbum, brings it into a state with Enter, feeds it with Drop and lets time pass
// with RunFor. Results are read from the handler, from the messages the rig saw, and from the
// sounds and hide requests collected here.
class AlbumPuzzleTest : public PuzzleRig {
public:
    void OnHideItems(const Items::RequestHideItemUIEvent&) { ++hideRequests; }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

protected:
    void SetUp() override {
        // Back is shut while the album is unfinished, as the demo's rows have it.
        Build({{"Album",
                PuzzleType::Normal,
                "",
                PuzzleFeatureFlag::UIRaycast,
                {PuzzleEnterType::BackButton, PuzzleEnterType::Hidden, PuzzleEnterType::BackButton}},
               {"AlbumB"}});
        Utilities::DomainEvents::Register<&AlbumPuzzleTest::OnHideItems>(this);
        // The listener is shared by the whole process and captures this fixture, so the destructor
        // has to take it away again.
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
    }
    // Both hooks point at this object. They are removed in the destructor body, while the members
    // they write to still exist; a sound played after that would otherwise land in a destroyed
    // vector.
    ~AlbumPuzzleTest() override {
        Vix::VixAudioManager::SetListener(nullptr);
        Utilities::DomainEvents::Unregister<&AlbumPuzzleTest::OnHideItems>(this);
    }

    // An album of four papers with two slots on its first spread ("Photo_A", "Photo_B"), one
    // drop target each, the ink drawing before and after, the flip collider and the close.
    template <class A>
    A* MakeAlbum(const std::string& target) {
        // Everything below is assigned before Enter calls Init, so the handler finds its book,
        // slots, targets and ink objects in place.
        auto* go = Engine::GameObject::Create(target);
        auto* p = go->AddComponent<A>();
        p->SetKey(Key(target));
        p->m_book = BookKit::MakeCoverBook(go->transform(), 4);
        Engine::Transform* page = p->m_book->Papers()[1].Front->transform();  // the first spread's right page
        // The order of the keys fixes the indexes the tests use: photo and target 0 belong to
        // "Photo_A", photo and target 1 to "Photo_B".
        for (const char* key : {"Photo_A", "Photo_B"}) {
            auto* photo =
                Engine::GameObject::Create(std::string("Slot") + key, page)->AddComponent<AlbumPhoto>();
            photo->ItemKey = key;
            photo->m_animator =
                Engine::GameObject::Create("Fx", photo->transform())->AddComponent<Engine::Animator>();
            auto* target = Engine::GameObject::Create(std::string("Drop") + key, go->transform())
                               ->AddComponent<Items::ItemInteractivable>();
            // Each target allows one photo only, but Drop raises the event directly and so passes
            // by this list.
            target->AllowItems = {key};
            p->m_photoInteractions.emplace_back(target);
        }
        auto* flip = Engine::GameObject::Create("Flip", go->transform());
        flip->AddComponent<Engine::Image>();
        p->m_filpPageCollider = flip->AddComponent<ImageAlphaCollider>();
        p->m_btnClose = Engine::GameObject::Create("Close", go->transform());
        p->m_beforeInk = Engine::GameObject::Create("InkBefore", go->transform());
        p->m_afterInk = Engine::GameObject::Create("InkAfter", go->transform());
        p->m_animatorInk = go->AddComponent<Engine::Animator>();
        // Two different keys, so that Count can tell the photo's sound from the drop's.
        p->m_photoFXSound = "SFX/Album/Photo";
        p->m_itemInteractivedSound = "SFX/Album/Drop";
        return p;
    }
    // The manager gets the state first, because Init and the steps after it act on the puzzle as
    // the manager knows it. A state other than Current or After leaves the manager as it is. The
    // two ticks at the end let work that waits for a frame run before the test looks.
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
    // Target and key are independent: the event is raised on the given target with whatever key is
    // passed, even one the target would not allow. That is how the tests send a photo to the wrong
    // target.
    static void Drop(AlbumHandlerBase* p, int target, const std::string& key) {
        p->m_photoInteractions[static_cast<size_t>(target)]->OnItemInteractived.Invoke(key);
    }
    // No frames run here, so the task must already be finished. True lets the player leave and
    // false holds the exit back. A task without a value counts as true, so a check for false
    // cannot pass on a missing answer.
    static bool Answer(Engine::Task<bool> t) {
        EXPECT_TRUE(t.IsCompleted());
        return t.GetState()->value.value_or(true);
    }
    // Reads each target's own flag and not its parents', so a target under a hidden object still
    // counts as shown.
    static bool TargetsShown(AlbumHandlerBase* p) {
        return std::all_of(p->m_photoInteractions.begin(), p->m_photoInteractions.end(),
                           [](const auto& t) { return t->gameObject()->activeSelf(); });
    }
    // Counts from the start of the test, on the exact key. Tests that need only a later part take
    // the count before and compare.
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    static void RunFor(float seconds) { Engine::World::Get().RunFor(seconds); }

    Engine::Lifetime m_life;
    Engine::LogCapture log;
    int hideRequests = 0;
    std::vector<std::string> sounds;
};

TEST_F(AlbumPuzzleTest, FillingTheLastSlotLocksThePagesUntilTheInkEnds) {
    auto* p = MakeAlbum<AlbumHandler_C>("Album");
    Enter(p, PuzzleState::Current);
    EXPECT_FALSE(p->Photos()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(TargetsShown(p));
    EXPECT_FALSE(p->m_filpPageCollider->IsActive());
    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "back stays shut while the album is unfinished";

    // Dropped on the target of "Photo_A", yet slot 1 fills: the key picks the slot, not the target
    // that took the photo.
    Drop(p, 0, "Photo_B");
    EXPECT_TRUE(p->Photos()[1]->IsSetUp());
    EXPECT_EQ(Count("SFX/Album/Photo"), 1);
    // The same photo again: shown again, nothing else moves.
    Drop(p, 1, "Photo_B");
    EXPECT_FALSE(p->Photos()[0]->IsSetUp());
    EXPECT_TRUE(TargetsShown(p));
    EXPECT_EQ(hideRequests, 0);
    Drop(p, 0, "Photo_Unknown");  // accepted by nobody's slot: nothing
    EXPECT_FALSE(p->Photos()[0]->IsSetUp());

    // The second and last photo. In one step the targets vanish, the item UI is asked to hide
    // once, and the pages lock.
    Drop(p, 1, "Photo_A");
    EXPECT_FALSE(p->m_photoInteractions[0]->gameObject()->activeSelf());
    EXPECT_FALSE(p->m_photoInteractions[1]->gameObject()->activeSelf());
    EXPECT_EQ(hideRequests, 1);
    EXPECT_FALSE(Saw("OS_Lower Start ")) << "no final line without a key";
    EXPECT_GT(p->LockedColliderCount(), 0u);
    for (Controllers::BookPage* page : p->m_book->AllPages()) EXPECT_FALSE(page->Collider->IsActive());
    EXPECT_TRUE(p->Photos()[0]->m_animator->gameObject()->activeSelf()) << "the photos' effects play";
    EXPECT_FALSE(p->m_filpPageCollider->IsActive());

    RunFor(2);  // the photos' delay and more: still locked until the drawing says it ended
    EXPECT_TRUE(p->m_beforeInk->activeSelf());
    EXPECT_FALSE(p->m_btnClose->activeSelf());
    // The test makes this call itself, as passing time alone must not unlock anything. It swaps
    // the ink objects, frees every locked collider and shows the close.
    p->UnlockToFlipNextPage();  // the drawing's end
    EXPECT_FALSE(p->m_beforeInk->activeSelf());
    EXPECT_TRUE(p->m_afterInk->activeSelf());
    EXPECT_TRUE(p->m_filpPageCollider->IsActive());
    EXPECT_EQ(p->LockedColliderCount(), 0u);
    EXPECT_TRUE(p->m_book->GetBookPage(1)->Collider->IsActive());
    EXPECT_TRUE(p->m_btnClose->activeSelf());
    EXPECT_EQ(p->enterType(), PuzzleEnterType::CloseButton);
    // False although the album is done: the handler keeps the request and runs its own completion,
    // whose end message is seen two seconds later.
    EXPECT_FALSE(Answer(p->ReqeustToBack())) << "the way out completes it";
    RunFor(2);
    EXPECT_TRUE(Saw("Puzzle End " + p->Key()));
}

// Nothing is dropped and no drawing is played. Entering with the puzzle already passed has to give
// the same final picture by itself.
TEST_F(AlbumPuzzleTest, EnteredSolvedShowsEveryPhotoAndTheInkedPage) {
    auto* p = MakeAlbum<AlbumHandler_C>("Album");
    Enter(p, PuzzleState::After);
    EXPECT_TRUE(p->Photos()[0]->IsSetUp());
    EXPECT_TRUE(p->Photos()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(p->m_photoInteractions[0]->gameObject()->activeSelf());
    EXPECT_TRUE(p->m_afterInk->activeSelf());
    EXPECT_FALSE(p->m_beforeInk->activeSelf());
    EXPECT_TRUE(p->m_filpPageCollider->IsActive());
    EXPECT_TRUE(p->m_btnClose->activeSelf());
}

TEST_F(AlbumPuzzleTest, TheFinalLineShowsWhenItHasAKeyAndBackOpensWhenEverythingIsPicked) {
    auto* p = MakeAlbum<AlbumHandler_B>("AlbumB");
    p->m_finalStepOS = "OS/Album_Done";
    auto* listener = p->gameObject()->AddComponent<ItemPickupListener>();
    // One item is left to pick up, which is what keeps back shut in this album after the slots are
    // full.
    listener->m_itemsNeedPickup = {
        Engine::GameObject::Create("Ticket", p->transform())->AddComponent<Items::ItemSceneObject>()};
    p->m_itemsPickupListener = listener;
    Enter(p, PuzzleState::Current);
    Drop(p, 0, "Photo_A");
    Drop(p, 1, "Photo_B");
    EXPECT_TRUE(Saw("OS_Lower Start OS/Album_Done"));
    p->UnlockToFlipNextPage();
    EXPECT_FALSE(p->m_btnClose->activeSelf()) << "B opens back on its pick-ups, not on the ink";
    // The item is never really picked up: the list is emptied and the event raised by hand.
    // Emptying comes first, so that anyone who checks the list during the event finds nothing
    // waiting.
    listener->m_itemsNeedPickup.clear();
    listener->OnItemAllPicked.Invoke();
    EXPECT_TRUE(p->m_btnClose->activeSelf());
    EXPECT_TRUE(p->CanBack());
}

TEST_F(AlbumPuzzleTest, PropsSlideInWhenATurnEndsOnTheirPageAndWaitAtTheirStartOtherwise) {
    auto* p = MakeAlbum<AlbumHandler_C>("Album");
    Engine::GameObject* page = p->m_book->Papers()[1].Back.get();  // the second spread's left page
    auto* prop =
        Engine::GameObject::Create("Ticket", page->transform())->AddComponent<AlbumItemSceneObject>();
    prop->m_itemKey = "Ticket";
    // The prop starts at zero and ends 40 units lower, so y = 0 means waiting, a value between
    // means sliding and -40 means arrived.
    prop->m_offsetPos = {0, -40, 0};
    prop->m_param.Time = 2;
    prop->m_sound = "SFX/Album/Slide";
    Enter(p, PuzzleState::Current);
    p->m_book->SwitchCoverOrContent();
    RunFor(1);
    ASSERT_EQ(p->m_book->CurrentState(), Tarn::Controllers::BookState::Content);
    const bool shown = prop->isActiveAndEnabled();
    EXPECT_EQ(prop->transform()->localPosition(), Engine::Vector3(0, shown ? -40.0f : 0.0f, 0));

    p->m_book->FlipRight();  // to the prop's spread
    // Long enough for the prop's page to show, short enough that the turn has not ended. The count
    // taken next therefore excludes this turn's slide.
    RunFor(0.05f);
    ASSERT_TRUE(prop->isActiveAndEnabled());
    const int before = Count("SFX/Album/Slide");
    RunFor(0.5f);
    EXPECT_EQ(Count("SFX/Album/Slide"), before + 1) << "the turn's end slides it in, with its sound";
    EXPECT_TRUE(prop->IsSliding());
    // The slide takes 2 seconds and at most half a second of it has passed, so the prop has to be
    // on its way and not there yet.
    EXPECT_GT(prop->transform()->localPosition().y, -40);
    // Together with the half second before, this is longer than the whole slide.
    RunFor(2.5f);
    EXPECT_EQ(prop->transform()->localPosition(), Engine::Vector3(0, -40, 0));
    EXPECT_FALSE(prop->IsSliding());

    p->m_book->FlipRight();  // away: its page is hidden, it waits at its start
    RunFor(3);
    if (!prop->isActiveAndEnabled()) {
        EXPECT_EQ(prop->transform()->localPosition(), Engine::Vector3::zero());
    }
    p->m_book->FlipLeft();  // and back: in again, with its sound
    RunFor(3);
    // One more than after the first visit: turning away played nothing and coming back played the
    // sound once.
    EXPECT_EQ(Count("SFX/Album/Slide"), before + 2);
    EXPECT_EQ(prop->transform()->localPosition(), Engine::Vector3(0, -40, 0));
}

// This handler has a single item target instead of photo slots. The item is used first and the
// pick-up is finished later, so the handler must remember the first until the second is done and
// the player leaves.
TEST_F(AlbumPuzzleTest, TheAlbumWithoutSlotsRemembersItsItemUntilThePickupsAreDone) {
    auto* go = Engine::GameObject::Create("Album");
    auto* p = go->AddComponent<AlbumHandler_A>();
    p->SetKey(Key("Album"));
    p->m_book = BookKit::MakeCoverBook(go->transform(), 3);
    p->m_soundSetUp = "SFX/Album/SetUp";
    // The front of the second paper, which is not visible while the book is closed.
    auto* page = p->m_book->Papers()[1].Front.get();
    auto* target =
        Engine::GameObject::Create("Frame", page->transform())->AddComponent<Items::ItemInteractivable>();
    p->m_itemInteractivable = target;
    auto* hint =
        Engine::GameObject::Create("Hint", go->transform())->AddComponent<Items::ItemInteractivable>();
    p->m_hintInteractions.emplace_back(hint);
    auto* listener = go->AddComponent<ItemPickupListener>();
    listener->m_itemsNeedPickup = {
        Engine::GameObject::Create("Ticket", go->transform())->AddComponent<Items::ItemSceneObject>()};
    p->m_itemsPickupListener = listener;
    Enter(p, PuzzleState::Current);
    EXPECT_TRUE(target->Interactivable()) << "its page is hidden under the cover, yet it takes the item";
    EXPECT_TRUE(hint->Interactivable());
    hint->OnItemInteractiveFailed.Invoke(
        "Item/Other");  // only the failure line, which these rows leave empty

    target->OnItemInteractived.Invoke("Item/Frame");
    RunFor(1);
    EXPECT_EQ(Count("SFX/Album/SetUp"), 1);
    // The item alone set its sound off but does not complete the puzzle.
    EXPECT_FALSE(Saw("Puzzle End " + p->Key())) << "a pick-up still waits";
    listener->m_itemsNeedPickup.clear();
    listener->OnItemAllPicked.Invoke();
    // Both conditions are met now, so the way out is held back and turned into completion.
    EXPECT_FALSE(Answer(p->ReqeustToBack()));
    RunFor(2);
    EXPECT_TRUE(Saw("Puzzle End " + p->Key()));
}

// The book is left unset on purpose. Entering and a press of the right button must both get
// through without it, and the log has to name the album concerned.
TEST_F(AlbumPuzzleTest, AnAlbumWithoutItsBookIsLoggedAndInert) {
    auto* go = Engine::GameObject::Create("Album");
    auto* p = go->AddComponent<AlbumHandler_C>();
    p->SetKey(Key("Album"));
    Enter(p, PuzzleState::Current);
    p->OnRightButtonPress();
    EXPECT_TRUE(log.Contains("[AlbumHandler] Album has no book"));
}

}  // namespace
