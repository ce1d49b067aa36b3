/*
 * Mirrors a row of booleans onto two parallel lists of objects, one for the raised look and one
 * for the pressed look. Each refresh reads the whole row and sets both lists, so it can be
 * repeated at will. It runs when the component wakes, when it is enabled, and on each event for
 * its key while enabled.
 */
#include "game/NPs/NPO_DatatableGetter_DryBoxInterlayerLock.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_DryBoxInterlayerLock> kDryBoxInterlayerLockComponent;

// Stops at the shorter of the two lists, so surplus row entries are ignored, and empty object
// slots are skipped.
void ShowWhere(const std::vector<Engine::Ref<Engine::GameObject>>& objects, const std::vector<bool>& pressed,
               bool shownWhenPressed) {
    for (size_t i = 0; i < objects.size() && i < pressed.size(); ++i)
        if (auto* obj = objects[i].get()) obj->SetActive(pressed[i] == shownWhenPressed);
}
}  // namespace

void NPO_DatatableGetter_DryBoxInterlayerLock::OnEnable() {
    RefreshValue();
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_DryBoxInterlayerLock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_DryBoxInterlayerLock::OnDisable() {
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_DryBoxInterlayerLock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_DryBoxInterlayerLock::RefreshValue() {
    auto row = Datatable::DatatableManager::I()->GetValue(m_datatableKey);
    // A row that carries no boolean array changes nothing.
    if (!row || !row->BoolArray) return;
    // The two calls use opposite flags, so one look replaces the other: for a row {true, false},
    // index 0 shows only its pressed object and index 1 only its raised one.
    ShowWhere(m_button, *row->BoolArray, false);
    ShowWhere(m_button_pressed, *row->BoolArray, true);
}

void NPO_DatatableGetter_DryBoxInterlayerLock::OnDatatableEvent(
    const std::shared_ptr<Datatable::DatatableEvent>& e) {
    if (e && e->Info && e->Info->Key == m_datatableKey) RefreshValue();
}

void NPO_DatatableGetter_DryBoxInterlayerLock::Reflect(
    Engine::TypeBuilder<NPO_DatatableGetter_DryBoxInterlayerLock>& t) {
    t.Field("m_datatableKey", &NPO_DatatableGetter_DryBoxInterlayerLock::m_datatableKey);
    t.Field("m_button", &NPO_DatatableGetter_DryBoxInterlayerLock::m_button);
    t.Field("m_button_pressed", &NPO_DatatableGetter_DryBoxInterlayerLock::m_button_pressed);
}

}  // namespace Tarn::NPs
