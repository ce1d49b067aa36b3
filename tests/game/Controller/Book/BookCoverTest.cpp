// The book with a cover: its switches under the lock, the cover leaf's two halves, the slide,
// and the automatic turn after opening, a refused one included.
#include <gtest/gtest.h>

#include "game/Controller/Book/BookController_Cover.h"
#include "tests/game/Controller/Book/BookRig.h"

using namespace BookTest;

namespace {

// Fixture for a book with a cover. Each MakeCoverBook call builds a separate object tree and
// points `cover`, `moveRoot` and the rig's `book` and `flipper` at it, so a test that builds a
// second book checks that one from then on.
class BookCoverTest : public BookRig {
protected:
    // Root > MoveRoot (controller) > Lower, Book, Upper > Leaf (Outside, Inside); the cover
    // point 250 to the left of the slide root.
    BookController_Cover* MakeCoverBook(int papers) {
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("Root");
        auto* move = Engine::GameObject::Create<Engine::RectTransform>("MoveRoot", root->transform());
        // Kept inactive until the references and times below are set, so that whatever runs on
        // activation finds a fully wired book.
        move->SetActive(false);
        auto* lower = Engine::GameObject::Create<Engine::RectTransform>("Lower", move->transform());
        MakeBook(papers, move->transform());
        auto* upper = Engine::GameObject::Create<Engine::RectTransform>("Upper", move->transform());
        auto* leaf = Engine::GameObject::Create<Engine::RectTransform>("Leaf", upper->transform());
        cover = leaf->AddComponent<BookCoverHandler>();
        cover->m_lowerLayer = lower->transform();
        cover->m_upperLayer = upper->transform();
        cover->m_cover = Engine::GameObject::Create("Outside", leaf->transform());
        cover->m_page = Engine::GameObject::Create("Inside", leaf->transform());
        auto* point = Engine::GameObject::Create("CoverPoint", move->transform());
        // MoveRoot itself takes this x while the book is closed: the tests expect -250 closed and
        // 0 open.
        point->transform()->SetLocalPosition({-250, 0, 0});
        auto* c = move->AddComponent<BookController_Cover>();
        c->m_book = book;
        c->m_flipper = flipper;
        c->m_moveRoot = move->transform();
        c->m_cover = cover;
        c->m_coverPoint = point->transform();
        auto param = std::make_shared<BookParam>();
        param->Move_CoverToContent.Time = 0.4f;
        param->Move_ContentToCover.Time = 0.4f;
        c->m_param = param;
        // Controller and cover handler share one BookParam object, so a time changed through
        // either is changed for both.
        cover->m_param = param;
        flipper->PageFilpTime = 0.2f;
        move->SetActive(true);
        moveRoot = move->transform();
        return c;
    }
    // Closed takes three things at once: outside shown, inside hidden, and the leaf parented to
    // Upper, which is made after the book, where Lower is made before it.
    bool Closed() const {
        return cover->m_cover->activeSelf() && !cover->m_page->activeSelf() &&
               cover->transform()->parent() == cover->m_upperLayer.get();
    }

