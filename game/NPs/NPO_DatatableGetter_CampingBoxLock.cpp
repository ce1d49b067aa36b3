/*
 * Places one transform according to a table row. While enabled, the component listens for row
 * events, keeps only those for its own key, and looks the new value up in its list of stops. The
 * value is taken from the event itself, so the table is not queried.
 */
#include "game/NPs/NPO_DatatableGetter_CampingBoxLock.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_CampingBoxLock> kCampingBoxLockComponent;
}

void NPO_DatatableGetter_CampingBoxLock::OnEnable() {
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_CampingBoxLock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_CampingBoxLock::OnDisable() {
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_CampingBoxLock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_CampingBoxLock::OnDatatableEvent(
    const std::shared_ptr<Datatable::DatatableEvent>& e) {
    if (!e || !e->Info || e->Info->Key != m_key) return;
    for (const auto& info : m_infos) {
        // The integer stop is compared as a float and must match exactly: a value of 2 selects the
        // stop with Answer 2, while 2.5 selects none.
        if (static_cast<float>(info.Answer) != e->Info->FloatValue) continue;
        if (auto* target = m_target.get()) target->SetLocalPosition(info.Position);
        // The first matching stop ends the search, so a later duplicate Answer has no effect.
        return;
    }
}

void NPO_DatatableGetter_CampingBoxLockInfo::Reflect(
    Engine::TypeBuilder<NPO_DatatableGetter_CampingBoxLockInfo>& t) {
    t.Field("Answer", &NPO_DatatableGetter_CampingBoxLockInfo::Answer);
    t.Field("Position", &NPO_DatatableGetter_CampingBoxLockInfo::Position);
}

void NPO_DatatableGetter_CampingBoxLock::Reflect(Engine::TypeBuilder<NPO_DatatableGetter_CampingBoxLock>& t) {
    t.Field("m_key", &NPO_DatatableGetter_CampingBoxLock::m_key);
    t.Field("m_target", &NPO_DatatableGetter_CampingBoxLock::m_target);
    t.Field("m_infos", &NPO_DatatableGetter_CampingBoxLock::m_infos);
}

}  // namespace Tarn::NPs
