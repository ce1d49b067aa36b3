#pragma once
// The camera icon of the HUD: shown while the flow allows it, the active view (and running
// puzzle) supports it and no Photography lock is held; a press switches between the panorama
// and the photography view. A plain record held by IconController, which owns its
// subscriptions and tasks.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "game/UI/Ingame/CameraRequireItem.h"

namespace Engine {
class GameEvent;
class Image;
class MonoBehaviour;
}  // namespace Engine

namespace Tarn {
class View;
class RxGameEventListener;
}  // namespace Tarn

namespace Tarn::UI {

class CameraIconHandler {
public:
    Engine::Ref<CameraIcon> m_iconView;
    std::shared_ptr<View> photoView;
    std::shared_ptr<View> panoramaView;
    float cameraSwitchBackDelay = 0.1f;
    Engine::Ref<Engine::Image> m_imageIcon;
    std::vector<std::shared_ptr<View>> m_cameraSupportViews;
    std::vector<CameraRequireItem> m_cameraRequireItems;
    std::vector<std::string> m_cameraSupportPuzzles;
    std::shared_ptr<Engine::GameEvent> HideEvent;
    std::shared_ptr<Engine::GameEvent> ShowEvent;
    std::string sndSwitchToCamera;
    std::string sndSwitchBackPanorama;
    // Set by the flow's camera-icon action; not saved.
    bool IsFlowSupportCameraIcon = false;

    CameraIconHandler();
    ~CameraIconHandler();
    CameraIconHandler(const CameraIconHandler&);
    CameraIconHandler& operator=(const CameraIconHandler&);

    CameraIcon* iconView() const { return m_iconView.get(); }
    bool IsPhotoFunctionLock() const;
    bool IsCameraIconDisplay() const;
    bool IsPhotoView() const;
    bool IsViewSupportCameraIcon() const;

    // Wires the icon, the per-frame visibility watch and the requests; all end with owner.
    void Init(Engine::MonoBehaviour* owner);
    void Term() {}
    void UpdateCameraUIVisible();
    void SetCameraUIVisible(bool visible);
    void CheckIconSprite();
    void OnClick_Camera();
    // isShow: to the photography view, else back; isPhotograph: the player's switch (sound and
    // backpack bar).
    void ShowCamera(bool isShow, bool isPhotograph);
    Engine::Task<void> ShowCameraAsync(bool isShow, bool isPhotograph);

    static void Reflect(Engine::TypeBuilder<CameraIconHandler>& t);

private:
    static Engine::Task<void> RunShowCamera(Engine::MonoBehaviour* owner, CameraIconHandler* self,
                                            bool isShow, bool isPhotograph);

    Engine::Ref<Engine::MonoBehaviour> m_owner;
    Engine::CancellationTokenSource m_cameraIconCts;
    std::shared_ptr<RxGameEventListener> m_hideListener;
    std::shared_ptr<RxGameEventListener> m_showListener;
};

}  // namespace Tarn::UI
