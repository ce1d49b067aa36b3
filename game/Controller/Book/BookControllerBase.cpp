/*
 * Drives a page-curl book from clicks, drags, tabs and arrow keys, and keeps one current page
 * number in step with the spread the book shows. InitPage numbers the page sides, hooks up their
 * input and enters the first state through the virtual SwitchState. Clicks and tabs end in
 * GotoPage, which hands an animated turn to the flipper and records the new page when that turn
 * completes. A drag goes straight to the book and records the page after its release.
 * ClickGotoPage and SwitchCoverOrContent do nothing while IsLock is set.
 */
#include "game/Controller/Book/BookControllerBase.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/UI/Widgets/ClickEvent.h"

namespace Tarn::Controllers {

namespace {
bool IsGamepad() {
    Inputs::InputManager* input = Inputs::InputManager::I();
    return input && input->IsGamepad();
}
// Keys telling the page entries of one controller apart on a relay.
const char kClickKey = 0;
// The addresses are passed, not the values: distinct objects have distinct addresses, so equal
// zero chars still make different keys.
const char kBeginDragKey = 0;
const char kEndDragKey = 0;
}  // namespace

void BookControllerBase::PlaySound(const std::string& key) const {
    Puzzles::PuzzleSoundExt::PlayOneShot(key);
}

BookPageNumberGroup* BookControllerBase::PageNumber() const {
    return m_pageNumber.get();
}

std::vector<BookPage*> BookControllerBase::AllPages() const {
    std::vector<BookPage*> pages;
    for (const auto& [number, page] : m_numberPages)
        if (BookPage* p = page.get()) pages.push_back(p);
    return pages;
}

const std::vector<Engine::PageCurlPaper>& BookControllerBase::Papers() const {
    // Gives a call without a book an empty list that outlives it, since the result is a reference.
    static const std::vector<Engine::PageCurlPaper> kNone;
    Engine::PageCurlBook* book = m_book.get();
    return book ? book->papers() : kNone;
}

void BookControllerBase::SetPapers(std::vector<Engine::PageCurlPaper> papers) {
    if (Engine::PageCurlBook* book = m_book.get()) book->SetPapers(std::move(papers));
}

int BookControllerBase::CurrentPaperNumber() const {
    Engine::PageCurlBook* book = m_book.get();
    return book ? book->currentPaper() : 0;
}

void BookControllerBase::Init() {
    // A book without its page-curl component or flipper stays inert: nothing turns, jumps are
    // made at once.
    if (!m_book)
        Engine::Debug::LogWarning(
            Engine::Format("[BookController] {0}: no book to drive", gameObject()->name()));
    if (!m_flipper)
        Engine::Debug::LogWarning(
            Engine::Format("[BookController] {0}: no automatic flipper", gameObject()->name()));
    if (AutoFlip_Tarn* flipper = m_flipper.get()) flipper->Init();
    m_tabs.clear();
    for (const Engine::Ref<BookTab>& ref : m_tabList) {
        BookTab* tab = ref.get();
        if (!tab) continue;
        // The first tab in the list keeps a page number; a later one with the same number is
        // logged and gets no click listener here.
        if (m_tabs.contains(tab->PageNumber)) {
            Engine::Debug::Log(Engine::Format("Page number {0} 重複", tab->PageNumber));
            continue;
        }
        m_tabs[tab->PageNumber] = ref;
        // Once per controller, however often the book is readied.
        auto jump = Engine::Callback<int>::Bind<&BookControllerBase::ClickGotoPage>(this);
        tab->ClickEvent.Remove(jump);
        tab->ClickEvent.Add(jump);
    }
    m_init = true;
}

void BookControllerBase::InitPage(BookState state, bool isGotoFirstPage, int autoFlipPageNumber) {
    if (!m_init) Init();
    // Stored before SwitchState runs, because the cover variant reads it once the book has opened.
    m_autoFlippingPageNumber = autoFlipPageNumber;
    const std::vector<Engine::PageCurlPaper>& papers = Papers();
    for (size_t i = 0; i < papers.size(); ++i) {
        // Paper 2 gets 3 on its front and 4 on its back; paper 0 gets -1 and 0, so its front lies
        // before the first page.
        const int front = 2 * static_cast<int>(i) - 1;
        const Engine::GameObject* sides[2] = {papers[i].Front.get(), papers[i].Back.get()};
        for (int s = 0; s < 2; ++s) {
            if (!sides[s]) continue;
            BookPage* page = sides[s]->GetComponent<BookPage>();
            if (!page) continue;
            page->PageNumber = front + s;
            AddPointerEntries(page);
            m_numberPages[front + s] = page;
        }
    }
    RefreshPage();
    SwitchState(state, false, isGotoFirstPage, {}, {}).Forget();
}

void BookControllerBase::AddPointerEntries(BookPage* page) {
    ImageAlphaCollider* collider = page->Collider.get();
    // IsAddListener keeps a second InitPage from wiring the same page again. A page without a
    // collider is not marked, so a later InitPage tries it once more.
    if (!collider || page->IsAddListener) return;
    auto* relay = collider->gameObject()->GetComponentInChildren<UI::ClickEvent>(true);
    if (!relay) relay = collider->gameObject()->AddComponent<UI::ClickEvent>();
    const bool left = page->PageType() == BookPageType::LeftPage;
    relay->OnClickEvent.Add(Engine::Callback<>::Make(this, &kClickKey, [this, left] {
        if (left)
            OnPointerClick_PrePage(nullptr);
        else
            OnPointerClick_NextPage(nullptr);
    }));
    relay->OnBeginDragEvent.Add(Engine::Callback<Engine::PointerEventData&>::Make(
        this, &kBeginDragKey, [this, left](Engine::PointerEventData& e) {
            if (left)
                OnBeginDrag_LeftPage(e);
            else
                OnBeginDrag_RightPage(e);
        }));
    relay->OnEndDragEvent.Add(Engine::Callback<Engine::PointerEventData&>::Make(
        this, &kEndDragKey, [this](Engine::PointerEventData& e) { OnEndDrag(&e); }));
    page->IsAddListener = true;
}

Engine::Task<void> BookControllerBase::SwitchState(BookState, bool, bool, std::function<void()>,
                                                   std::function<void()>) {
    // A variant has to override this. The co_return below is never reached, but it makes the
    // function a coroutine, so the exception goes to the task's promise.
    throw Engine::InvalidOperationException("No override switching state.");
    co_return;
}

void BookControllerBase::RefreshPage() {
    // This is the front of the last paper. Five papers give 2 * 5 - 3 = 7, and the last back, 8,
    // is beyond what can be jumped to. An empty book gives -3, so GotoPage refuses every number.
    MaxPageNumber = 2 * static_cast<int>(Papers().size()) - 3;
    for (const auto& [number, page] : m_numberPages)
        if (BookPage* p = page.get()) CheckAndActivePage(p);
}

void BookControllerBase::CheckAndActivePage(BookPage* page) {
    if (!page) return;
    // The outer pages have nothing to turn to: with a maximum of 7, page 0 on the left and page 7
    // on the right get false, and IsFilpPage then stops clicks on them.
    const bool firstLeft = page->PageNumber == 0 && page->PageType() == BookPageType::LeftPage;
    const bool lastRight = page->PageNumber >= MaxPageNumber && page->PageType() == BookPageType::RightPage;
    page->SetIsFlip(!(firstLeft || lastRight));
}

// Negative numbers become 0, so a step back from 1 gives 0 and not -1. GotoPage still tests
// MaxPageNumber itself, so a number returned from here can be refused there.
int BookControllerBase::CheckPageNumber(int page) const {
    const int papers = m_flipper ? m_flipper->Papers() : static_cast<int>(Papers().size());
    if (page < 0) return 0;
    if (page > 2 * papers) return 2 * papers - 1;
    return page;
}

void BookControllerBase::SwitchPaperNumber(int paper) const {
    if (BookPageNumberGroup* group = m_pageNumber.get()) group->SwitchPageNumber(paper);
}

// Returns false, without calling completed, for a negative number, the current page or one past
// MaxPageNumber, so a caller that waits on completed has to handle that. IsLock is not tested
// here, which lets a state switch that holds the lock turn pages.
bool BookControllerBase::GotoPage(int pageNumber, bool isTween, std::function<void()> completed) {
    if (pageNumber < 0 || pageNumber == CurrentPageNumber || pageNumber > MaxPageNumber) return false;
    const int a = CheckPageNumber(pageNumber);
    // Both pages of a spread lead to the same paper: 4 / 2 + 1 and 5 / 2 + 1 are both 3.
    const int target = a / 2 + 1;
    Engine::Ref<BookControllerBase> self(this);
    if (isTween) {
        const bool turns = CurrentPaperNumber() != target;
        IsLock = true;
        AutoFlip_Tarn* flipper = m_flipper.get();
        if (!flipper) {
            // Nothing to turn with: the jump happens at once, as a turn that took no time.
            IsLock = false;
            CurrentPageNumber = a;
            SwitchPaperNumber(target);
            if (Engine::PageCurlBook* book = m_book.get()) book->SetCurrentPaper(target);
            if (completed) completed();
            FlipPageEndEvent.Invoke();
            return true;
        }
        flipper->SetEnabled(true);
        // The callbacks can run many frames later, when the controller may be gone, so they test
        // self first. The lock is released and the page number stored before completed runs, so
        // completed sees the new page and can start another jump.
        flipper->StartFlipping(
            target,
            [self, target] {
                if (self) self->SwitchPaperNumber(target);
            },
            [self, a, completed = std::move(completed)] {
                if (!self) return;
                self->IsLock = false;
                self->CurrentPageNumber = a;
                if (completed) completed();
                self->FlipPageEndEvent.Invoke();
            });
        if (turns) PlaySound(m_soundTurnPage);
        return true;
    }
    // An immediate jump leaves IsLock alone and raises no FlipPageEndEvent; completed has already
    // run when it returns.
    CurrentPageNumber = a;
    SwitchPaperNumber(target);
    if (Engine::PageCurlBook* book = m_book.get()) book->SetCurrentPaper(target);
    if (completed) completed();
    return true;
}

void BookControllerBase::ClickGotoPage(int pageNumber) {
    if (IsLock) return;
    if (GotoPage(pageNumber, true, {})) PlaySound(m_soundTurnPage);
}

void BookControllerBase::OnPointerClick_NextPage(Engine::PointerEventData*) {
    if (Engine::PageCurlBook* book = m_book.get(); book && book->pageDragging()) return;
    // Moves by a whole spread, from 2 to 4 or from 3 to 5.
    if (IsFilpPage(BookPageType::RightPage)) ClickGotoPage(CheckPageNumber(CurrentPageNumber + 2));
}

void BookControllerBase::OnPointerClick_PrePage(Engine::PointerEventData*) {
    if (Engine::PageCurlBook* book = m_book.get(); book && book->pageDragging()) return;
    if (IsFilpPage(BookPageType::LeftPage)) ClickGotoPage(CheckPageNumber(CurrentPageNumber - 2));
}

void BookControllerBase::OnBeginDrag_LeftPage(Engine::PointerEventData& eventData) {
    if (IsGamepad() || eventData.button != Engine::PointerEventData::InputButton::Left ||
        Engine::Input::touchCount() > 1)
        return;
    // OnEndDrag compares against this id, so the release of another pointer does not let the page
    // go.
    m_draggingPointerId = eventData.pointerId;
    if (Engine::PageCurlBook* book = m_book.get()) book->DragLeftPageToPoint(eventData.pointerId);
    PlaySound(m_soundTurnPage);
}

void BookControllerBase::OnBeginDrag_RightPage(Engine::PointerEventData& eventData) {
    if (IsGamepad() || eventData.button != Engine::PointerEventData::InputButton::Left ||
        Engine::Input::touchCount() > 1)
        return;
    m_draggingPointerId = eventData.pointerId;
    if (Engine::PageCurlBook* book = m_book.get()) book->DragRightPageToPoint(eventData.pointerId);
    PlaySound(m_soundTurnPage);
}

void BookControllerBase::OnEndDrag(Engine::PointerEventData* eventData) {
    if (IsGamepad()) return;
    if (eventData && eventData->pointerId != m_draggingPointerId) return;
    m_draggingPointerId = -1;
    Engine::PageCurlBook* book = m_book.get();
    if (!book) return;
    Engine::Ref<BookControllerBase> self(this);
    // The spread is read back from the book once the release has ended, not assumed from the drag
    // direction. Paper 3 gives 3 * 2 - 1 = 5, its right page.
    book->ReleasePage({}, [self] {
        if (!self) return;
        self->FlipPageEndEvent.Invoke();
        const int paper = self->CurrentPaperNumber();
        self->CurrentPageNumber = paper * 2 - 1;
        self->SwitchPaperNumber(paper);
    });
}

BookPage* BookControllerBase::GetBookPage(int pageNumber) const {
    auto it = m_numberPages.find(pageNumber);
    return it == m_numberPages.end() ? nullptr : it->second.get();
}

// Answers for the page on the wanted side of the open spread, stepping to the neighbour when the
// current page is on the other side: at left page 4, the right side is judged by page 5. A number
// with no page counts as not turnable.
bool BookControllerBase::IsFilpPage(BookPageType side) const {
    const int p = CheckPageNumber(CurrentPageNumber);
    BookPage* page = GetBookPage(p);
    if (page && side == BookPageType::RightPage && page->PageType() == BookPageType::LeftPage)
        page = GetBookPage(p + 1);
    else if (page && side == BookPageType::LeftPage && page->PageType() == BookPageType::RightPage)
        page = GetBookPage(p - 1);
    return page && page->IsFlip();
}

void BookControllerBase::FlipRight() {
    if (m_state == BookState::Content)
        OnPointerClick_NextPage(nullptr);
    else if (m_state == BookState::Cover)
        SwitchCoverOrContent();
}

void BookControllerBase::FlipLeft() {
    if (m_state != BookState::Content) return;
    // At page 0 there is nothing to turn back, so the same key closes the book.
    if (CurrentPageNumber != 0)
        OnPointerClick_PrePage(nullptr);
    else
        SwitchCoverOrContent();
}

// Does nothing while the lock is held or before a first state is set. The sound goes along as a
// callback because the variant decides when, or whether, to play it.
void BookControllerBase::SwitchCoverOrContent() {
    if (IsLock) return;
    Engine::Ref<BookControllerBase> self(this);
    if (m_state == BookState::Content) {
        SwitchState(BookState::Cover, true, true,
                    [self] {
                        if (self) self->PlaySound(self->m_soundClose);
                    },
                    {})
            .Forget();
    } else if (m_state == BookState::Cover) {
        SwitchState(BookState::Content, true, true,
                    [self] {
                        if (self) self->PlaySound(self->m_soundOpen);
                    },
                    {})
            .Forget();
    }
}

// tabIndex is a position in m_tabList, not a page. Init fills m_tabs from the numbers the tabs
// hold at that moment, so a number set earlier takes part in its duplicate check.
void BookControllerBase::SetTab_PageNumber(int tabIndex, int pageNumber) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(m_tabList.size())) return;
    if (BookTab* tab = m_tabList[static_cast<size_t>(tabIndex)].get()) tab->PageNumber = pageNumber;
}

