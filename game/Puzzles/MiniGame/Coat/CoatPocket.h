#pragma once
// One tappable pocket of the coat. A tap opens it once: it reports itself to the coat, shows its
// open look and hides its own tappable object. The coat tells the last one to show the pointer
// lying in it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/MiniGame/Coat/PocketDisplay.h"

namespace Engine {
class Image;
}
namespace Tarn::Items {
class ItemSceneObject;
}

namespace Tarn::Puzzles {

class CoatPocket : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Image> pointer;
    Engine::Ref<Items::ItemSceneObject> itemSceneObject;
    PocketDisplay pocketDisplay;
    Engine::ListenerList<CoatPocket*> PocketOpened;
    bool isInteractable = true;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OpenPocket();
    void FindPointer();
    // Bound to editor events.
    void DisableInteraction() { isInteractable = false; }

    static void Reflect(Engine::TypeBuilder<CoatPocket>& t);
};

}  // namespace Tarn::Puzzles
