/*
 * Passes setup, the collection button and teardown on to the two icon handlers it holds by value.
 * Init gives the camera handler this controller, while the photo collection handler is set up
 * without it and is removed again in OnDestroy.
 */
#include "game/UI/Ingame/IconController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void IconController::Init() {
    m_cameraIcon.Init(this);
    m_photoCollectionIcon.Init();
}

void IconController::ShowCollectionUI() {
    m_photoCollectionIcon.SwitchPhotoCollectionUI();
}

void IconController::OnDestroy() {
    m_photoCollectionIcon.Remove();
}

void IconController::Reflect(Engine::TypeBuilder<IconController>& t) {
    t.Field("m_cameraIcon", &IconController::m_cameraIcon);
    t.Field("m_photoCollectionIcon", &IconController::m_photoCollectionIcon);
    // Registered by name, next to the two handler fields, so the method can be found through
    // reflection.
    t.Method("ShowCollectionUI", &IconController::ShowCollectionUI);
}

namespace {
const Engine::RegisterComponent<IconController> kIconControllerComponent;
}  // namespace

}  // namespace Tarn::UI
