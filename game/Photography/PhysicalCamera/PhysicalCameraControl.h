#pragma once
// Sets the optical state of the camera-mode camera: ISO, shutter and f-stop from the exposure
// dials (through the bus), the focal length from the panorama camera's zoom and the focus object
// from its centre ray. With the exposure lock on, a shutter change is balanced by the aperture and
// an aperture change by the shutter; with dolly zoom on, a focal-length change moves the camera so
// the focused object keeps its size. The record's focus distance eases toward the focus plane
// every frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Camera;
}

namespace Tarn::PhotographySystem::PhysicalCamera {
class OpticalCameraBase;
class OpticalCameraData;
struct ISOChangeEvent;
struct ShutterChangeEvent;
struct FStopChangeEvent;
}  // namespace Tarn::PhotographySystem::PhysicalCamera

namespace Tarn::PhotographySystem::PhysicalCameraControl {

class PhysicalCameraControl : public Engine::MonoBehaviour {
public:
    // The optical camera's render camera (null without one).
    Engine::Camera* Camera() const;
    bool IsUsingPhysicalProperties() const;

    int ISO() const;
    float ShutterSpeed() const;
    float FStop() const;
    // Millimetres.
    float FocalLength() const;
    Engine::Transform* FocusObject() const { return m_FocusObject.get(); }
    bool HasFocusObject() const { return static_cast<bool>(m_FocusObject); }
    bool IsUsingDollyZoom() const { return m_DollyZoom; }
    bool IsLockExposure() const { return m_LockExposure; }
    void SetLockExposure(bool on) { m_LockExposure = on; }
    void SetDollyZoom(bool on) { m_DollyZoom = on; }

    // Aperture diameter in mm and its area.
    float ActualAperture() const;
    float ApertureArea() const;
    // From this component to the focus plane (signed: positive in front).
    float FocusDistance() const;
    // The record's smoothed focus distance, the one depth of field and the focus check use.
    float CurrentRealFocusDistance() const;
    float TargetFocusDistance() const { return m_targetFocusDistance; }
    float SensorDiagonal() const;
    float HorizontalFOV() const;
    float VerticalFOV() const;

    PhysicalCamera::OpticalCameraBase* OpticalCamera() const;
    void SetOpticalCamera(PhysicalCamera::OpticalCameraBase* camera);

    void SetISO(int iso);
    void SetShutterSpeed(float newShutterSpeed);
    void SetFStop(float newFStop);
    void SetFocalLength(float newFocalLength);
    void SetFocusObject(Engine::Transform* focusObject);

    // Lens formulas: degrees and millimetres, over the record's focal length.
    float CalculateFieldOfView(float sensorSize) const;
    float CalculateFocalLength(float fieldOfView) const;
    static float CalculateApertureArea(float diameter);
    static float CalculateApertureFromArea(float area);
    // Equal within a millionth of the larger value (requests like that are ignored).
    static bool ApproximatelyEqual(float a, float b);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PhysicalCameraControl>& t);

private:
    // The record this component reads: the optical camera's, else a fresh record's defaults.
    const PhysicalCamera::OpticalCameraData& Data() const;
    // The record it writes; null without an optical camera, and the setters then do nothing.
    PhysicalCamera::OpticalCameraData* MutableData();

    void OnISOChange(const PhysicalCamera::ISOChangeEvent& e);
    void OnShutterChange(const PhysicalCamera::ShutterChangeEvent& e);
    void OnFStopChange(const PhysicalCamera::FStopChangeEvent& e);

    bool m_LockExposure = false;
    bool m_DollyZoom = false;
    Engine::Ref<Engine::Transform> m_FocusObject;
    Engine::Ref<PhysicalCamera::OpticalCameraBase> m_opticalCamera;
    Engine::Plane m_FocalPlane;
    float m_targetFocusDistance = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCameraControl
