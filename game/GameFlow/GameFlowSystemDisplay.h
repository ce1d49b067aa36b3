#pragma once
// One HUD toggle of a flow action: on entering (State Enter) or exiting (Exit) the action, show
// (IsActive) or hide the element its list stands for.
#include "engine/reflection/Reflection.h"
#include "game/GameFlow/FlowMode.h"

namespace Tarn::GameFlow {

class GameFlowSystemDisplay {
public:
    FlowMode State = FlowMode::Enter;
    bool IsActive = true;

    static void Reflect(Engine::TypeBuilder<GameFlowSystemDisplay>& t);
};

}  // namespace Tarn::GameFlow
