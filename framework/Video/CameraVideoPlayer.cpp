/*
 * Shows the skip control on waking before the base player wakes, aims the engine video player at a
 * camera's far plane, and passes clicks on to an optional callback.
 */
#include "framework/Video/CameraVideoPlayer.h"

#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::Video::CameraVideoPlayer>;

namespace Basalt::Video {

void CameraVideoPlayer::Awake() {
    if (m_skipButton) m_skipButton->SetActive(true);
    BaseVideoPlayer::Awake();
}

void CameraVideoPlayer::Initialize(Engine::Camera* camera) {
    // Without an engine video player the call does nothing, and the camera is not kept for later.
    if (!m_videoPlayer) return;
    m_videoPlayer->SetRenderMode(Engine::VideoRenderMode::CameraFarPlane);
    m_videoPlayer->SetTargetCamera(camera);
}

void CameraVideoPlayer::OnClicked(Engine::GameObject*) {
    if (m_clickedCallback) m_clickedCallback();
}

void CameraVideoPlayer::Reflect(Engine::TypeBuilder<CameraVideoPlayer>& t) {
    t.Base<BaseVideoPlayer>();
    t.Field("m_skipButton", &CameraVideoPlayer::m_skipButton);
}

}  // namespace Basalt::Video
