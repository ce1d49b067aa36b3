/*
 * Moves a collection tab between two stored heights and passes its clicks on as an event; the
 * easter-egg tab adds a red point with a count. Init must come before SetIsSelected, since it
 * works out both positions. The count arrives through the domain events, from the first Init until
 * OnDestroy.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollection_Tab.h"

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_Tab.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::PhotoCollection_Tab> kPhotoCollection_TabComponent;
}  // namespace
namespace {
const Engine::RegisterComponent<Tarn::UI::EasterEgg_Tab> kEasterEgg_TabComponent;
}  // namespace

namespace Tarn::UI {

void PhotoCollection_Tab::Init() {
    // A second pass while selected would store the raised place as the resting one: with y 100 and
    // offset 20 the tab rests at 100 and rises to 120, but would then move between 120 and 140.
    if (m_isInit) return;
    m_isInit = true;
    m_posUnselected = transform()->localPosition();
    m_posSelected = m_posUnselected + Engine::Vector3(0, m_offsetY, 0);
}

void PhotoCollection_Tab::SetIsSelected(bool selected) {
    transform()->SetLocalPosition(selected ? m_posSelected : m_posUnselected);
}

void PhotoCollection_Tab::OnPointerClick(Engine::PointerEventData&) {
    ClickEvent_PhotoCollection.Invoke(PhotoType);
}

void PhotoCollection_Tab::Reflect(Engine::TypeBuilder<PhotoCollection_Tab>& t) {
    t.Base<Controllers::BookTab>();
    t.Field("PhotoType", &PhotoCollection_Tab::PhotoType);
    t.Field("TabType", &PhotoCollection_Tab::TabType);
    t.Field("m_offsetY", &PhotoCollection_Tab::m_offsetY);
    t.Field("IsHideIfZero", &PhotoCollection_Tab::IsHideIfZero);
    t.Field("ClickEvent_PhotoCollection", &PhotoCollection_Tab::ClickEvent_PhotoCollection);
}

void EasterEgg_Tab::Init() {
    PhotoCollection_Tab::Init();
    // Runs at each Init, unlike the parts around it, so a repeated Init clears the count until the
    // next update.
    SetChangeValue(0);
    if (!m_registered) {
        m_registered = true;
        Utilities::DomainEvents::Register<&EasterEgg_Tab::OnPhotoUpdate>(this);
    }
}

void EasterEgg_Tab::SetChangeValue(int value) {
    // The point is hidden at 0, though the text is still written; 3 shows the point with "3".
    if (Engine::GameObject* dot = m_objRedPoint.get()) dot->SetActive(value > 0);
    if (Engine::Text* t = m_textRedPoint.get()) t->SetText(std::to_string(value));
}

void EasterEgg_Tab::OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e) {
    // Updates for the icon and the page buttons come through the same event and are ignored here.
    if (e && e->Type == PhotoUpdateType::EasterEgg_Tab) SetChangeValue(e->IntValue);
}

void EasterEgg_Tab::OnDestroy() {
    if (m_registered) Utilities::DomainEvents::Unregister<&EasterEgg_Tab::OnPhotoUpdate>(this);
}

void EasterEgg_Tab::Reflect(Engine::TypeBuilder<EasterEgg_Tab>& t) {
    t.Base<PhotoCollection_Tab>();
    t.Field("m_objRedPoint", &EasterEgg_Tab::m_objRedPoint);
    t.Field("m_textRedPoint", &EasterEgg_Tab::m_textRedPoint);
}

}  // namespace Tarn::UI