void BookControllerBase::SetTab_Text(int tabIndex, const std::string& text) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(m_tabList.size())) return;
    if (BookTab* tab = m_tabList[static_cast<size_t>(tabIndex)].get()) tab->SetText(text);
}

void BookControllerBase::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) FlipRight();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) FlipLeft();
}

void BookControllerBase::Reflect(Engine::TypeBuilder<BookControllerBase>& t) {
    t.Field("m_param", &BookControllerBase::m_param);
    t.Field("m_book", &BookControllerBase::m_book);
    t.Field("m_flipper", &BookControllerBase::m_flipper);
    t.Field("m_pageNumber", &BookControllerBase::m_pageNumber);
    t.Field("m_tabList", &BookControllerBase::m_tabList);
    t.Field("m_soundOpen", &BookControllerBase::m_soundOpen);
    t.Field("m_soundClose", &BookControllerBase::m_soundClose);
    t.Field("m_soundTurnPage", &BookControllerBase::m_soundTurnPage);
    t.Field("m_soundAutoFlippingPage", &BookControllerBase::m_soundAutoFlippingPage);
    // These three take no arguments and reach an IsLock test before they change anything, so a
    // caller needs no check of its own.
    t.Method("SwitchCoverOrContent", &BookControllerBase::SwitchCoverOrContent);
    t.Method("FlipRight", &BookControllerBase::FlipRight);
    t.Method("FlipLeft", &BookControllerBase::FlipLeft);
}

}  // namespace Tarn::Controllers
