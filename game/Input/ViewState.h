#pragma once
// What the input layer reads of the views: whether a view transition plays and the active
// view's camera, both from the view manager. Neither read creates a view manager: without one
// in the scene no transition plays and there is no camera.
namespace Engine {
class Camera;
}

namespace Tarn::Inputs::ViewState {

bool IsTransitionPlaying();
// The active view's camera; null without one.
Engine::Camera* ActiveCamera();

}  // namespace Tarn::Inputs::ViewState
