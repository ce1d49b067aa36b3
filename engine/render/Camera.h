#pragma once
// A camera component: where it looks from (its transform), how it projects (perspective with a
// vertical field of view, or orthographic; optionally from physical lens and sensor values), what
// it draws (culling mask, clear flags) and where (a target texture, else the screen). Left-handed,
// y up, looking along the transform's forward; screen pixels from the bottom-left corner. Canvases
// and the event system reach it as an IEventCamera.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/IEventCamera.h"

namespace Engine {

class ScriptableRendererData;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// How a physical sensor that does not match the screen's aspect is fitted to it.
enum class GateFitMode { None = 0, Vertical = 1, Horizontal = 2, Fill = 3, Overscan = 4 };
// A base camera draws itself and then its stack of overlay cameras into one target; overlay
// cameras are only drawn through a base camera's stack.
enum class CameraRenderType { Base = 0, Overlay = 1 };

class Camera : public Behaviour, public IEventCamera {
public:
    Camera();
    ~Camera() override;

    // The first enabled, active camera tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // ---- projection
    // The vertical field of view in degrees. With physical properties it follows from the focal
    // length, the sensor and the gate fit (see VerticalFieldOfView); setting it then sets the
    // focal length for the sensor height.
    float fieldOfView() const;
    void SetFieldOfView(float degrees);
    float nearClipPlane() const override { return m_near; }
    void SetNearClipPlane(float v) { m_near = v; }
    float farClipPlane() const override { return m_far; }
    void SetFarClipPlane(float v) { m_far = v; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool v) { m_orthographic = v; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float v) { m_orthographicSize = v; }
    // Width over height: the pixel rect's unless set explicitly (until ResetAspect).
    float aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }

    // ---- physical camera
    bool usePhysicalProperties() const { return m_usePhysicalProperties; }
    void SetUsePhysicalProperties(bool v) { m_usePhysicalProperties = v; }
    // Millimetres.
    float focalLength() const { return m_focalLength; }
    void SetFocalLength(float mm) { m_focalLength = mm; }
    Vector2 sensorSize() const { return m_sensorSize; }
    void SetSensorSize(Vector2 mm) { m_sensorSize = mm; }
    GateFitMode gateFit() const { return m_gateFit; }
    void SetGateFit(GateFitMode mode) { m_gateFit = mode; }
    // Offset of the lens in sensor sizes: (0.5, 0) moves the view centre half a view to the right.
    Vector2 lensShift() const { return m_lensShift; }
    void SetLensShift(Vector2 shift) { m_lensShift = shift; }
    static float FocalLengthToFieldOfView(float focalLength, float sensorSize);
    static float FieldOfViewToFocalLength(float fieldOfView, float sensorSize);
    static float HorizontalToVerticalFieldOfView(float horizontalFieldOfView, float aspectRatio);
    static float VerticalToHorizontalFieldOfView(float verticalFieldOfView, float aspectRatio);
    // Tangents of the half view angles across (x) and up (y), lens shift not included.
    Vector2 ProjectionTangents() const;

    // ---- what and where it draws
    float depth() const override { return m_depth; }
    void SetDepth(float v) { m_depth = v; }
    int cullingMask() const override { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color c) { m_backgroundColor = c; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { m_targetTexture = std::move(rt); }
    CameraRenderType renderType() const { return m_renderType; }
    void SetRenderType(CameraRenderType type) { m_renderType = type; }
    // Overlay cameras drawn after this base camera, in order.
    std::vector<Ref<Camera>>& cameraStack() { return m_cameraStack; }
    const std::vector<Ref<Camera>>& cameraStack() const { return m_cameraStack; }

    // ---- post-processing
    // Whether the software post chain and the renderer's post passes apply to this camera.
    bool renderPostProcessing() const { return m_renderPostProcessing; }
    void SetRenderPostProcessing(bool v) { m_renderPostProcessing = v; }
    // Layers of the volumes this camera sees (every layer unless set).
    int volumeLayerMask() const { return m_volumeLayerMask; }
    void SetVolumeLayerMask(int mask) { m_volumeLayerMask = mask; }
    // The renderer whose features inject passes for this camera; null: the pipeline's default.
    const std::shared_ptr<ScriptableRendererData>& rendererData() const { return m_rendererData; }
    void SetRendererData(std::shared_ptr<ScriptableRendererData> data) { m_rendererData = std::move(data); }

    // The normalised viewport (0..1 over the target) and its pixels.
    Rect rect() const { return m_rect; }
    void SetRect(Rect r) { m_rect = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of the target texture, or of the screen.
    int targetWidth() const;
    int targetHeight() const;

    // ---- conversions (screen z and the depth argument: distance along the view axis)
    Vector3 WorldToScreenPoint(Vector3 position) const override;
    Vector3 ScreenToWorldPoint(Vector3 position) const override;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point: away from the camera position in perspective, along
    // the view axis in orthographic projection.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector2 position) const override { return ScreenPointToRay(Vector3(position)); }
    Vector3 cameraPosition() const override;
    Quaternion cameraRotation() const override;
    Ray ViewportPointToRay(Vector3 position) const;
    // World to view space (the engine's convention: view space looks down -z) and projection
    // (depth to [-1, 1]).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    // Draws what the camera sees into its target now (also when disabled); a base camera goes on
    // with its overlay stack.
    void Render();

private:
    template <class>
    friend struct Reflection;

    // View-space point (+z forward) to normalised device coordinates and back.
    Vector3 CameraToNdc(Vector3 v) const;
    Vector3 NdcToCamera(float ndcX, float ndcY, float z) const;
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_aspect = 0;  // 0: from the pixel rect
    bool m_usePhysicalProperties = false;
    float m_focalLength = 50.0f;
    Vector2 m_sensorSize{36.0f, 24.0f};
    GateFitMode m_gateFit = GateFitMode::Horizontal;
    Vector2 m_lensShift;
    float m_depth = 0;
    int m_cullingMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    std::shared_ptr<RenderTexture> m_targetTexture;
    CameraRenderType m_renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> m_cameraStack;
    Rect m_rect{0, 0, 1, 1};
    bool m_renderPostProcessing = false;
    int m_volumeLayerMask = -1;
    std::shared_ptr<ScriptableRendererData> m_rendererData;
};

template <>
struct EnumInfo<CameraClearFlags> {
    using enum CameraClearFlags;
    static constexpr EnumEntry<CameraClearFlags> entries[] = {
        {"Skybox", Skybox},
        {"SolidColor", SolidColor},
        {"Depth", Depth},
        {"Nothing", Nothing},
    };
};

}  // namespace Engine
