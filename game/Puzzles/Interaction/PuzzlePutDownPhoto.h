#pragma once
// A photo puzzle: it completes once the player has picked up every item its object's
// ItemPickupListener lists.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

class ItemPickupListener;

class PuzzlePutDownPhoto : public PuzzleBase {
public:
    // Throws Engine::InvalidOperationException when the object has no ItemPickupListener.
    void Init() override;

    static void Reflect(Engine::TypeBuilder<PuzzlePutDownPhoto>& t);

private:
    Engine::Ref<ItemPickupListener> m_itemsPickupListener;
};

}  // namespace Tarn::Puzzles
