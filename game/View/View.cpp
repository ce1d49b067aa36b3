/*
 * Gives a view its camera on demand and carries the pose from one camera instance to the next.
 * Init seeds the saved pose from the template, obtains the first camera and applies the default
 * visibility. Hiding saves the pose and destroys the front camera; showing generates a new one
 * when the list is empty. An overlay view runs the same steps and then publishes the change, and
 * its focus calls also switch the raycasters of the active view's camera.
 */
#include "game/View/View.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Utilities/UpdateManager.h"
#include "game/View/OverlayView.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"
#include "game/View/ViewSetup.h"

namespace Tarn {

namespace {
// The authored pose of a template's root (identity where not given).
ViewContext TemplatePose(const Engine::Prefab& prefab) {
    ViewContext pose;
    const Engine::Json& tree = prefab.Tree();
    if (!tree.is_object()) return pose;
    auto t = tree.find("transform");
    if (t == tree.end() || !t->is_object()) return pose;
    // A codec failure costs only a warning, and what was read before it stays: a bad rotation
    // still keeps the position.
    try {
        if (auto p = t->find("position"); p != t->end())
            Engine::FieldCodec<Engine::Vector3>::FromJson(pose.position, *p);
        if (auto r = t->find("rotation"); r != t->end())
            Engine::FieldCodec<Engine::Quaternion>::FromJson(pose.rotation, *r);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("View camera template pose unreadable: ") + e.what());
    }
    return pose;
}
}  // namespace

View::View() = default;
View::~View() = default;

void View::PruneDestroyed() {
    // Refs to destroyed cameras read as null. Dropping them lets front() and size() speak for live
    // cameras only.
    std::erase_if(m_belongCameras, [](const Engine::Ref<ViewCamera>& c) { return !c; });
}

void View::Init() {
    if (cameraPrefab) {
        m_context = TemplatePose(*cameraPrefab);
        m_isSaveContext = true;
    }
    // The template pose has to be saved before this call, since a camera generated here is placed
    // from it.
    ResumeContext(currentViewCamera());
    SetVisible(defaultVisble);
}

void View::SetVisible(bool visible) {
    if (k_isDebug)
        Engine::Debug::Log(Engine::Format("{0} view setVisible : {1} @ {2}", ToString(),
                                          visible ? "True" : "False", UpdateManager::CurrentTick()));
    if (visible) {
        if (ViewCamera* current = currentViewCamera()) current->SetVisible(true);
        viewAudioProfile.Apply(this, true);
        return;
    }
    // Hiding works on the list directly, because currentViewCamera would generate a camera just to
    // destroy it.
    PruneDestroyed();
    if (m_belongCameras.empty()) return;
    ViewCamera* current = m_belongCameras.front().get();
    current->SetVisible(false);
    // Removing the front camera moves a waiting one up: with two in the list, the second is
    // current afterwards.
    DisposeCamera(current);
    viewAudioProfile.Apply(this, false);
}

Engine::Camera* View::camera() {
    ViewCamera* current = currentViewCamera();
    return current ? current->Camera() : nullptr;
}

ViewCamera* View::currentViewCamera() {
    PruneDestroyed();
    if (m_belongCameras.empty()) return GenerateCamera();
    return m_belongCameras.front().get();
}

ViewCamera* View::nextViewCamera() {
    PruneDestroyed();
    // The front entry is the current camera and the back one the next. Starting from an empty
    // list, the camera generated below is both.
    if (m_belongCameras.size() >= 2) return m_belongCameras.back().get();
    return GenerateCamera();
}

bool View::isVisible() const {
    if (m_belongCameras.empty()) return false;
    // This const method cannot prune, so a destroyed front camera reads as hidden even if a live
    // one stands behind it.
    ViewCamera* current = m_belongCameras.front().get();
    return current && current->isVisible;
}

