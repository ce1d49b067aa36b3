/*
 * Ties a scene object to the table manager: RefreshValue gets the current row on Awake and then,
 * until OnDestroy, the row of each DatatableEvent, with no key compared here.
 */
#include "game/Datatable/DatatableGetter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Datatable {

namespace {
const Engine::RegisterComponent<DatatableGetter> kDatatableGetterComponent;
}

void DatatableGetter::Awake() {
    // Builds the table if none exists yet; an override must accept null here.
    RefreshValue(DatatableManager::I()->GetValue(Key));
    Utilities::DomainEvents::Register<&DatatableGetter::OnDatatableChanged>(this);
}

void DatatableGetter::OnDestroy() {
    Utilities::DomainEvents::Unregister<&DatatableGetter::OnDatatableChanged>(this);
}

void DatatableGetter::RefreshValue(const std::shared_ptr<DatatableInfo>&) {}

void DatatableGetter::OnDatatableChanged(const std::shared_ptr<DatatableEvent>& e) {
    // An event raised after a null row was stored has no Info and does not reach RefreshValue.
    if (e && e->Info) RefreshValue(e->Info);
}

}  // namespace Tarn::Datatable

namespace Tarn::Datatable {

void DatatableGetter::Reflect(Engine::TypeBuilder<DatatableGetter>& t) {
    t.Field("Key", &DatatableGetter::Key).Attribute(DatatableKeysAttribute{true});
}

}  // namespace Tarn::Datatable
