/*
 * Reflects Id alone, so the pointer and table slot stay unstored.
 */
#include "game/GameFlow/GameFlowId.h"

namespace Tarn::GameFlow {

void GameFlowId::Reflect(Engine::TypeBuilder<GameFlowId>& t) {
    t.Field("Id", &GameFlowId::Id);
}

}  // namespace Tarn::GameFlow
