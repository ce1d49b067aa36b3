#include "game/UI/Common/LoadingAnimateHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::UI {

void LoadingAnimateHandler::Show() {
    if (gameObject()->activeSelf()) return;
    m_isFinishOneRound = false;
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger(kTriggerPlay);
    gameObject()->SetActive(true);
}

void LoadingAnimateHandler::Hide() {
    gameObject()->SetActive(false);
}

void LoadingAnimateHandler::OnEndOfAnimate() {
    m_isFinishOneRound = true;
}

bool LoadingAnimateHandler::IsFinishOneRound() const {
    return m_isFinishOneRound || IsInDebugMode();
}

bool LoadingAnimateHandler::IsInDebugMode() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    const Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
    return debugger && !debugger->IsShowMenu && !debugger->IsRecordPlayerData;
}

void LoadingAnimateHandler::Reflect(Engine::TypeBuilder<LoadingAnimateHandler>& t) {
    t.Field("m_animator", &LoadingAnimateHandler::m_animator);
    t.Method("OnEndOfAnimate", &LoadingAnimateHandler::OnEndOfAnimate);
}

namespace {
const Engine::RegisterComponent<LoadingAnimateHandler> kLoadingAnimateHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
