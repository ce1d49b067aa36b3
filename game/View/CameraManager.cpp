/*
 * Forwards camera resets to the controller on the active view's current camera. Nothing found is
 * cached: each call walks from the view manager to the view, its camera and the controller, and a
 * missing link turns the reset into a no-op.
 */
#include "game/View/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"

namespace Tarn {

CameraManager::CameraManager(ViewManager* viewManager) : m_viewManager(viewManager) {}

View* CameraManager::activeView() const {
    ViewManager* manager = m_viewManager.get();
    return manager ? manager->activeView() : nullptr;
}

Controllers::CameraController* CameraManager::activeController() const {
    View* view = activeView();
    // currentViewCamera generates a camera when the view has none, so even this lookup can
    // instantiate one.
    ViewCamera* instance = view ? view->currentViewCamera() : nullptr;
    Engine::Camera* camera = instance ? instance->Camera() : nullptr;
    return camera ? camera->GetComponent<Controllers::CameraController>() : nullptr;
}

void CameraManager::ResetFOV() {
    if (Controllers::CameraController* controller = activeController()) controller->ResetFOV();
}

Engine::Task<void> CameraManager::ResetFOV_Anim() {
    // The controller's own task, so it ends with the controller rather than with this manager.
    if (Controllers::CameraController* controller = activeController()) return controller->ResetFOV_Anim();
    return Engine::Task<void>::CompletedTask();
}

void CameraManager::ResetPos() {
    if (Controllers::CameraController* controller = activeController()) controller->ResetPos();
}

}  // namespace Tarn
