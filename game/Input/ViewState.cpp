#include "game/Input/ViewState.h"

#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::Inputs::ViewState {

namespace {
// The scene's view manager, never a new one made on demand.
ViewManager* Manager() {
    if (!ViewManager::IsAwakened() || ViewManager::IsDestroyed()) return nullptr;
    return ViewManager::I();
}
}  // namespace

bool IsTransitionPlaying() {
    ViewManager* views = Manager();
    return views && views->isTransitionPlaying();
}

Engine::Camera* ActiveCamera() {
    ViewManager* views = Manager();
    View* active = views ? views->activeView() : nullptr;
    return active ? active->camera() : nullptr;
}

}  // namespace Tarn::Inputs::ViewState
