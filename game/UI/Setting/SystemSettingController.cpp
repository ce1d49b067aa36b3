#include "game/UI/Setting/SystemSettingController.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/Input/BackSystem/BackManager.h"

namespace Tarn::UI {

Engine::GameObject* SystemSettingController::Display() {
    return m_display ? m_display.get() : gameObject();
}

void SystemSettingController::Init(std::function<void()> onClosed) {
    m_onClosed = std::move(onClosed);
}

void SystemSettingController::Show() {
    Engine::Debug::Log("[Settings] open");
    Display()->SetActive(true);
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Push(this);
}

void SystemSettingController::Close() {
    Engine::Debug::Log("[Settings] close");
    if (!Inputs::BackManager::IsDestroyed()) Inputs::BackManager::I()->Pop(this);
    Display()->SetActive(false);
    if (m_onClosed) m_onClosed();
}

// The screen closes itself, so the back stack does not remove it.
Engine::Task<bool> SystemSettingController::ReqeustToBack() {
    Close();
    return Engine::Task<bool>::FromResult(false);
}

void SystemSettingController::OpenTerms() {
    Analytics::PublisherHooks::OpenTerms();
}
void SystemSettingController::OpenPrivacyPolicy() {
    Analytics::PublisherHooks::OpenPrivacyPolicy();
}
void SystemSettingController::RateMe() {
    Analytics::PublisherHooks::RateMe();
}

void SystemSettingController::Reflect(Engine::TypeBuilder<SystemSettingController>& t) {
    t.Field("m_display", &SystemSettingController::m_display);
    t.Method("Close", &SystemSettingController::Close);
    t.Method("OpenTerms", &SystemSettingController::OpenTerms);
    t.Method("OpenPrivacyPolicy", &SystemSettingController::OpenPrivacyPolicy);
    t.Method("RateMe", &SystemSettingController::RateMe);
}

namespace {
const Engine::RegisterComponent<SystemSettingController> kSystemSettingControllerComponent;
}

}  // namespace Tarn::UI
