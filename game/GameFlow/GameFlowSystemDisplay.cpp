/*
 * Registers the toggle's two fields for reflection; State carries the option that treats enums as
 * numbers.
 */
#include "game/GameFlow/GameFlowSystemDisplay.h"

namespace Tarn::GameFlow {

void GameFlowSystemDisplay::Reflect(Engine::TypeBuilder<GameFlowSystemDisplay>& t) {
    t.Field("State", &GameFlowSystemDisplay::State).EnumsAsNumbers();
    t.Field("IsActive", &GameFlowSystemDisplay::IsActive);
}

}  // namespace Tarn::GameFlow
