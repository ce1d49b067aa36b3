#pragma once
// The HUD's photography-camera icon. Minimal for now: it shows or hides its icon object and
// records the camera-view requests (the photography work adds the view switch, its animation,
// sound and item-bar hiding).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class CameraIconHandler : public Engine::MonoBehaviour {
public:
    // The icon object shown and hidden.
    Engine::Ref<Engine::GameObject> m_icon;
    // The flow allows the camera icon.
    bool IsFlowSupportCameraIcon = false;
    // The camera is in the photography view (entered by ShowCamera).
    bool IsPhotoView = false;

    // Sets the icon to that of the first held item that needs the camera (no such items yet).
    void CheckIconSprite() {}
    // Shown when the flow allows it and no Photography lock is held.
    void UpdateCameraUIVisible();
    void SetCameraUIVisible(bool visible);
    // Enters or leaves the photography view (with isPhotograph also its sound); recorded.
    void ShowCamera(bool isShow, bool isPhotograph);

    bool IsIconVisible() const;
    // "ShowCamera <isShow> <isPhotograph>" and "Visible <visible>", in call order.
    const std::vector<std::string>& Requests() const { return m_requests; }

    static void Reflect(Engine::TypeBuilder<CameraIconHandler>& t);

private:
    std::vector<std::string> m_requests;
};

}  // namespace Tarn::UI
