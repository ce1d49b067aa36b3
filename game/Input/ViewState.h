#pragma once
// What the input layer reads of the views: whether a view transition plays and the active
// view's camera. Kept in one place so the reads follow the view manager without touching their
// callers.
namespace Engine {
class Camera;
}

namespace Tarn::Inputs::ViewState {

bool IsTransitionPlaying();
// The active view's camera; null without one.
Engine::Camera* ActiveCamera();

}  // namespace Tarn::Inputs::ViewState
