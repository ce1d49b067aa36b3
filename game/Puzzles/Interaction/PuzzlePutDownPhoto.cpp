/*
 * Completes a puzzle when the ItemPickupListener on the same object reports that its last item was
 * picked up; the listener is looked up in Init, not set in the scene.
 */
#include "game/Puzzles/Interaction/PuzzlePutDownPhoto.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzlePutDownPhoto> kPuzzlePutDownPhotoComponent;
}

void PuzzlePutDownPhoto::Init() {
    PuzzleBase::Init();
    m_itemsPickupListener = GetComponent<ItemPickupListener>();
    ItemPickupListener* listener = m_itemsPickupListener.get();
    if (!listener)
        throw Engine::InvalidOperationException("PuzzlePutDownPhoto " + gameObject()->name() +
                                                " has no ItemPickupListener");
    // Only the address of this static is used, as a key for the callback; its value does not
    // matter.
    static const int kAllPicked = 0;
    // The callback holds a Ref and tests it, so a report that comes after the puzzle is gone does
    // nothing.
    Engine::Ref<PuzzlePutDownPhoto> self(this);
    listener->OnItemAllPicked.Add(Engine::Callback<>::Make(this, &kAllPicked, [self] {
        if (self) self->Complete();
    }));
}

void PuzzlePutDownPhoto::Reflect(Engine::TypeBuilder<PuzzlePutDownPhoto>& t) {
    t.Base<PuzzleBase>();
}

}  // namespace Tarn::Puzzles
