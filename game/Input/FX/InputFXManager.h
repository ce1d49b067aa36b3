#pragma once
// The click effects of the input rig: two pools (in-game and out-game) under the common UI's
// input-effect root, the one of the current mode in use. The in-game start targets the in-game
// pool in the Panorama state (taps show, drag ends do not), the menus the out-game pool in the
// Default state. Before either no effect can play.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Common/GameEvent/OutgameInitEvent.h"
#include "game/Input/FX/InputFXHandler.h"
#include "game/Input/FX/InputFXMode.h"

namespace Tarn::Inputs::FX {

class InputFXManager : public Engine::MonoBehaviour {
public:
    // Subscribes, for the manager's life, to the in-game start and the menus' set-up.
    void Init();
    void SetupFX();
    void SetInputFXMode(InputFXMode mode);
    InputFXMode Mode() const { return m_inputFXMode; }
    void SetClickState(InputFXState state);
    void PlayClickFX(InputFXEvent event, Engine::Vector2 screenPosition);

    InputFXHandler& IngameClickFX() { return m_fxIngameClick; }
    InputFXHandler& OutgameClickFX() { return m_fxOutgameClick; }
    // The pool in use; null before the first set-up.
    InputFXHandler* TargetClickFX() const { return m_fxTargetClick; }
    // The effect the last PlayClickFX played, if it still exists (the front end reports it).
    InputFX* LastPlayed() const { return m_lastPlayed.get(); }

    void OnDestroy() override;

    Engine::Ref<Engine::Camera> m_camera;
    float depth = 10;
    InputFXHandler m_fxIngameClick;
    InputFXHandler m_fxOutgameClick;

    static void Reflect(Engine::TypeBuilder<InputFXManager>& t);

private:
    void OnGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&);
    void OnOutgameInit(const Common::OutgameInitEvent&);

    InputFXHandler* m_fxTargetClick = nullptr;
    InputFXMode m_inputFXMode = InputFXMode::Ingame;
    Engine::Ref<InputFX> m_lastPlayed;
    bool m_subscribed = false;
};

}  // namespace Tarn::Inputs::FX
