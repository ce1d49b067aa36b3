/*
 * Keeps a page's ability to turn in its hit area alone, with no flag beside it: SetIsFlip writes
 * the component and its object, and IsFlip reads both back. A page without a hit area never counts
 * as turnable, and setting it does nothing.
 */
#include "game/Controller/Book/BookPage.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "game/Controller/Book/BookTab.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookPage> kBookPageComponent;
}  // namespace

namespace Tarn::Controllers {

bool BookPage::IsFlip() const {
    ImageAlphaCollider* c = Collider.get();
    return c && c->enabled() && c->gameObject()->activeSelf();
}

void BookPage::SetIsFlip(bool on) {
    ImageAlphaCollider* c = Collider.get();
    if (!c) return;
    c->SetEnabled(on);
    c->gameObject()->SetActive(on);
}

void BookPage::Reflect(Engine::TypeBuilder<BookPage>& t) {
    t.Field("m_type", &BookPage::m_type);
    t.Field("m_tab", &BookPage::m_tab);
    t.Field("m_flipCollider", &BookPage::m_flipCollider);
    t.Field("Collider", &BookPage::Collider);
}

}  // namespace Tarn::Controllers
