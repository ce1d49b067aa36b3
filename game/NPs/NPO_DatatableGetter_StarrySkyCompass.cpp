/*
 * Switches one scene object on and off as a datatable row changes. The component listens on
 * DomainEvents only between OnEnable and OnDisable, and each matching event copies the row's
 * BoolValue to the target's active state. Enabling does not read the row, so a change made while
 * the component is disabled is not caught up with until the next event.
 */
#include "game/NPs/NPO_DatatableGetter_StarrySkyCompass.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_StarrySkyCompass> kStarrySkyCompassComponent;
}

void NPO_DatatableGetter_StarrySkyCompass::OnEnable() {
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_StarrySkyCompass::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_StarrySkyCompass::OnDisable() {
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_StarrySkyCompass::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_StarrySkyCompass::OnDatatableEvent(
    const std::shared_ptr<Datatable::DatatableEvent>& e) {
    // Events for other rows arrive here too; only the one keyed m_key may touch the target.
    if (!e || !e->Info || e->Info->Key != m_key) return;
    if (auto* target = m_traget.get()) target->SetActive(e->Info->BoolValue);
}

void NPO_DatatableGetter_StarrySkyCompass::Reflect(
    Engine::TypeBuilder<NPO_DatatableGetter_StarrySkyCompass>& t) {
    t.Field("m_key", &NPO_DatatableGetter_StarrySkyCompass::m_key);
    t.Field("m_traget", &NPO_DatatableGetter_StarrySkyCompass::m_traget);
}

}  // namespace Tarn::NPs
