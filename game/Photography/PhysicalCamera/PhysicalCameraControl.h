#pragma once
// The physical-camera model of the photography camera. Minimal for now: the focal length (kept
// on the camera of its object when there is one) and the object the focal plane follows; the
// photography work adds aperture, shutter, ISO and the blur.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class PhysicalCameraControl : public Engine::MonoBehaviour {
public:
    // Millimetres.
    float FocalLength() const { return m_focalLength; }
    // Stores it (on the object's camera too) and raises FocalLengthChangeEvent.
    void SetFocalLength(float mm);

    Engine::Transform* FocusObject() const { return m_focusObject.get(); }
    void SetFocusObject(Engine::Transform* target) { m_focusObject = target; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<PhysicalCameraControl>& t);

private:
    float m_focalLength = 50;
    Engine::Ref<Engine::Transform> m_focusObject;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
