#pragma once
// A view: one way of looking at the game (the panorama, a close-up, a puzzle table, the cinema
// screen, the UI). A settings asset that is equal to every view of its name. It names the camera
// template that renders it and keeps its live camera instances and a saved pose, so a hidden
// view (camera destroyed) comes back facing the same way.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/UniqueNameSO.h"
#include "game/View/ViewAudioProfile.h"
#include "game/View/ViewContext.h"

namespace Engine {
class Camera;
class Prefab;
class Transform;
}  // namespace Engine

namespace Tarn {

class ViewCamera;

class View : public Common::UniqueNameSO {
public:
    View();
    ~View() override;
    std::string_view GetTypeName() const override { return "View"; }

    // Logs every SetVisible ("{0} view setVisible : {1} @ {2}").
    static inline bool k_isDebug = false;

    bool defaultVisble = false;
    // The camera object made for the view; its authored pose is the view's first saved pose.
    std::shared_ptr<Engine::Prefab> cameraPrefab;
    ViewAudioProfile viewAudioProfile;
    bool supportCameraController = false;
    // Depth of each new camera instance; ViewSetup sets it to the view's index.
    int cameraDepth = -1;

    // Saves the template's pose, puts the current camera there and applies defaultVisble.
    virtual void Init();
    virtual void SetVisible(bool isVisible);

    // The current instance's camera (an instance is made when there is none).
    Engine::Camera* camera();
    // The first instance; made (hidden, at the saved pose) when there is none.
    ViewCamera* currentViewCamera();
    // The second instance when there are two, else a new one appended (the target of a
    // transition from the view to itself).
    ViewCamera* nextViewCamera();
    bool isVisible() const;
    Engine::Vector3 GetContextPosition() const { return m_context.position; }
    // Leaves isSaveContext alone: Init has saved the template's pose by the time anything turns a
    // view, and raising the flag without a saved position would move the next instance to the origin.
    void SetContextRotation(Engine::Quaternion rotation) { m_context.rotation = rotation; }

    // Live instances, the current first.
    const std::vector<Engine::Ref<ViewCamera>>& belongCameras() const { return m_belongCameras; }
    bool isSaveContext() const { return m_isSaveContext; }
    const ViewContext& context() const { return m_context; }
    // The text form in log lines: the asset name.
    std::string ToString() const { return name(); }

    static void Reflect(Engine::TypeBuilder<View>& t);

protected:
    ViewCamera* GenerateCamera();
    void SaveContext(Engine::Transform* pose);
    void ResumeContext(ViewCamera* instance);
    void DisposeCamera(ViewCamera* instance);
    void PruneDestroyed();

private:
    std::vector<Engine::Ref<ViewCamera>> m_belongCameras;
    bool m_isSaveContext = false;
    ViewContext m_context;

    [[maybe_unused]] static inline const bool s_reset =
        Engine::WorldReset::Register([] { k_isDebug = false; });
};

// The text form of a view for log lines ("" for none).
inline std::string ViewName(const View* view) {
    return view ? view->ToString() : std::string();
}
// View equality: the same object, or both present with equal names.
inline bool SameView(const View* a, const View* b) {
    return Common::UniqueNameSO::AreEqual(a, b);
}

}  // namespace Tarn
