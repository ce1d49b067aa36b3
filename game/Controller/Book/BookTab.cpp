/*
 * Passes a click on a book tab to the ClickEvent listeners with the tab's PageNumber, and writes
 * the tab's label if it has one. The pointer data is not read, so every click delivered here acts
 * alike.
 */
#include "game/Controller/Book/BookTab.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookTab> kBookTabComponent;
}  // namespace

namespace Tarn::Controllers {

void BookTab::OnPointerClick(Engine::PointerEventData&) {
    ClickEvent.Invoke(PageNumber);
}

void BookTab::SetText(const std::string& text) {
    if (auto* label = gameObject()->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
}

void BookTab::Reflect(Engine::TypeBuilder<BookTab>& t) {
    t.Field("PageNumber", &BookTab::PageNumber);
}

}  // namespace Tarn::Controllers
