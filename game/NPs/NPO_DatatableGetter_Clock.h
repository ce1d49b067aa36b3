#pragma once
// The clock in the panorama: its hands show the time of the two clock rows. Only the hands'
// z angles change (negative: clockwise seen from the front); the hour hand goes once round in
// 12 hours and stops at a full turn.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Interaction/Clock/ClockTime.h"

namespace Tarn::Datatable {
class DatatableEvent;
}

namespace Tarn::NPs {

class NPO_DatatableGetter_Clock : public Engine::MonoBehaviour {
public:
    std::string m_keyHour;
    Engine::Ref<Engine::Transform> m_targetHour;
    std::string m_keyMinute;
    Engine::Ref<Engine::Transform> m_targetMinute;

    const Puzzles::ClockTime& currentTime() const { return m_currentTime; }
    void RefreshValue();

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_Clock>& t);

protected:
    // Keeps the hands' own x and y angles.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e);

    Puzzles::ClockTime m_currentTime;
    Engine::Vector3 m_rotationHour;
    Engine::Vector3 m_rotationMinute;
};

}  // namespace Tarn::NPs
