/*
 * Adds one link to PasswordLock: when the pickup listener reports that all items are picked, the
 * inherited PuzzleEnd task is started without being awaited.
 */
#include "game/Puzzles/Lock/AnimalBoxHandler.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<AnimalBoxHandler> kAnimalBoxHandlerComponent;
}

void AnimalBoxHandler::Init() {
    PasswordLock::Init();
    // Without a listener the lock is still set up, but nothing here would then call PuzzleEnd.
    if (ItemPickupListener* listener = pickupListener.get())
        listener->OnItemAllPicked.Add(Engine::Callback<>::Bind<&AnimalBoxHandler::OnAllPicked>(this));
    else
        Engine::Debug::LogError("AnimalBoxHandler.Init: no pickupListener");
}

void AnimalBoxHandler::Reflect(Engine::TypeBuilder<AnimalBoxHandler>& t) {
    t.Base<PasswordLock>();
    t.Field("pickupListener", &AnimalBoxHandler::pickupListener);
}

}  // namespace Tarn::Puzzles
