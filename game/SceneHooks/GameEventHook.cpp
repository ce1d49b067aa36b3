/*
 * Passes the object's enable and disable callbacks on to two optional game events.
 */
#include "game/SceneHooks/GameEventHook.h"

#include "engine/reflection/Registration.h"

namespace Tarn {

void GameEventHook::Reflect(Engine::TypeBuilder<GameEventHook>& t) {
    t.Field("onEanbleEvent", &GameEventHook::onEanbleEvent);
    t.Field("onDisableEvent", &GameEventHook::onDisableEvent);
}

void GameEventHook::OnEnable() {
    // An unassigned event is skipped here and in OnDisable, so either one can be used alone.
    if (onEanbleEvent) onEanbleEvent->Raise();
}

void GameEventHook::OnDisable() {
    if (onDisableEvent) onDisableEvent->Raise();
}

}  // namespace Tarn

template struct Engine::RegisterComponent<Tarn::GameEventHook>;
