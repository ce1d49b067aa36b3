/*
 * Sets two clock hands from an hour row and a minute row. Awake saves the hands' authored angles,
 * which every refresh reuses for x and y, so it has to run before the first refresh. Enabling
 * refreshes once and then subscribes; an event for either row recomputes both hands from the
 * table.
 */
#include "game/NPs/NPO_DatatableGetter_Clock.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_Clock> kClockComponent;
}

void NPO_DatatableGetter_Clock::Awake() {
    if (auto* hand = m_targetHour.get()) m_rotationHour = hand->localEulerAngles();
    if (auto* hand = m_targetMinute.get()) m_rotationMinute = hand->localEulerAngles();
}

void NPO_DatatableGetter_Clock::OnEnable() {
    RefreshValue();
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_Clock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_Clock::OnDisable() {
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_Clock::OnDatatableEvent>(this);
}

void NPO_DatatableGetter_Clock::RefreshValue() {
    auto* table = Datatable::DatatableManager::I();
    auto hour = table->GetValue(m_keyHour);
    auto minute = table->GetValue(m_keyMinute);
    // A key the table lacks leaves the hands as they are.
    if (!hour || !minute) return;
    m_currentTime = Puzzles::ClockTime(hour->FloatValue, minute->FloatValue);
    if (auto* hand = m_targetHour.get()) {
        // 720 minutes make one turn. A total of 180 gives t = 0.25 and an angle of -90; a negative
        // total gives 0, and anything above 720 stays at -360.
        float t = m_currentTime.ToTotalMinutes() / 720.0f;
        float angle = t < 0 ? 0.0f : -360.0f * std::min(t, 1.0f);
        hand->SetLocalEulerAngles({m_rotationHour.x, m_rotationHour.y, angle});
    }
    // Six degrees per minute, so minute 20 gives -120. Unlike the hour hand, this angle is not
    // clamped.
    if (auto* hand = m_targetMinute.get())
        hand->SetLocalEulerAngles({m_rotationMinute.x, m_rotationMinute.y, -6.0f * m_currentTime.minute});
}

void NPO_DatatableGetter_Clock::OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e) {
    // The event only signals a change; RefreshValue reads both values from the table, since the
    // pair forms one time.
    if (!e || !e->Info || (e->Info->Key != m_keyHour && e->Info->Key != m_keyMinute)) return;
    RefreshValue();
}

void NPO_DatatableGetter_Clock::Reflect(Engine::TypeBuilder<NPO_DatatableGetter_Clock>& t) {
    t.Field("m_keyHour", &NPO_DatatableGetter_Clock::m_keyHour);
    t.Field("m_targetHour", &NPO_DatatableGetter_Clock::m_targetHour);
    t.Field("m_keyMinute", &NPO_DatatableGetter_Clock::m_keyMinute);
    t.Field("m_targetMinute", &NPO_DatatableGetter_Clock::m_targetMinute);
}

}  // namespace Tarn::NPs
