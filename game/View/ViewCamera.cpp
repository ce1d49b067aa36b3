/*
 * Prepares a camera object once, leaving it hidden, and afterwards switches its visibility and
 * pointer input separately. Setup has to run before Camera() or SetCasters can have an effect, as
 * it fills the references they use.
 */
#include "game/View/ViewCamera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "game/View/View.h"

namespace Tarn {

void ViewCamera::Awake() {
    Setup();
}

void ViewCamera::Setup() {
    // A repeat must do nothing, because the last step hides the object: Awake running after the
    // view had already set up and shown the instance would switch it off again.
    if (m_isSetup) return;
    m_isSetup = true;
    m_camera = Engine::Ref<Engine::Camera>(gameObject()->GetComponent<Engine::Camera>());
    m_cameraData = m_camera;
    m_casters.clear();
    for (auto* caster : gameObject()->GetComponentsInChildren<Engine::BaseRaycaster>(true))
        m_casters.emplace_back(caster);
    SetVisible(false);
}

void ViewCamera::SetVisible(bool visible) {
    isVisible = visible;
    gameObject()->SetActive(visible);
}

void ViewCamera::SetCasters(bool isActive) {
    for (const auto& caster : m_casters)
        if (Engine::BaseRaycaster* c = caster.get()) c->SetEnabled(isActive);
}

ViewCamera* ViewCamera::BelongsTo(View* view) {
    m_belongView = Engine::Ref<View>(view);
    return this;
}

void ViewCamera::Reflect(Engine::TypeBuilder<ViewCamera>&) {}

namespace {
const Engine::RegisterComponent<ViewCamera> kViewCameraComponent;
}

}  // namespace Tarn
