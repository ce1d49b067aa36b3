// The page-curl book controller: numbering, jumps and their refusals, clicks and drags, the
// arrow-key switch of a book without a cover, the automatic flipper's pacing and the tabs.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Controller/Book/BookController_NoCover.h"
#include "tests/game/Controller/Book/BookRig.h"

using namespace BookTest;

namespace {

class BookControllerTest : public BookRig {
protected:
    // An open book without a cover on its first spread (pages 0 and 1).
    BookController_NoCover* Open(int papers) {
        auto* c = MakeController<BookController_NoCover>(papers);
        c->InitPage(BookState::Content, true, 0);
        return c;
    }
    static Engine::PointerEventData Pointer(
        int id, Engine::PointerEventData::InputButton button = Engine::PointerEventData::InputButton::Left) {
        Engine::PointerEventData e;
        e.pointerId = id;
        e.button = button;
        return e;
    }
};

TEST_F(BookControllerTest, NumbersPagesAndSpreads) {
    struct Row {
        int page, paper, mark;
    };
    for (const Row& r : {Row{-2, 0, -1}, Row{-1, 1, 1}, Row{0, 1, 1}, Row{1, 1, 1}, Row{2, 2, 3},
                         Row{3, 2, 3}, Row{4, 3, 5}}) {
        EXPECT_EQ(BookControllerBase::GetPaperNumber(r.page), r.paper) << r.page;
        EXPECT_EQ(BookControllerBase::GetMarkNumber(r.page), r.mark) << r.page;
    }
    EXPECT_EQ(BookControllerBase::GetPageNumber(2), 3);

    auto* two = Open(2);
    EXPECT_EQ(two->MaxPageNumber, 1);
    auto* three = Open(3);
    EXPECT_EQ(three->MaxPageNumber, 3);
    struct Check {
        int in, out;
    };
    for (const Check& k : {Check{-5, 0}, Check{0, 0}, Check{5, 5}, Check{6, 6}, Check{7, 5}})
        EXPECT_EQ(three->CheckPageNumber(k.in), k.out) << k.in;
    // Every side numbered: paper i has 2i - 1 in front and 2i behind.
    EXPECT_EQ(three->GetBookPage(-1)->gameObject()->name(), "P0F");
    EXPECT_EQ(three->GetBookPage(4)->gameObject()->name(), "P2B");
    EXPECT_EQ(three->GetBookPage(5), nullptr);
}

TEST_F(BookControllerTest, ReadiesTheFirstSpreadAndRefusesWhatItCannotShow) {
    auto* c = Open(2);
    EXPECT_EQ(c->CurrentState(), BookState::Content);
    EXPECT_EQ(c->CurrentPageNumber, 0);
    EXPECT_EQ(book->currentPaper(), 1);
    int completed = 0;
    for (int page : {-1, 0, 2}) EXPECT_FALSE(c->GotoPage(page, false, [&] { ++completed; })) << page;
    EXPECT_EQ(completed, 0);
    // Without tween the spread shows at once and no turn is reported.
    int turned = 0;
    c->FlipPageEndEvent.Add(Engine::Callback<>::Make(&turned, [&] { ++turned; }));
    EXPECT_TRUE(c->GotoPage(1, false, [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(c->CurrentPageNumber, 1);
    EXPECT_EQ(turned, 0);
    EXPECT_FALSE(c->IsLock);
}

TEST_F(BookControllerTest, ABookOfOnePaperKeepsItsStateOnOpening) {
    auto* c = MakeController<BookController_NoCover>(1);
    c->InitPage(BookState::Content, true, 0);
    Tick();
    EXPECT_EQ(c->CurrentState(), BookState::None);
    EXPECT_EQ(c->CurrentPageNumber, -1);
}

TEST_F(BookControllerTest, ATweenedJumpWithinTheShownSpreadCompletesAtOnce) {
    auto* c = Open(3);
    int completed = 0, turned = 0;
    c->FlipPageEndEvent.Add(Engine::Callback<>::Make(&turned, [&] { ++turned; }));
    EXPECT_TRUE(c->GotoPage(1, true, [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_FALSE(c->IsLock);
    EXPECT_EQ(c->CurrentPageNumber, 1);
    EXPECT_TRUE(book->interactable()) << "the book stays draggable";
}

TEST_F(BookControllerTest, ATweenedJumpTurnsPageByPageUnderTheLock) {
    auto* c = Open(4);
    auto* numbers = AddPageNumbers(c);
    for (int paper = 1; paper <= 3; ++paper)
        numbers->AddPageTextNumber(BookPageNumberData("", paper),
                                   Engine::Callback<int>::Make(numbers, [](int) {}));
    flipper->PageFilpTime = 0.25f;
    int completed = 0;
    c->ClickGotoPage(4);
    EXPECT_TRUE(c->IsLock);
    EXPECT_FALSE(book->interactable());
    c->ClickGotoPage(2);  // refused while locked
    RunFor(2);
    EXPECT_FALSE(c->IsLock);
    EXPECT_EQ(c->CurrentPageNumber, 4);
    EXPECT_EQ(book->currentPaper(), 3);
    EXPECT_EQ(numbers->CurrentPageNumber, 3);
    EXPECT_TRUE(book->interactable());
    EXPECT_EQ(completed, 0);
}

TEST_F(BookControllerTest, HitAreasAreOffOnTheFirstLeftAndTheLastRightPage) {
    auto* c = Open(3);
    struct Row {
        int page;
        bool flips;
    };
    for (const Row& r :
         {Row{-1, true}, Row{0, false}, Row{1, true}, Row{2, true}, Row{3, false}, Row{4, true}})
        EXPECT_EQ(c->GetBookPage(r.page)->IsFlip(), r.flips) << r.page;
    EXPECT_FALSE(c->IsFilpPage(BookPageType::LeftPage));
    EXPECT_TRUE(c->IsFilpPage(BookPageType::RightPage));
}

TEST_F(BookControllerTest, ClicksAndDragsBelongToOnePrimaryPointer) {
    auto* c = Open(3);
    auto left = Pointer(0);
    // A page held: a click on the other does nothing.
    c->OnBeginDrag_RightPage(left);
    ASSERT_TRUE(book->pageDragging());
    c->OnPointerClick_NextPage(nullptr);
    EXPECT_FALSE(c->IsLock);
    EXPECT_EQ(c->CurrentPageNumber, 0);
    // The end of another pointer's drag is not this one's.
    auto other = Pointer(4);
    c->OnEndDrag(&other);
    EXPECT_TRUE(book->pageDragging());
    // An owner about to leave lets go without an event.
    c->OnEndDrag(nullptr);
    EXPECT_FALSE(book->pageDragging());
    RunFor(1);
    EXPECT_EQ(book->currentPaper(), 1) << "held near its own side, the page fell back";

    // A second button or a second finger starts nothing.
    auto right = Pointer(0, Engine::PointerEventData::InputButton::Right);
    c->OnBeginDrag_RightPage(right);
    EXPECT_FALSE(book->pageDragging());
    Engine::Input::BeginTouch(0, {100, 0});
    Engine::Input::BeginTouch(1, {200, 0});
    Tick();
    ASSERT_EQ(Engine::Input::touchCount(), 2);
    c->OnBeginDrag_RightPage(left);
    EXPECT_FALSE(book->pageDragging());
}

TEST_F(BookControllerTest, ADraggedPageFollowsTheFingerAndTurnsWhenLetGoPastTheSpine) {
    auto* c = Open(3);
    auto* numbers = AddPageNumbers(c);
    int turned = 0;
    c->FlipPageEndEvent.Add(Engine::Callback<>::Make(&turned, [&] { ++turned; }));
    // The book sits on the screen's origin: screen x is its local x.
    Engine::Input::BeginTouch(0, {450, 0});
    Tick();
    auto e = Pointer(0);
    c->OnBeginDrag_RightPage(e);
    Engine::Input::MoveTouch(0, {0, 0});
    Tick();
    EXPECT_NEAR(book->turnProgress(), 0.5f, 0.01f);
    Engine::Input::MoveTouch(0, {-300, 0});
    Tick();
    c->OnEndDrag(&e);
    EXPECT_EQ(turned, 0) << "the paper changes only once the turn ends";
    RunFor(0.5f);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(book->currentPaper(), 2);
    EXPECT_EQ(c->CurrentPageNumber, 3);
    EXPECT_EQ(numbers->CurrentPageNumber, 2);
}

TEST_F(BookControllerTest, TheArrowKeysOfABookWithoutACoverSwitchItsStateOnTheFirstPage) {
    auto* c = Open(3);
    Engine::Keyboard::Press(Engine::KeyCode::LeftArrow);
    Tick(2);
    EXPECT_EQ(c->CurrentState(), BookState::Cover);
    EXPECT_EQ(book->currentPaper(), 1);
    EXPECT_FALSE(flipper->flippingStarted);
    Engine::Keyboard::Press(Engine::KeyCode::RightArrow);
    Tick(2);
    EXPECT_EQ(c->CurrentState(), BookState::Content);
    EXPECT_EQ(c->CurrentPageNumber, 0) << "no page turned";
    Engine::Keyboard::Press(Engine::KeyCode::RightArrow);
    RunFor(1.5f);
    EXPECT_EQ(c->CurrentPageNumber, 2);
    EXPECT_EQ(book->currentPaper(), 2);
}

TEST_F(BookControllerTest, TheFlipperStartsOnTheSecondUpdateAndPacesTurnsByItsCurve) {
    MakeBook(5);
    book->SetCurrentPaper(1);
    flipper->PageFilpTime = 0.5f;
    // From half a page time for the first turn to a whole one for the last.
    flipper->m_curve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    int finals = 0, completes = 0;
    std::vector<int> framesOfTurns;
    flipper->StartFlipping(
        4, [&] { ++finals; }, [&] { ++completes; });
    EXPECT_FALSE(book->interactable());
    Tick();
    EXPECT_FALSE(book->isTurning());
    Tick();
    EXPECT_TRUE(book->isTurning()) << "the first turn starts on the second update";
    int frame = 2, paper = 1;
    while (completes == 0 && frame < 600) {
        Tick();
        ++frame;
        if (book->currentPaper() != paper) {
            paper = book->currentPaper();
            framesOfTurns.push_back(frame);
        }
    }
    EXPECT_EQ(paper, 4);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(book->interactable());
    EXPECT_FALSE(flipper->enabled()) << "the flipper rests until the next run";
    ASSERT_EQ(framesOfTurns.size(), 3u);
    // Turn times 0.25, 0.375 and 0.5 s: each gap near its turn's frames.
    EXPECT_NEAR(framesOfTurns[1] - framesOfTurns[0], 0.375f * 60, 3);
    EXPECT_NEAR(framesOfTurns[2] - framesOfTurns[1], 0.5f * 60, 3);

    // A target already shown completes at once, without the final-page call.
    flipper->StartFlipping(
        4, [&] { ++finals; }, [&] { ++completes; });
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(finals, 1);
}

TEST_F(BookControllerTest, TabsJumpToTheirPagesAndADuplicateNumberIsSkipped) {
    auto* c = MakeController<BookController_NoCover>(4);
    BookTab* first = AddTab(c, 4);
    BookTab* second = AddTab(c, 4);
    AddTab(c, 2);
    c->InitPage(BookState::Content, true, 0);
    EXPECT_TRUE(log.Contains("Page number 4 重複"));
    Engine::PointerEventData e;
    second->OnPointerClick(e);
    EXPECT_FALSE(c->IsLock) << "the skipped tab jumps nowhere";
    first->OnPointerClick(e);
    EXPECT_TRUE(c->IsLock);
    RunFor(3);
    EXPECT_EQ(c->CurrentPageNumber, 4);
    c->SetTab_PageNumber(7, 1);  // beyond the list: ignored
    c->SetTab_PageNumber(0, 2);
    EXPECT_EQ(first->PageNumber, 2);
}

TEST_F(BookControllerTest, AControllerWithoutItsBookIsLoggedAndStaysInert) {
    auto* c = Engine::GameObject::Create("Empty")->AddComponent<BookController_NoCover>();
    c->InitPage(BookState::Content, true, 0);
    Tick();
    EXPECT_TRUE(log.Contains("[BookController] Empty: no book to drive"));
    EXPECT_TRUE(log.Contains("[BookController] Empty: no automatic flipper"));
    EXPECT_EQ(c->MaxPageNumber, -3);
    EXPECT_FALSE(c->GotoPage(0, true, {}));
    c->FlipRight();
    c->OnEndDrag(nullptr);
    EXPECT_FALSE(c->IsLock);
}

TEST_F(BookControllerTest, TheBaseControllerHasNoStateSwitch) {
    auto* go = Engine::GameObject::Create("Bare");
    auto* c = go->AddComponent<BookControllerBase>();
    auto t = c->SwitchState(BookState::Content, false, false, {}, {});
    ASSERT_TRUE(t.IsFaulted());
    try {
        t.GetResult();
        FAIL();
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "No override switching state.");
    }
}

}  // namespace