ViewCamera* View::GenerateCamera() {
    if (!cameraPrefab) {
        Engine::Debug::LogError(Engine::Format("{0} has no camera template", ToString()));
        return nullptr;
    }
    ViewManager* manager = ViewManager::I();
    Engine::Transform* parent = manager ? manager->transform() : nullptr;
    Engine::GameObject* object = Engine::Instantiate(*cameraPrefab, parent);
    if (!object) return nullptr;
    auto* instance = object->GetComponent<ViewCamera>();
    // A template without a ViewCamera gets one added, so the steps below can rely on it.
    if (!instance) instance = object->AddComponent<ViewCamera>();
    instance->Setup();
    instance->BelongsTo(this);
    object->SetName(Engine::Format("{0}'s camera", ToString()));
    if (Engine::Camera* cam = instance->Camera()) cam->SetDepth(static_cast<float>(cameraDepth));
    m_belongCameras.emplace_back(instance);
    ResumeContext(instance);
    return instance;
}

void View::SaveContext(Engine::Transform* pose) {
    if (!pose) return;
    m_isSaveContext = true;
    m_context.position = pose->position();
    m_context.rotation = pose->rotation();
}

void View::ResumeContext(ViewCamera* instance) {
    // Until a pose has been saved, the instance keeps the one it was created with.
    if (!instance || !m_isSaveContext) return;
    instance->transform()->SetPositionAndRotation(m_context.position, m_context.rotation);
}

void View::DisposeCamera(ViewCamera* instance) {
    if (!instance) return;
    SaveContext(instance->transform());
    // Erased here and not left to PruneDestroyed, so the list is right even if the object goes
    // away later.
    std::erase_if(m_belongCameras,
                  [instance](const Engine::Ref<ViewCamera>& c) { return c.get() == instance; });
    Engine::Object::Destroy(instance->gameObject());
}

void View::Reflect(Engine::TypeBuilder<View>& t) {
    t.Base<Common::UniqueNameSO>();
    t.Field("defaultVisble", &View::defaultVisble);
    t.Field("cameraPrefab", &View::cameraPrefab);
    t.Field("viewAudioProfile", &View::viewAudioProfile);
    t.Field("supportCameraController", &View::supportCameraController);
}

void OverlayView::Init() {
    // The subject must exist before View::Init, whose virtual SetVisible call publishes the first
    // change.
    onVibilityChanged = std::make_shared<Engine::Rx::Subject<Engine::Rx::Unit>>();
    View::Init();
}

void OverlayView::SetVisible(bool visible) {
    View::SetVisible(visible);
    // Published after the base call, so subscribers find the new state in place. Before Init there
    // is no subject and nothing is sent.
    if (onVibilityChanged) onVibilityChanged->OnNext(Engine::Rx::Unit{});
}

void OverlayView::JoinFocus() {
    SetVisible(true);
    ViewManager* manager = ViewManager::I();
    if (View* active = manager ? manager->activeView() : nullptr)
        if (ViewCamera* cam = active->currentViewCamera()) cam->SetCasters(false);
}

void OverlayView::LeaveFocus() {
    SetVisible(false);
    ViewManager* manager = ViewManager::I();
    if (View* active = manager ? manager->activeView() : nullptr)
        if (ViewCamera* cam = active->currentViewCamera()) cam->SetCasters(true);
}

Engine::Rx::Observable<Engine::Rx::Unit> OverlayView::onChanged() const {
    // Never does not turn into the real stream later, so a subscriber has to ask again after Init.
    if (!onVibilityChanged) return Engine::Rx::Observable<Engine::Rx::Unit>::Never();
    return onVibilityChanged->AsObservable();
}

void OverlayView::Reflect(Engine::TypeBuilder<OverlayView>& t) {
    t.Base<View>();
}

namespace {
const Engine::AutoRegister<View> kViewType;
const Engine::AutoRegister<OverlayView> kOverlayViewType;
}  // namespace

}  // namespace Tarn
