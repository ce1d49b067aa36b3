#pragma once
// A turntable for a camera: the R key starts one full turn about the camera's own y axis at
// Offset degrees a frame, pauses it and resumes it; the turn ends at exactly 360 degrees.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Tarn::Controllers {

class AutoRotation : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "AutoRotation"; }
    static void Reflect(Engine::TypeBuilder<AutoRotation>& t);

    float Offset = 0.3f;
    bool AutoRotion = false;
    bool IsClockwise = false;

    float current() const { return m_current; }

    void Awake() override;
    void Update() override;

private:
    float m_target = 360;
    float m_current = 0;
    Engine::Ref<Engine::Camera> m_camera;
};

inline const Engine::RegisterComponent<AutoRotation> kAutoRotationComponent;

}  // namespace Tarn::Controllers
