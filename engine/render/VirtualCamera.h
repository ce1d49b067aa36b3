#pragma once
// A virtual camera: a pose (its object's transform), an optional field of view and a layer (its
// object's layer). Cameras do not render virtual cameras; they follow one.
//
// The rule: each frame, after the frame's updates and before the late updates, every enabled
// camera on an active object whose culling mask is not "everything" (-1) takes the pose (and
// the field of view, when set) of the enabled virtual camera on an active object whose layer the
// mask includes. When several qualify, the highest layer wins, and on one layer the one enabled
// last. A camera whose mask includes no such layer, or includes every layer, keeps its own pose.
// So a view camera bound to a layer pair (base mask + main layer) follows the main virtual camera
// and never its partner on the sub layer.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

class Camera;

class VirtualCamera : public MonoBehaviour {
public:
    // Degrees; 0 or less leaves the camera's own field of view.
    float fieldOfView = 0;

    void OnEnable() override;
    void OnDisable() override;

    int layer() const;

    // The virtual camera `camera` follows now under the rule above; null when none.
    static VirtualCamera* Driving(const Camera& camera);
    // Applies the rule to every camera now (the frame loop does it each frame).
    static void DriveCameras();

private:
    static void Install();
    static inline std::vector<Ref<VirtualCamera>> s_enabled;  // in enabling order
    static inline int s_hook = -1;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_enabled.clear();
        s_hook = -1;
    });
};

}  // namespace Engine