    BookCoverHandler* cover = nullptr;
    Engine::Transform* moveRoot = nullptr;
};

TEST_F(BookCoverTest, StartsClosedAndHiddenAtTheCoverPosition) {
    auto* c = MakeCoverBook(3);
    // The last argument is the page to turn to once the book is open; with 0 it stays on its first
    // spread.
    c->InitPage(BookState::Cover, true, 0);
    Tick();
    EXPECT_EQ(c->CurrentState(), BookState::Cover);
    EXPECT_FALSE(c->IsLock);
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_FALSE(book->interactable());
    EXPECT_EQ(moveRoot->localPosition(), Engine::Vector3(-250, 0, 0));
    EXPECT_EQ(c->CurrentPageNumber, 0);
}

TEST_F(BookCoverTest, OpensAndClosesUnderTheLockWithTheFaceChangingEdgeOn) {
    auto* c = MakeCoverBook(3);
    c->InitPage(BookState::Cover, true, 0);
    Tick();
    c->SwitchCoverOrContent();
    EXPECT_TRUE(c->IsLock);
    EXPECT_TRUE(book->gameObject()->activeSelf()) << "shown before the cover opens";
    // The checks at 0.25 s and 0.35 s stand on either side of the face change at 0.3 s. An x scale
    // below 1 shows that the leaf is already narrowing.
    RunFor(0.25f);
    EXPECT_TRUE(cover->m_cover->activeSelf()) << "not yet edge-on";
    EXPECT_LT(cover->transform()->localScale().x, 1);
    // Had this call been taken or queued, the book would be closing again and the Content check at
    // 0.65 s would fail.
    c->SwitchCoverOrContent();  // refused: the switch holds the lock
    RunFor(0.1f);
    EXPECT_TRUE(cover->m_page->activeSelf()) << "edge-on at 0.3 s: the inside shows";
    RunFor(0.3f);
    EXPECT_EQ(cover->CoverState(), BookCoverState::Page);
    EXPECT_EQ(cover->transform()->parent(), cover->m_lowerLayer.get());
    // The inside is an object of its own, so the leaf ends at scale 1 and not mirrored at -1.
    EXPECT_FLOAT_EQ(cover->transform()->localScale().x, 1);
    EXPECT_EQ(c->CurrentState(), BookState::Content);
    EXPECT_FALSE(c->IsLock);
    EXPECT_NEAR(moveRoot->localPosition().x, 0, 0.01f);

    // Closed from a later spread: it turns back to page 0 as it closes.
    ASSERT_TRUE(c->GotoPage(2, false, {}));
    c->SwitchCoverOrContent();
    // Long enough for the turn back at 0.2 s a page, the cover and the 0.4 s slide.
    RunFor(1.5f);
    EXPECT_EQ(c->CurrentPageNumber, 0);
    EXPECT_EQ(book->currentPaper(), 1);
    EXPECT_EQ(c->CurrentState(), BookState::Cover);
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_NEAR(moveRoot->localPosition().x, -250, 0.01f);
}

TEST_F(BookCoverTest, TurnsToTheAskedPageOnceOpenAndUnlocksAfter) {
    auto* c = MakeCoverBook(4);  // pages up to 5
    c->m_soundAutoFlippingPage = "SFX/Book/Auto";
    c->InitPage(BookState::Cover, true, 5);
    Tick();
    c->SwitchCoverOrContent();
    // Too short for the opening to finish, so the asked page is still pending; the number reads 0
    // once the turn is over.
    RunFor(0.5f);
    EXPECT_EQ(c->AutoFlippingPageNumber(), 5) << "it waits for the slide";
    RunFor(2);
    EXPECT_EQ(c->CurrentPageNumber, 5);
    // Two pages share a spread and page 0 lies on paper 1, so page 5 lies on paper 5 / 2 + 1 = 3.
    EXPECT_EQ(book->currentPaper(), 3);
    EXPECT_EQ(c->AutoFlippingPageNumber(), 0);
    EXPECT_FALSE(c->IsLock);
    EXPECT_EQ(c->CurrentState(), BookState::Content);
}

TEST_F(BookCoverTest, ARefusedTurnAfterOpeningStillEndsTheSwitch) {
    // Three papers give pages 0 to 3, so one value lies above the range and one below. The refusal
    // must still release the lock, or later switches would be refused too.
    for (int page : {9, -2}) {
        auto* c = MakeCoverBook(3);
        c->InitPage(BookState::Cover, true, page);
        Tick();
        c->SwitchCoverOrContent();
        RunFor(2);
        EXPECT_FALSE(c->IsLock) << page;
        EXPECT_EQ(c->CurrentState(), BookState::Content) << page;
        EXPECT_EQ(c->AutoFlippingPageNumber(), 0) << page;
        EXPECT_EQ(c->CurrentPageNumber, 0) << page;
    }
}

TEST_F(BookCoverTest, ClosingAClosedBookOnlyResetsItAFrameLater) {
    auto* c = MakeCoverBook(3);
    c->InitPage(BookState::Cover, true, 0);
    Tick();
    // The book is already in the state asked for, yet the task does not complete within the call:
    // a caller has to wait one frame even when nothing has to move.
    auto t = c->SwitchState(BookState::Cover, false, true, {}, {});
    EXPECT_FALSE(t.IsCompleted());
    Tick();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(c->IsLock);
    EXPECT_TRUE(Closed());
}

}  // namespace
