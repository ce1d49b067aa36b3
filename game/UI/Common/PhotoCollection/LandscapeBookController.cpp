/*
 * Lays out the landscape photos on the papers of a page-curl book and keeps a button for each
 * spread. Init removes the authored papers, LoadData fetches the photo list, and CreatePaper fits
 * papers, pages and buttons to that list, reusing what an earlier build left. LoadData has to run
 * before CreatePaper for added or deleted photos to show.
 */
#include "game/UI/Common/PhotoCollection/LandscapeBookController.h"

#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::LandscapeBookController> kLandscapeBookControllerComponent;
}  // namespace

namespace Tarn::UI {

using Common::DeviceCacher;

// A page counts as four photos and a paper as two pages, but the front of the first paper and the
// back of the last stay empty, which costs one more paper. Nine photos need (9 + 3) / 4 = 3 pages,
// so the last page is 2 and the result is 2 / 2 + 2 = 3 papers.
int LandscapeBookController::PaperCount(int photoCount) {
    const int pages = (photoCount + NUM_PHOTO_PRE_PAGE - 1) / NUM_PHOTO_PRE_PAGE;
    const int lastPage = pages - 1;
    // Truncating: no photo (last page -1) still gives two papers, one spread.
    return lastPage / NUM_PAGE_PRE_PAPER + MIN_NUM_PAPER;
}

std::string LandscapeBookController::GetCurrentGroupString(int number) {
    return Engine::Format("{0:00}", number);
}

void LandscapeBookController::Init() {
    PhotoBookControllerBase::Init();
    SetActive(false);
    // The authored papers only show the layout in the editor: the album builds its own.
    for (const Engine::PageCurlPaper& paper : Papers()) {
        RemovePage(paper.Front.get());
        RemovePage(paper.Back.get());
    }
    m_papers.clear();
    SetPapers({});
}

void LandscapeBookController::LoadData() {
    RefreshData(DeviceCacher::GetAllLandscape());
}

std::pair<int, int> LandscapeBookController::GetPhotoNumber() {
    return {DeviceCacher::GetLandscapeCount(), DeviceCacher::GetLandscapeCapacity()};
}

// Keeps the page already on this side, or makes one and stores it in `side`. If none can be made,
// the side is emptied and null returned; SetPagePhotos skips a null page without moving the index,
// so its photos go to the next page.
PhotoCollection_Page* LandscapeBookController::ReuseOrMake(Engine::Ref<Engine::GameObject>& side,
                                                           PhotoCollection_Page* prefab, int paper,
                                                           const char* suffix) {
    if (Engine::GameObject* existing = side.get())
        if (auto* page = existing->GetComponent<PhotoCollection_Page>()) return page;
    const std::string group = GetCurrentGroupString(paper);
    PhotoCollection_Page* page = MakePage(prefab, "Paper_" + group + suffix, group);
    side = page ? Engine::Ref<Engine::GameObject>(page->gameObject()) : Engine::Ref<Engine::GameObject>();
    return page;
}

void LandscapeBookController::CreatePaper() {
    const int papers = PaperCount(static_cast<int>(m_photos.size()));
    while (static_cast<int>(m_papers.size()) > papers) {
        // Copied before the pop, because a reference to the last element would not outlive it.
        Engine::PageCurlPaper gone = m_papers.back();
        m_papers.pop_back();
        RemovePage(gone.Front.get());
        RemovePage(gone.Back.get());
    }
    // One index runs through the sides in reading order: with four slots a page, the back of paper
    // 0 takes photos 0 to 3 and the front of paper 1 takes 4 to 7.
    size_t index = 0;
    for (int i = 0; i < papers; ++i) {
        if (i >= static_cast<int>(m_papers.size())) m_papers.emplace_back();
        Engine::PageCurlPaper& paper = m_papers[static_cast<size_t>(i)];
        if (i == 0) {
            RemovePage(paper.Front.get());
            paper.Front = {};
        } else {
            PhotoCollection_Page* front = ReuseOrMake(paper.Front, m_prefabRightPage.get(), i, "_Right");
            SetPagePhotos(front, m_photos, PhotoType, index);
        }
        if (i == papers - 1) {
            RemovePage(paper.Back.get());
            paper.Back = {};
        } else {
            PhotoCollection_Page* back = ReuseOrMake(paper.Back, m_prefabLeftPage.get(), i, "_Left");
            SetPagePhotos(back, m_photos, PhotoType, index);
        }
    }
    SetPapers(m_papers);
    GotoPage(GetPageNumber(CurrentPaperNumber()), false, {});
    if (Controllers::BookPageNumberGroup* group = PageNumber()) {
        group->RemovePageNumber(papers);
        const auto goTo =
            Engine::Callback<int>::Bind<&LandscapeBookController::ClickPageNumberGotoPage>(this);
        // Spread k lies between the back of paper k - 1 and the front of paper k, so three papers
        // get buttons 1 and 2.
        for (int k = 1; k < papers; ++k) {
            // A reused button keeps its listener: one per button.
            if (Controllers::BookPageNumber* existing = group->Get(k)) existing->GoToPageEvent.Remove(goTo);
            group->AddPageTextNumber(Controllers::BookPageNumberData(std::to_string(k), k), goTo);
        }
    }
}

void LandscapeBookController::ClickPageNumberGotoPage(int pageNumber) {
    CurrentGroup = GetCurrentGroupString(pageNumber);
    ClickGotoPage(pageNumber);
}

void LandscapeBookController::Reflect(Engine::TypeBuilder<LandscapeBookController>& t) {
    t.Base<PhotoBookControllerBase>();
    t.Field("m_prefabLeftPage", &LandscapeBookController::m_prefabLeftPage);
    t.Field("m_prefabRightPage", &LandscapeBookController::m_prefabRightPage);
}

}  // namespace Tarn::UI
