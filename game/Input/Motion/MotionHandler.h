#pragma once
// The gyroscope component of the input rig: switches the device gyroscope on when created and,
// once per frame through the update manager while motion is enabled, hands the attitude to
// every motion behaviour (disabled ones too; they decide themselves).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Motion/MotionBehaviour.h"
#include "game/Input/Motion/RotateBehaviour.h"

namespace Tarn::Inputs::Motion {

class MotionHandler : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // Enables or disables every behaviour, then stores the switch.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_motionEnabled; }
    // The first behaviour whose object carries a RotateBehaviour (cached), or null.
    Motion::RotateBehaviour* RotateBehaviour();

    std::vector<Engine::Ref<MotionBehaviour>> m_motionBehaviours;

    static void Reflect(Engine::TypeBuilder<MotionHandler>& t);

private:
    void OnUpdate();

    Engine::Ref<Motion::RotateBehaviour> m_rotateBehaviour;
    bool m_motionEnabled = false;
};

}  // namespace Tarn::Inputs::Motion
