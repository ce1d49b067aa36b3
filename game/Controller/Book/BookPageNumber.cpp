/*
 * Drives one page-number button that holds two complete looks, of which SetIsCurrent shows one.
 * Texts and sprites are written to both looks whichever is showing, so a later switch needs no
 * refresh. A click goes out through GoToPageEvent with the button's PageNumber. References that
 * are not set are skipped, so a button may lack parts such as the red point.
 */
#include "game/Controller/Book/BookPageNumber.h"

#include <utility>

#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookPageNumber> kBookPageNumberComponent;
}  // namespace

namespace Tarn::Controllers {

void BookPageNumber::SetIsCurrent(bool current) {
    m_isCurrent = current;
    if (Engine::GameObject* on = m_rootCurrent.get()) on->SetActive(current);
    if (Engine::GameObject* off = m_rootNotCurrent.get()) off->SetActive(!current);
}

void BookPageNumber::SetText(const std::string& text) {
    if (Engine::Text* t = m_textCurrent.get()) t->SetText(text);
    if (Engine::Text* t = m_textNotCurrent.get()) t->SetText(text);
}

// Each sprite is passed on without a null check, so callers should supply both.
void BookPageNumber::SetImage(std::shared_ptr<Engine::Sprite> current,
                              std::shared_ptr<Engine::Sprite> notCurrent) {
    if (Engine::Image* i = m_imgCurrent.get()) i->SetSprite(std::move(current));
    if (Engine::Image* i = m_imgNotCurrent.get()) i->SetSprite(std::move(notCurrent));
}

// A value of 3 shows the point with "3"; 0 or less hides it, though the text is still written.
void BookPageNumber::SetChangeValue(int value) {
    if (Engine::GameObject* dot = m_objRedPoint.get()) dot->SetActive(value > 0);
    if (Engine::Text* t = m_textRedPoint.get()) t->SetText(std::to_string(value));
}

// Sends the page, not the paper: the button labelled 3 in a text row sends 5.
void BookPageNumber::OnClick() {
    GoToPageEvent.Invoke(PageNumber);
}

void BookPageNumber::Reflect(Engine::TypeBuilder<BookPageNumber>& t) {
    t.Field("m_rootCurrent", &BookPageNumber::m_rootCurrent);
    t.Field("m_textCurrent", &BookPageNumber::m_textCurrent);
    t.Field("m_imgCurrent", &BookPageNumber::m_imgCurrent);
    t.Field("m_rootNotCurrent", &BookPageNumber::m_rootNotCurrent);
    t.Field("m_textNotCurrent", &BookPageNumber::m_textNotCurrent);
    t.Field("m_imgNotCurrent", &BookPageNumber::m_imgNotCurrent);
    t.Field("m_objRedPoint", &BookPageNumber::m_objRedPoint);
    t.Field("m_textRedPoint", &BookPageNumber::m_textRedPoint);
    t.Field("PageNumber", &BookPageNumber::PageNumber);
    t.Method("OnClick", &BookPageNumber::OnClick);
}

}  // namespace Tarn::Controllers
