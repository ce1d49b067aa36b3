/*
 * Walks from view manager to camera manager to controller and gives null at the first missing
 * link, so callers must test the result.
 */
#include "game/Controller/Camera/Scene/ActiveCameraController.h"

#include "game/Controller/Camera/CameraController.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::Controllers {

CameraController* ActiveCameraController() {
    ViewManager* views = ViewManager::IsAwakened() ? ViewManager::I() : nullptr;
    CameraManager* cameras = views ? views->camManager() : nullptr;
    return cameras ? cameras->activeController() : nullptr;
}

}  // namespace Tarn::Controllers
