#pragma once
// A video player that renders onto a camera, with a skip control that calls the clicked
// callback (a skip without one does nothing).
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/Video/BaseVideoPlayer.h"

namespace Basalt::Video {

class CameraVideoPlayer : public BaseVideoPlayer {
public:
    std::string_view GetTypeName() const override { return "CameraVideoPlayer"; }

    Engine::Ref<Engine::GameObject> m_skipButton;

    void Awake() override;
    // The video draws over that camera's view.
    void Initialize(Engine::Camera* camera);
    // Bound to the skip control.
    void OnClicked(Engine::GameObject* button);

    static void Reflect(Engine::TypeBuilder<CameraVideoPlayer>& t);
};

inline const Engine::RegisterComponent<CameraVideoPlayer> kCameraVideoPlayerComponent;

}  // namespace Basalt::Video
