#include "game/UI/CommonUI.h"

#include "engine/core/Debug.h"

namespace Tarn::UI {

Engine::Task<void> CommonUI::ShowOpening() {
    Engine::Debug::Log("[CommonUI] ShowOpening");
    co_await Engine::Delay(kOpeningTime, false);
}

void CommonUI::GameOver(bool isSkippable, std::function<void()> fnCompleted) {
    Engine::Debug::Log(std::string("[CommonUI] GameOver: the credits roll") +
                       (isSkippable ? " (skippable)" : ""));
    RollCredits(std::move(fnCompleted)).Forget();
}

Engine::Task<void> CommonUI::RollCredits(std::function<void()> fnCompleted) {
    co_await Engine::Delay(kCreditsTime, false);
    Engine::Debug::Log("[CommonUI] the credits end");
    if (fnCompleted) fnCompleted();
}

void CommonUI::EnableLoading() {
    m_isLoading = true;
    if (Engine::GameObject* cover = m_loading.get()) cover->SetActive(true);
    Engine::Debug::Log("[CommonUI] EnableLoading");
}

void CommonUI::DisableLoading() {
    m_isLoading = false;
    if (Engine::GameObject* cover = m_loading.get()) cover->SetActive(false);
    Engine::Debug::Log("[CommonUI] DisableLoading");
}

void CommonUI::Reflect(Engine::TypeBuilder<CommonUI>& t) {
    t.Base<UIBase>();
    t.Field("m_rootInputFX", &CommonUI::m_rootInputFX);
    t.Field("Mask", &CommonUI::Mask);
    t.Field("m_loading", &CommonUI::m_loading);
}

}  // namespace Tarn::UI
