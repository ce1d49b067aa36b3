/*
 * Builds books for the tests in code, with no scene to load. MakeBook creates the book object and
 * leaves it in `book` and `flipper`; MakeController calls it and wires both into a controller of
 * the asked type. AddTab and AddPageNumbers then attach to that controller, so they are called
 * after it. The two pointers follow the latest book built. Tests step the one shared world through
 * Tick, in frames, or RunFor, in seconds.
 */
#pragma once
// A page-curl book built in code: a 1000 x 600 book of N papers (every side a page with its
// hit area), its flipper, a page-number row and tabs, under a controller of either kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/RectTransform.h"
#include "game/Controller/Book/AutoFlip_Tarn.h"
#include "game/Controller/Book/BookControllerBase.h"
#include "game/Controller/Book/BookPage.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Controller/Book/BookTab.h"
#include "tests/FreshWorld.h"

namespace BookTest {

using namespace Tarn::Controllers;

class BookRig : public TarnTest::FreshWorld {
protected:
    static void Tick(int frames = 1) { Engine::World::Get().RunFrames(frames); }
    static void RunFor(float seconds) { Engine::World::Get().RunFor(seconds); }

    // The book's object, with its papers; the controller goes on `owner` (the book itself
    // when none).
    Engine::PageCurlBook* MakeBook(int papers, Engine::Transform* parent = nullptr) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Book", parent);
        auto* rt = static_cast<Engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({1000, 600});
        book = go->AddComponent<Engine::PageCurlBook>();
        flipper = go->AddComponent<AutoFlip_Tarn>();
        std::vector<Engine::PageCurlPaper> list;
        // Each paper is a front and a back: paper 0 gets "P0F", a right page until it is turned,
        // and "P0B", which lies on the left afterwards. Three papers therefore make six sides.
        for (int i = 0; i < papers; ++i)
            list.push_back({Side(go, "P" + std::to_string(i) + "F", BookPageType::RightPage),
                            Side(go, "P" + std::to_string(i) + "B", BookPageType::LeftPage)});
        book->SetPapers(list);
        return book;
    }
    // Makes one side as a child of the book. The hit area is a child with its own Image, so its
    // shape is separate from the page's picture, and BookPage reaches it through Collider.
    Engine::GameObject* Side(Engine::GameObject* bookObject, const std::string& name, BookPageType type) {
        auto* page = Engine::GameObject::Create<Engine::RectTransform>(name, bookObject->transform());
        page->AddComponent<Engine::Image>();
        auto* p = page->AddComponent<BookPage>();
        p->m_type = type;
        auto* hit = Engine::GameObject::Create<Engine::RectTransform>("Hit", page->transform());
        hit->AddComponent<Engine::Image>();
        p->Collider = hit->AddComponent<ImageAlphaCollider>();
        return page;
    }
    // The fields are filled in after AddComponent returns, on an object that is already active. A
    // controller type used here must therefore not need them while it is being added.
    template <class C>
    C* MakeController(int papers) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Controller");
        MakeBook(papers, go->transform());
        auto* c = go->AddComponent<C>();
        c->m_book = book;
        c->m_flipper = flipper;
        c->m_soundTurnPage = "SFX/Book/Turn";
        return c;
    }
    BookTab* AddTab(BookControllerBase* c, int pageNumber) {
        // The tab stands at the scene root and is tied to the controller through m_tabList, not by
        // parenting.
        auto* tab = Engine::GameObject::Create<Engine::RectTransform>("Tab" + std::to_string(pageNumber))
                        ->AddComponent<BookTab>();
        tab->PageNumber = pageNumber;
        c->m_tabList.push_back(tab);
        return tab;
    }
    BookPageNumberGroup* AddPageNumbers(BookControllerBase* c) {
        auto* row = Engine::GameObject::Create<Engine::RectTransform>("PageNumbers");
        auto* group = row->AddComponent<BookPageNumberGroup>();
        auto* prefab = Engine::GameObject::Create<Engine::RectTransform>("Button", row->transform());
        auto* button = prefab->AddComponent<BookPageNumber>();
        button->m_rootCurrent = Engine::GameObject::Create("On", prefab->transform());
        button->m_rootNotCurrent = Engine::GameObject::Create("Off", prefab->transform());
        // The template stays in the row but inactive, so it neither shows nor counts as a button;
        // the group has to switch on the copies it makes.
        prefab->SetActive(false);
        group->m_prefab = button;
        // Without a controller the group stands alone, as the page-number tests use it.
        if (c) c->m_pageNumber = group;
        return group;
    }

    Engine::PageCurlBook* book = nullptr;
    AutoFlip_Tarn* flipper = nullptr;
    // Captures from the fixture's construction on, so messages logged while a book is being built
    // can be checked too.
    Engine::LogCapture log;
};

}  // namespace BookTest
