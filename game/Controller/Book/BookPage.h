#pragma once
// One side of a paper in a page-curl book: its side of the spread, its number once the book
// has counted its pages, and its hit area, switched off where the page must not turn.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Controller/Book/BookState.h"
#include "game/UI/Widgets/ImageAlphaCollider.h"

namespace Engine {
class Collider2D;
}

namespace Tarn::Controllers {

class BookTab;

class BookPage : public Engine::MonoBehaviour {
public:
    BookPageType m_type = BookPageType::LeftPage;
    Engine::Ref<BookTab> m_tab;
    Engine::Ref<Engine::Collider2D> m_flipCollider;
    Engine::Ref<ImageAlphaCollider> Collider;
    int PageNumber = 0;
    std::string PageGroup;
    // The book's pointer entries sit on the hit area.
    bool IsAddListener = false;

    Engine::Collider2D* FlipCollider() const { return m_flipCollider.get(); }
    BookPageType PageType() const { return m_type; }
    // The hit area is there, enabled and active.
    bool IsFlip() const;
    void SetIsFlip(bool on);

    static void Reflect(Engine::TypeBuilder<BookPage>& t);
};

}  // namespace Tarn::Controllers
