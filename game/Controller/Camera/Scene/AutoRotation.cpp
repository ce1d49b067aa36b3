/*
 * Turns the camera by a fixed step each frame until a full turn is done, then switches itself off.
 * The key only flips AutoRotion, so m_current survives a pause.
 */
#include "game/Controller/Camera/Scene/AutoRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Controllers {

namespace {
constexpr int kToggleKey = 'r';
}

void AutoRotation::Reflect(Engine::TypeBuilder<AutoRotation>& t) {
    t.Field("Offset", &AutoRotation::Offset);
    t.Field("AutoRotion", &AutoRotation::AutoRotion);
    t.Field("IsClockwise", &AutoRotation::IsClockwise);
}

void AutoRotation::Awake() {
    m_camera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
}

void AutoRotation::Update() {
    if (Engine::Input::GetKeyDown(kToggleKey)) AutoRotion = !AutoRotion;
    if (!AutoRotion) return;
    Engine::Camera* camera = m_camera.get();
    if (!camera) return;
    m_target = IsClockwise ? -360.0f : 360.0f;
    float sign = IsClockwise ? -1.0f : 1.0f;
    // m_current carries the target's sign, so the distance is what is left: at -90 of -360, 270
    // degrees remain.
    float remaining = std::abs(m_target - m_current);
    // The last step is cut to the remainder: with Offset 100 the steps are 100, 100, 100 and 60.
    // Resetting m_current lets the next key press start a fresh turn.
    if (Offset >= remaining) {
        camera->transform()->Rotate(Engine::Vector3(0, sign * remaining, 0));
        m_current = 0;
        AutoRotion = false;
        return;
    }
    camera->transform()->Rotate(Engine::Vector3(0, sign * Offset, 0));
    m_current += sign * Offset;
}

}  // namespace Tarn::Controllers

template struct Engine::RegisterComponent<Tarn::Controllers::AutoRotation>;
