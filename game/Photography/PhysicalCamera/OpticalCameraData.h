#pragma once
// The whole optical state of a camera: ISO, shutter time, f-number, focus distance and focal
// length. The setters of the three exposure values keep them inside what a real body allows.
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class OpticalCameraData {
public:
    static constexpr float kMinAperture = 0.7f;
    static constexpr float kMaxAperture = 32.0f;
    // Declared limits of a diaphragm; nothing reads them yet.
    static constexpr int kMinBladeCount = 3;
    static constexpr int kMaxBladeCount = 11;
    static constexpr int kMinIso = 100;
    static constexpr int kMaxIso = 1600;

    int iso() const { return m_Iso; }
    void SetIso(int value);
    // Seconds.
    float shutterSpeed() const { return m_ShutterSpeed; }
    void SetShutterSpeed(float value);
    // The f-number.
    float aperture() const { return m_Aperture; }
    void SetAperture(float value);
    // Scene units.
    float focusDistance() const { return m_focusDistance; }
    void SetFocusDistance(float value) { m_focusDistance = value; }
    // Millimetres.
    float focalLength() const { return m_focalLength; }
    void SetFocalLength(float value) { m_focalLength = value; }

    // ISO, shutter and aperture into `target`, through the same limits; the focus distance and
    // focal length there stay as they are.
    void CopyTo(OpticalCameraData& target) const;

    static void Reflect(Engine::TypeBuilder<OpticalCameraData>& t);

private:
    int m_Iso = 200;
    float m_ShutterSpeed = 0.005f;
    float m_Aperture = 16.0f;
    float m_focusDistance = 0;
    float m_focalLength = 18.0f;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
