#include "game/UI/Ingame/CameraIconHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Input/InputManager.h"

namespace Tarn::UI {

namespace {
const char* BoolText(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void CameraIconHandler::UpdateCameraUIVisible() {
    Inputs::InputManager* input = Inputs::InputManager::I();
    bool photoLocked = input && input->IsLock(Inputs::LockType::Photography);
    SetCameraUIVisible(IsFlowSupportCameraIcon && !photoLocked);
}

void CameraIconHandler::SetCameraUIVisible(bool visible) {
    m_requests.push_back(std::string("Visible ") + BoolText(visible));
    if (Engine::GameObject* icon = m_icon.get()) icon->SetActive(visible);
}

void CameraIconHandler::ShowCamera(bool isShow, bool isPhotograph) {
    IsPhotoView = isShow;
    m_requests.push_back(std::string("ShowCamera ") + BoolText(isShow) + " " + BoolText(isPhotograph));
    Engine::Debug::Log(std::string("[CameraIconHandler] ShowCamera ") + BoolText(isShow) +
                       (isPhotograph ? " with sound" : ""));
}

bool CameraIconHandler::IsIconVisible() const {
    Engine::GameObject* icon = m_icon.get();
    return icon && icon->activeInHierarchy();
}

void CameraIconHandler::Reflect(Engine::TypeBuilder<CameraIconHandler>& t) {
    t.Field("m_icon", &CameraIconHandler::m_icon);
    t.Field("IsFlowSupportCameraIcon", &CameraIconHandler::IsFlowSupportCameraIcon);
}

namespace {
const Engine::RegisterComponent<CameraIconHandler> kCameraIconHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
