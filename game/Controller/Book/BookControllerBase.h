#pragma once
// The page-curl book controller shared by the book puzzles and the photo albums. It numbers
// the page sides (paper i has front page 2i - 1 and back page 2i, so spread c shows pages
// 2c - 2 and 2c - 1), wires clicks and drags on every page, turns automatically to a page
// (tabs, page-number buttons, arrow keys, shoulder buttons) and switches between the closed
// cover and the open content; the two variants say how.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PageCurlBook.h"
#include "game/Controller/Book/AutoFlip_Tarn.h"
#include "game/Controller/Book/BookPage.h"
#include "game/Controller/Book/BookParam.h"
#include "game/Controller/Book/BookState.h"
#include "game/Controller/Book/BookTab.h"

namespace Engine {
class PointerEventData;
}

namespace Tarn::Controllers {

class BookPageNumberGroup;

class BookControllerBase : public Engine::MonoBehaviour {
public:
    std::shared_ptr<BookParam> m_param;
    Engine::Ref<Engine::PageCurlBook> m_book;
    Engine::Ref<AutoFlip_Tarn> m_flipper;
    Engine::Ref<BookPageNumberGroup> m_pageNumber;
    std::vector<Engine::Ref<BookTab>> m_tabList;
    int m_currentTab = -1;
    std::string m_soundOpen;
    std::string m_soundClose;
    std::string m_soundTurnPage;
    std::string m_soundAutoFlippingPage;

    int CurrentPageNumber = -1;
    int MaxPageNumber = -1;
    bool IsLock = false;
    // After every completed turn, by hand or automatic.
    Engine::ListenerList<> FlipPageEndEvent;

    BookState CurrentState() const { return m_state; }
    BookPageNumberGroup* PageNumber() const;
    std::vector<BookPage*> AllPages() const;
    const std::vector<Engine::PageCurlPaper>& Papers() const;
    void SetPapers(std::vector<Engine::PageCurlPaper> papers);
    int CurrentPaperNumber() const;
    int AutoFlippingPageNumber() const { return m_autoFlippingPageNumber; }

    virtual void Init();
    virtual void InitPage(BookState state, bool isGotoFirstPage, int autoFlipPageNumber);
    virtual Engine::Task<void> SwitchState(BookState state, bool isTween, bool isGotoFirstPage,
                                           std::function<void()> soundCallback,
                                           std::function<void()> completed);

    void RefreshPage();
    void CheckAndActivePage(BookPage* page);
    bool GotoPage(int pageNumber, bool isTween, std::function<void()> completed);
    void ClickGotoPage(int pageNumber);
    void OnPointerClick_NextPage(Engine::PointerEventData* eventData);
    void OnPointerClick_PrePage(Engine::PointerEventData* eventData);
    void OnBeginDrag_LeftPage(Engine::PointerEventData& eventData);
    void OnBeginDrag_RightPage(Engine::PointerEventData& eventData);
    // With no event (an owner about to leave) the held page is always let go.
    void OnEndDrag(Engine::PointerEventData* eventData);
    bool IsFilpPage(BookPageType side) const;
    BookPage* GetBookPage(int pageNumber) const;

    int CheckPageNumber(int page) const;
    static int GetPageNumber(int paper) { return 2 * paper - 1; }
    static int GetPaperNumber(int page) { return page / 2 + 1; }
    static int GetMarkNumber(int page) { return (page / 2) * 2 + 1; }

    void FlipRight();
    void FlipLeft();
    void SwitchCoverOrContent();
    void SetTab_PageNumber(int tabIndex, int pageNumber);
    void SetTab_Text(int tabIndex, const std::string& text);

    void Update() override;

    static void Reflect(Engine::TypeBuilder<BookControllerBase>& t);

protected:
    void PlaySound(const std::string& key) const;

    BookState m_state = BookState::None;
    std::map<int, Engine::Ref<BookTab>> m_tabs;
    std::map<int, Engine::Ref<BookPage>> m_numberPages;
    int m_autoFlippingPageNumber = 0;
    bool m_init = false;
    int m_draggingPointerId = -1;

private:
    void AddPointerEntries(BookPage* page);
    void SwitchPaperNumber(int paper) const;
};

}  // namespace Tarn::Controllers
