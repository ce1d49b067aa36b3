#include "game/View/CameraManager.h"

#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn {

CameraManager::CameraManager(ViewManager* viewManager) : m_viewManager(viewManager) {}

View* CameraManager::activeView() const {
    ViewManager* manager = m_viewManager.get();
    return manager ? manager->activeView() : nullptr;
}

Controllers::CameraController* CameraManager::activeController() const {
    return nullptr;
}

void CameraManager::ResetFOV() {}

Engine::Task<void> CameraManager::ResetFOV_Anim() {
    return Engine::Task<void>::CompletedTask();
}

void CameraManager::ResetPos() {}

}  // namespace Tarn
