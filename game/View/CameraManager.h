#pragma once
// The active view's camera controller, and resets of its field of view and pose.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace Tarn::Controllers {
class CameraController;
}

namespace Tarn {

class View;
class ViewManager;

class CameraManager {
public:
    explicit CameraManager(ViewManager* viewManager);

    View* activeView() const;
    // The CameraController on the active view's current camera; null when it has none.
    Controllers::CameraController* activeController() const;
    void ResetFOV();
    // Completes at once without a controller.
    Engine::Task<void> ResetFOV_Anim();
    void ResetPos();

private:
    Engine::Ref<ViewManager> m_viewManager;
};

}  // namespace Tarn
