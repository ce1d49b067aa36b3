/*
 * Assembles a complete book in code and hands back its controller, ready to drive. MakeCoverBook
 * builds the hierarchy from the root down through Rect, asks Side for the front and back of each
 * paper, then gives the flipper, book, cover and layers to the controller. Everything hangs under
 * one root that goes active only after the last reference is set, so a new part has to be wired
 * before that point.
 */
#pragma once
// A book with a cover built in code for the book puzzles: a slide root holding the controller,
// a 1000 x 600 book of N papers (every side a page with its hit area), and the cover leaf; the
// switches and turns are short so a test runs them in a few frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/RectTransform.h"
#include "game/Controller/Book/AutoFlip_Tarn.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookCoverHandler.h"
#include "game/Controller/Book/BookPage.h"

namespace BookKit {

using namespace Tarn::Controllers;

inline Engine::GameObject* Rect(const std::string& name, Engine::Transform* parent) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// Page and hit area are separate objects with an Image each; the page reaches its hit area through
// Collider.
inline Engine::GameObject* Side(Engine::Transform* book, const std::string& name, BookPageType type) {
    Engine::GameObject* page = Rect(name, book);
    page->AddComponent<Engine::Image>();
    auto* p = page->AddComponent<BookPage>();
    p->m_type = type;
    Engine::GameObject* hit = Rect("Hit", page->transform());
    hit->AddComponent<Engine::Image>();
    p->Collider = hit->AddComponent<ImageAlphaCollider>();
    return page;
}

inline BookController_Cover* MakeCoverBook(Engine::Transform* parent, int papers,
                                           const std::string& name = "Book") {
    Engine::GameObject* move = Rect(name, parent);
    move->SetActive(false);
    Engine::GameObject* lower = Rect("Lower", move->transform());
    Engine::GameObject* bookObject = Rect("Pages", move->transform());
    static_cast<Engine::RectTransform*>(bookObject->transform())->SetSizeDelta({1000, 600});
    auto* book = bookObject->AddComponent<Engine::PageCurlBook>();
    auto* flipper = bookObject->AddComponent<AutoFlip_Tarn>();
    flipper->PageFilpTime = 0.1f;
    std::vector<Engine::PageCurlPaper> list;
    // Papers go in by index, front before back: two papers give P0F, P0B, P1F, P1B, fronts as
    // right pages and backs as left ones.
    for (int i = 0; i < papers; ++i)
        list.push_back(
            {Side(bookObject->transform(), "P" + std::to_string(i) + "F", BookPageType::RightPage),
             Side(bookObject->transform(), "P" + std::to_string(i) + "B", BookPageType::LeftPage)});
    book->SetPapers(list);
    Engine::GameObject* upper = Rect("Upper", move->transform());
    Engine::GameObject* leaf = Rect("Leaf", upper->transform());
    auto* cover = leaf->AddComponent<BookCoverHandler>();
    cover->m_lowerLayer = lower->transform();
    cover->m_upperLayer = upper->transform();
    cover->m_cover = Rect("Outside", leaf->transform());
    cover->m_cover->AddComponent<Engine::Image>();
    cover->m_cover->AddComponent<ImageAlphaCollider>();
    cover->m_page = Rect("Inside", leaf->transform());
    Engine::GameObject* point = Rect("CoverPoint", move->transform());
    // A quarter of the book's 1000 width to the left, so a change of the book's size calls for a
    // new value here.
    point->transform()->SetLocalPosition({-250, 0, 0});
    auto* c = move->AddComponent<BookController_Cover>();
    c->m_book = book;
    c->m_flipper = flipper;
    c->m_moveRoot = move->transform();
    c->m_cover = cover;
    c->m_coverPoint = point->transform();
    auto param = std::make_shared<BookParam>();
    param->Move_CoverToContent.Time = 0.1f;
    param->Move_ContentToCover.Time = 0.1f;
    param->Rotation_Time = 0.1f;
    c->m_param = param;
    // The same object as the controller's: a time changed through one pointer changes for both.
    cover->m_param = param;
    move->SetActive(true);
    return c;
}

}  // namespace BookKit
