#pragma once
// The component on each camera instance of a view. A new instance starts hidden: it finds its
// camera and the pointer raycasters on its object and children, then hides itself.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"

namespace Engine {
class Camera;
class BaseRaycaster;
}  // namespace Engine

namespace Tarn {

class View;

class ViewCamera : public Engine::MonoBehaviour {
public:
    bool isVisible = false;

    void Awake() override;

    // Shows or hides the instance (activates or deactivates its object).
    void SetVisible(bool visible);
    // Enables or disables every pointer raycaster found on the instance.
    void SetCasters(bool isActive);
    // Sets the owning view; returns this instance.
    ViewCamera* BelongsTo(View* view);

    Engine::Camera* Camera() const { return m_camera.get(); }
    // The camera's render data: the camera itself holds its overlay stack here.
    Engine::Camera* CameraData() const { return m_cameraData.get(); }
    View* BelongView() const { return m_belongView.get(); }

    // Finds the camera and the raycasters once (Awake does it; a template made inactive is set up
    // by its view instead).
    void Setup();

    static void Reflect(Engine::TypeBuilder<ViewCamera>& t);

private:
    bool m_isSetup = false;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Camera> m_cameraData;
    Engine::Ref<View> m_belongView;
    std::vector<Engine::Ref<Engine::BaseRaycaster>> m_casters;
};

}  // namespace Tarn
