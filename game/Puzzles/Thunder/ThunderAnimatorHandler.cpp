/*
 * Plays the effect by awaiting its animator trigger, so the effect counts as finished only once
 * the PlayAwait task is done.
 */
#include "game/Puzzles/Thunder/ThunderAnimatorHandler.h"

namespace Tarn::Puzzles::Thunder {

void ThunderAnimatorHandler::Reflect(Engine::TypeBuilder<ThunderAnimatorHandler>& t) {
    t.Base<ThunderPlayableBase>();
    t.Field("animatorTrigger", &ThunderAnimatorHandler::animatorTrigger);
}

Engine::Task<void> ThunderAnimatorHandler::PlayImplement() {
    co_await animatorTrigger.PlayAwait();
}

}  // namespace Tarn::Puzzles::Thunder
