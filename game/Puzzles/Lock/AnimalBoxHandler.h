#pragma once
// A password box that completes once the player has taken every item out of it.
#include "game/Puzzles/Lock/PasswordLock.h"

namespace Tarn::Puzzles {

class ItemPickupListener;

class AnimalBoxHandler : public PasswordLock {
public:
    Engine::Ref<ItemPickupListener> pickupListener;

    void Init() override;

    static void Reflect(Engine::TypeBuilder<AnimalBoxHandler>& t);

private:
    void OnAllPicked() { PuzzleEnd().Forget(); }
};

}  // namespace Tarn::Puzzles
