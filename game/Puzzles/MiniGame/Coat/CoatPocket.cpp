/*
 * Turns a tap into a single opening: the pocket notifies its listeners, swaps its closed image for
 * the open one and deactivates its own object. The listeners run inside that call, so FindPointer
 * can be called on the pocket before its look has changed.
 */
#include "game/Puzzles/MiniGame/Coat/CoatPocket.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Items/ItemSceneObject.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<CoatPocket> kCoatPocketComponent;

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.get()) i->gameObject()->SetActive(shown);
}
}  // namespace

void PocketDisplay::Open() {
    Show(before, false);
    Show(after, true);
}

void PocketDisplay::Reflect(Engine::TypeBuilder<PocketDisplay>& t) {
    t.Field("before", &PocketDisplay::before);
    t.Field("after", &PocketDisplay::after);
}

void CoatPocket::OnPointerClick(Engine::PointerEventData&) {
    OpenPocket();
}

void CoatPocket::OpenPocket() {
    // The flag must still be true when the event goes out, because PuzzleCoat::OnPocketOpened
    // ignores a pocket whose flag is already off. Clearing it before Invoke would open the pocket
    // without counting it.
    if (!isInteractable) return;
    // The coat clears isInteractable while it hears of this pocket: a second tap finds it shut.
    PocketOpened.Invoke(this);
    pocketDisplay.Open();
    gameObject()->SetActive(false);
}

void CoatPocket::FindPointer() {
    Show(pointer, true);
    Engine::Debug::Log("find pointer " + gameObject()->name(), this);
}

void CoatPocket::Reflect(Engine::TypeBuilder<CoatPocket>& t) {
    t.Field("pointer", &CoatPocket::pointer);
    t.Field("itemSceneObject", &CoatPocket::itemSceneObject);
    t.Field("pocketDisplay", &CoatPocket::pocketDisplay);
    t.Field("isInteractable", &CoatPocket::isInteractable);
    t.Method("OpenPocket", &CoatPocket::OpenPocket);
    t.Method("DisableInteraction", &CoatPocket::DisableInteraction);
}

}  // namespace Tarn::Puzzles
