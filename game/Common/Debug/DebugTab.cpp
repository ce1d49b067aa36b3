/*
 * Switches one debug tab between its selected and normal look. Awake finds the parts to recolour,
 * SetIsSelected changes them, and a click is only passed on: DebugUI listens and decides which tab
 * becomes selected.
 */
#include "game/Common/Debug/DebugTab.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarn::Common {

void DebugTab::Awake() {
    m_image = gameObject()->GetComponentInChildren<Engine::Image>(true);
    m_text = gameObject()->GetComponentInChildren<Engine::Text>(true);
    m_collider = gameObject()->GetComponentInChildren<Engine::Collider2D>(true);
}

// Each part is optional and skipped when absent. Until Awake has filled the image, text and
// collider, only the page reacts.
void DebugTab::SetIsSelected(bool selected) {
    if (Engine::Image* image = m_image.get()) image->SetColor(selected ? m_selectImg : m_normalImg);
    if (Engine::Text* text = m_text.get()) text->SetColor(selected ? m_selectText : m_normalText);
    if (Engine::Collider2D* collider = m_collider.get()) collider->SetEnabled(!selected);
    if (Engine::GameObject* page = m_page.get()) page->SetActive(selected);
}

void DebugTab::OnPointerClick(Engine::PointerEventData&) {
    // The tab does not select itself, because the previous tab has to be deselected as well and
    // only the listener knows which one that is.
    ClickEvent.Invoke(this);
}

void DebugTab::Reflect(Engine::TypeBuilder<DebugTab>& t) {
    // The page and colours are described here; the image, text and collider are not, as Awake
    // looks them up.
    t.Field("m_page", &DebugTab::m_page);
    t.Field("m_selectImg", &DebugTab::m_selectImg);
    t.Field("m_selectText", &DebugTab::m_selectText);
    t.Field("m_normalImg", &DebugTab::m_normalImg);
    t.Field("m_normalText", &DebugTab::m_normalText);
}

namespace {
const Engine::RegisterComponent<DebugTab> kDebugTabComponent;
}  // namespace

}  // namespace Tarn::Common
