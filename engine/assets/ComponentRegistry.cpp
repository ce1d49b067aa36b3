#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/PanoramaSky.h"
#include "engine/render/VirtualCamera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Physics2DRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Engine {
namespace {
struct Registry {
    std::map<std::type_index, ComponentEntry> byCpp;
    std::vector<std::type_index> order;
    // Content names its components by name, once per component of every template it builds: the
    // names are indexed on the first lookup after a registration (a full name wins over a simple
    // one; of two types with one simple name, the first registered).
    std::map<std::string, const ComponentEntry*, std::less<>> byFullName, bySimpleName;
    bool namesIndexed = false;

    void IndexNames() {
        byFullName.clear();
        bySimpleName.clear();
        for (const auto& idx : order) {
            const ComponentEntry& e = byCpp.at(idx);
            byFullName.emplace(std::string(e.type->FullName()), &e);
            bySimpleName.emplace(std::string(e.type->Name()), &e);
        }
        namesIndexed = true;
    }
};
Registry& Get() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

void RegisterComponentEntry(const std::type_info& cppType, ComponentEntry entry) {
    auto& r = Get();
    auto [it, inserted] = r.byCpp.emplace(std::type_index(cppType), entry);
    if (inserted) r.order.push_back(std::type_index(cppType));
    r.namesIndexed = false;
}

const ComponentEntry* FindComponentEntry(const std::type_info& cppType) {
    auto& r = Get();
    auto it = r.byCpp.find(std::type_index(cppType));
    return it == r.byCpp.end() ? nullptr : &it->second;
}

const ComponentEntry* FindComponentEntry(const TypeInfo& type) {
    return FindComponentEntry(type.CppType());
}

const ComponentEntry* FindComponentEntry(std::string_view name) {
    auto& r = Get();
    if (!r.namesIndexed) r.IndexNames();
    if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
    if (auto it = r.bySimpleName.find(name); it != r.bySimpleName.end()) return it->second;
    return nullptr;
}

// Engine components that scene files put on objects with their defaults (no fields read yet).
// They are registered here, where every content load links, so a scene can always name them.
template <class T>
struct NoContentFields {
    static void Reflect(TypeBuilder<T>&) {}
};
// A camera's content fields are its physical lens, its projection, the layers it draws, how it
// clears and when it draws among the others; the rest keeps the defaults.
template <>
struct Reflection<Camera> {
    static void Reflect(TypeBuilder<Camera>& t) {
        t.Field("usePhysicalProperties", &Camera::m_usePhysicalProperties);
        t.Field("focalLength", &Camera::m_focalLength);
        t.Field("sensorSize", &Camera::m_sensorSize);
        t.Field("cullingMask", &Camera::m_cullingMask);
        t.Field("orthographic", &Camera::m_orthographic);
        t.Field("orthographicSize", &Camera::m_orthographicSize);
        t.Field("fieldOfView", &Camera::m_fieldOfView);
        t.Field("nearClipPlane", &Camera::m_near);
        t.Field("farClipPlane", &Camera::m_far);
        t.Field("clearFlags", &Camera::m_clearFlags);
        t.Field("backgroundColor", &Camera::m_backgroundColor);
        t.Field("depth", &Camera::m_depth);
    }
};
template <>
struct Reflection<BoxCollider> {
    static void Reflect(TypeBuilder<BoxCollider>& t) {
        t.Field("center", &BoxCollider::m_center);
        t.Field("size", &BoxCollider::m_size);
    }
};
// The 2-D bodies and box colliders of UI pieces (the move-box games' boxes, walls and areas).
template <>
struct Reflection<Rigidbody2D> {
    static void Reflect(TypeBuilder<Rigidbody2D>& t) {
        t.Field("bodyType", &Rigidbody2D::m_bodyType);
        t.Field("gravityScale", &Rigidbody2D::m_gravityScale);
        t.Field("freezeRotation", &Rigidbody2D::m_freezeRotation);
        t.Field("constraints", &Rigidbody2D::m_constraints);
    }
};
template <>
struct Reflection<BoxCollider2D> {
    static void Reflect(TypeBuilder<BoxCollider2D>& t) {
        t.Field("size", &BoxCollider2D::m_size);
        t.Field("offset", static_cast<Vector2 BoxCollider2D::*>(&Collider2D::m_offset));
        t.Field("isTrigger", static_cast<bool BoxCollider2D::*>(&Collider2D::m_isTrigger));
    }
};
template <>
struct Reflection<PhysicsRaycaster> : NoContentFields<PhysicsRaycaster> {};
template <>
struct Reflection<Physics2DRaycaster> : NoContentFields<Physics2DRaycaster> {};
template <>
struct Reflection<GraphicRaycaster> : NoContentFields<GraphicRaycaster> {};
template <>
struct Reflection<EventSystem> : NoContentFields<EventSystem> {};
template <>
struct Reflection<StandaloneInputModule> : NoContentFields<StandaloneInputModule> {};
template <>
struct Reflection<Canvas> : NoContentFields<Canvas> {};
template <>
struct Reflection<AudioListener> : NoContentFields<AudioListener> {};
template <>
struct Reflection<PanoramaSky> {
    static void Reflect(TypeBuilder<PanoramaSky>& t) { t.Field("panorama", &PanoramaSky::panorama); }
};
template <>
struct Reflection<VirtualCamera> {
    static void Reflect(TypeBuilder<VirtualCamera>& t) {
        t.Field("fieldOfView", &VirtualCamera::fieldOfView);
    }
};

namespace {
const RegisterComponent<Camera> kCameraComponent;
const RegisterComponent<BoxCollider> kBoxColliderComponent;
const RegisterComponent<Rigidbody2D> kRigidbody2DComponent;
const RegisterComponent<BoxCollider2D> kBoxCollider2DComponent;
const RegisterComponent<PhysicsRaycaster> kPhysicsRaycasterComponent;
const RegisterComponent<Physics2DRaycaster> kPhysics2DRaycasterComponent;
const RegisterComponent<GraphicRaycaster> kGraphicRaycasterComponent;
const RegisterComponent<EventSystem> kEventSystemComponent;
const RegisterComponent<StandaloneInputModule> kStandaloneInputModuleComponent;
const RegisterComponent<Canvas> kCanvasComponent;
const RegisterComponent<PlayableDirector> kPlayableDirectorComponent;
const AutoRegister<TimelineAsset> kTimelineAssetType;
const RegisterComponent<AudioListener> kAudioListenerComponent;
const RegisterComponent<VirtualCamera> kVirtualCameraComponent;
const RegisterComponent<PanoramaSky> kPanoramaSkyComponent;
}  // namespace

void GameEvent::Reflect(TypeBuilder<GameEvent>& t) {
    t.Base<ScriptableObject>();
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::AutoRegister<Engine::AnimatorController>;
template struct Engine::AutoRegister<Engine::GameEvent>;
template struct Engine::RegisterComponent<Engine::Animator>;
