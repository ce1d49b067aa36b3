/*
 * Runs the end screen from entry to exit: PerformEnter stores the opener's action and activates
 * the object, OnPerformAnimateFinish puts the screen on the back stack, and OnToBeContinueClicked
 * takes it off again, fades and runs the stored action. A back request goes through the same
 * method as the continue button, so m_performing guards both routes together.
 */
#include "game/UI/Ingame/GameOverController.h"

#include "engine/app/Links.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Ease.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/CommonUI.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/RequestHideBackUIEvent.h"
#include "game/UI/RequestShowBackUIEvent.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

using Utilities::DomainEvents;

void GameOverController::Start() {
    gameObject()->SetActive(false);
    DomainEvents::Raise(RequestHideBackUIEvent{});
    m_showBack = false;
    m_canBack = false;
}

void GameOverController::PerformEnter(std::function<void()> finished) {
    m_finishAction = std::move(finished);
    gameObject()->SetActive(true);
    m_performing = false;
}

// The screen joins the back stack only when its entry animation ends, and OnToBeContinueClicked is
// the matching pop.
void GameOverController::OnPerformAnimateFinish() {
    DomainEvents::Raise(RequestShowBackUIEvent{});
    m_showBack = true;
    m_canBack = true;
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Push(this);
}

void GameOverController::OnToBeContinueClicked() {
    // A continue press and a back request can both arrive during the fade; the first one wins, so
    // the opener's action is not started twice.
    if (m_performing) return;
    m_performing = true;
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Pop(this);
    // The fade takes time and the screen may be destroyed meanwhile, so the callback holds a Ref
    // and gives up when it is empty; the stored action is then not run.
    Engine::Ref<GameOverController> self(this);
    auto finish = [self] {
        GameOverController* screen = self.get();
        if (!screen) return;
        screen->m_performing = false;
        if (screen->m_finishAction) screen->m_finishAction();
        screen->gameObject()->SetActive(false);
    };
    UIManager* ui = UIManager::I();
    CommonUI* common = ui ? ui->CommonUI() : nullptr;
    MaskHandler* mask = common ? common->Mask.get() : nullptr;
    if (!mask) {
        // With no UI manager, common root or mask there is nothing to fade, so the ending runs
        // before this call returns.
        finish();
        return;
    }
    mask->OnColor(false, Engine::Color(0, 0, 0, 0), nullptr);
    mask->OnEaseBlack(true, m_continueFadeOut.Time, m_continueFadeOut.Delay, Engine::Ease::Linear, finish);
}

// The returned task is already complete; it does not wait for the fade.
Engine::Task<bool> GameOverController::ReqeustToBack() {
    OnToBeContinueClicked();
    return Engine::Task<bool>::FromResult(true);
}

void GameOverController::OpenPage(const std::string& url) {
    Engine::Links::Open(url);
}

void GameOverController::Reflect(Engine::TypeBuilder<GameOverController>& t) {
    t.Field("m_maskFadeIn", &GameOverController::m_maskFadeIn);
    t.Field("m_continueFadeOut", &GameOverController::m_continueFadeOut);
    t.Field("m_urlFB", &GameOverController::m_urlFB);
    t.Field("m_urlDiscord", &GameOverController::m_urlDiscord);
    t.Field("m_urlTwitter", &GameOverController::m_urlTwitter);
    t.Method("OnPerformAnimateFinish", &GameOverController::OnPerformAnimateFinish);
    t.Method("OnToBeContinueClicked", &GameOverController::OnToBeContinueClicked);
    t.Method("OpenFB", &GameOverController::OpenFB);
    t.Method("OpenDiscord", &GameOverController::OpenDiscord);
    t.Method("OpenTwitter", &GameOverController::OpenTwitter);
}

namespace {
const Engine::RegisterComponent<GameOverController> kGameOverControllerComponent;
}

}  // namespace Tarn::UI
