/*
 * Switches click effects between two pools as the game moves between in-game screens and menus.
 * Each of the two domain events sets up both pools, then changes the mode, then sets a state; the
 * order matters because SetInputFXMode chooses the pool that the state is written to. PlayClickFX
 * goes to that same pool and keeps what it returned.
 */
#include "game/Input/FX/InputFXManager.h"

#include "game/UI/CommonUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::FX {

using Tarn::Utilities::DomainEvents;

void InputFXManager::Init() {
    if (m_subscribed) return;
    m_subscribed = true;
    DomainEvents::Register<&InputFXManager::OnGameFlowInitComplete>(this);
    DomainEvents::Register<&InputFXManager::OnOutgameInit>(this);
}

void InputFXManager::OnDestroy() {
    if (!m_subscribed) return;
    m_subscribed = false;
    DomainEvents::Unregister<&InputFXManager::OnGameFlowInitComplete>(this);
    DomainEvents::Unregister<&InputFXManager::OnOutgameInit>(this);
}

void InputFXManager::OnGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&) {
    SetupFX();
    SetInputFXMode(InputFXMode::Ingame);
    if (m_fxTargetClick) m_fxTargetClick->SetState(InputFXState::Panorama);
}

void InputFXManager::OnOutgameInit(const Common::OutgameInitEvent&) {
    SetupFX();
    SetInputFXMode(InputFXMode::Outgame);
    if (m_fxTargetClick) m_fxTargetClick->SetState(InputFXState::Default);
}

void InputFXManager::SetupFX() {
    UI::UIManager* ui = UI::UIManager::I();
    // A camera that is already set is kept; the UI's camera only fills an empty reference.
    if (!m_camera && ui) m_camera = ui->Camera();
    UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
    Engine::GameObject* root = common ? common->m_rootInputFX.get() : nullptr;
    Engine::Transform* rootTransform = root ? root->transform() : nullptr;
    m_fxIngameClick.Init(rootTransform, m_camera.get());
    m_fxOutgameClick.Init(rootTransform, m_camera.get());
}

void InputFXManager::SetInputFXMode(InputFXMode mode) {
    m_inputFXMode = mode;
    if (mode == InputFXMode::Outgame) {
        // The pool being left drops its idle effects, while the one taking over keeps its own.
        m_fxIngameClick.Clear();
        m_fxTargetClick = &m_fxOutgameClick;
    } else if (mode == InputFXMode::Ingame) {
        m_fxOutgameClick.Clear();
        m_fxTargetClick = &m_fxIngameClick;
    }
}

void InputFXManager::SetClickState(InputFXState state) {
    if (m_fxTargetClick) m_fxTargetClick->SetState(state);
}

void InputFXManager::PlayClickFX(InputFXEvent event, Engine::Vector2 p) {
    if (!m_fxTargetClick) return;
    // The screen x and y travel with depth as z, and a null result also replaces m_lastPlayed, so
    // a click that shows nothing forgets the effect before it.
    InputFX* fx = m_fxTargetClick->Play(event, {p.x, p.y, depth});
    m_lastPlayed = fx;
}

void InputFXManager::Reflect(Engine::TypeBuilder<InputFXManager>& t) {
    t.Field("m_camera", &InputFXManager::m_camera);
    t.Field("depth", &InputFXManager::depth);
    t.Field("m_fxIngameClick", &InputFXManager::m_fxIngameClick);
    t.Field("m_fxOutgameClick", &InputFXManager::m_fxOutgameClick);
}

}  // namespace Tarn::Inputs::FX
