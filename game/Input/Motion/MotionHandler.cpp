/*
 * Ties a per-frame callback to the component's life: registered in Awake, unregistered in
 * OnDestroy with the same binding. Each enabled frame reads one attitude and gives that same value
 * to the listed behaviours. The motion switch starts off, so nothing is delivered until
 * SetEnabled(true).
 */
#include "game/Input/Motion/MotionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::Inputs::Motion {

void MotionHandler::Awake() {
    UpdateManager::RegisterUpdate(Engine::Action::Bind<&MotionHandler::OnUpdate>(this));
    Engine::Input::gyro().SetEnabled(true);
}

void MotionHandler::OnDestroy() {
    UpdateManager::UnregisterUpdate(Engine::Action::Bind<&MotionHandler::OnUpdate>(this));
}

void MotionHandler::SetEnabled(bool enabled) {
    for (const auto& b : m_motionBehaviours)
        if (auto* behaviour = b.get()) behaviour->SetEnabled(enabled);
    m_motionEnabled = enabled;
}

Motion::RotateBehaviour* MotionHandler::RotateBehaviour() {
    // A cached reference that no longer resolves falls through to a new search. A failed search is
    // not cached, so a behaviour added later is still found.
    if (auto* cached = m_rotateBehaviour.get()) return cached;
    for (const auto& b : m_motionBehaviours) {
        auto* behaviour = b.get();
        if (!behaviour) continue;
        if (auto* rotate = behaviour->gameObject()->GetComponent<Motion::RotateBehaviour>()) {
            m_rotateBehaviour = rotate;
            return rotate;
        }
    }
    return nullptr;
}

void MotionHandler::OnUpdate() {
    if (!m_motionEnabled) return;
    const Engine::Quaternion attitude = Engine::Input::gyro().attitude();
    // Indexing with a re-read size keeps the loop valid if a callback appends to the list and the
    // vector reallocates.
    for (size_t i = 0; i < m_motionBehaviours.size(); ++i)
        if (auto* behaviour = m_motionBehaviours[i].get()) behaviour->OnGyroUpdate(attitude);
}

void MotionHandler::Reflect(Engine::TypeBuilder<MotionHandler>& t) {
    t.Field("m_motionBehaviours", &MotionHandler::m_motionBehaviours);
}

}  // namespace Tarn::Inputs::Motion
