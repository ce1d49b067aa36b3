#pragma once
// The panorama camera: turns its camera with drags, the right stick and the gyroscope, zooms it
// with pinches, and plays the game's tweened turns (CameraFocus) and zooms. Every turn is clamped
// to the Euler limits of `constrain()`, zoom to the settings' field-of-view range (or focal-length
// range on a physical camera). Input arrives through the event bus and is applied in the late
// frame, after everything that may have moved the camera this frame.
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Controller/Camera/CameraControlConstrain.h"
#include "game/Controller/Camera/DragCamera.h"
#include "game/Controller/Camera/GyroscopeController.h"
#include "game/Controller/Camera/JoystickController.h"

namespace Tarn::PhotographySystem::PhysicalCameraControl {
class PhysicalCameraControl;
}

namespace Tarn::Inputs {
struct InputDragEvent;
struct InputMotionEvent;
struct InputZoomEvent;
struct InputRightStickEvent;
}  // namespace Tarn::Inputs

namespace Tarn::Controllers {

class ControllerSetting;
class WalkPatternSaveFile;

class CameraController : public Engine::MonoBehaviour {
public:
    // The focus handler of one controller: rotation tweens of its camera that keep the
    // controller's smoothing out of their way while they play.
    class CameraFocus {
    public:
        explicit CameraFocus(CameraController* controller);

        const ControllerSetting& setting() const;
        CameraController* controller() const { return m_controller.get(); }

        Engine::Tween DoFocus(Engine::Quaternion rotation, float time, Engine::Ease ease);
        Engine::Tween DoFocus(Engine::Vector3 euler, float time, Engine::Ease ease);
        // Turns to face target at angSpeed degrees per second (time clamped to the settings'
        // range unless angSpeed is +infinity, which turns at once).
        Engine::Tween DoFocus(const Engine::Transform& target, float angSpeed, Engine::Ease ease);
        // As DoFocus; rotation input is held off from the turn's start until it is killed.
        Engine::Tween DoFocus_LockBlock(const Engine::Transform& target, float angSpeed, Engine::Ease ease);
        // Turns the camera to face target over time seconds (a positive time is clamped to the
        // settings' range; 0 and below turn at once).
        Engine::Tween DoFocusWithTime(const Engine::Transform& target, float time, Engine::Ease ease);
        void CalculateRotationAngleAndTime(const Engine::Transform& target, Engine::Vector3 startDirection,
                                           float angSpeed, Engine::Vector3& euler, float& time) const;
        // Euler angles in [0, 360) looking from position at the target, roll 0.
        static Engine::Vector3 GetFaceEuler(const Engine::Transform& target, Engine::Vector3 position);
        // Camera and smoothing target both at rotation at once; nothing without a camera.
        void ForceOrientation(Engine::Quaternion rotation);

    private:
        Engine::Tween Wire(Engine::Tween tween, Engine::Vector3 endEuler, bool lockRotation);
        Engine::Tween Turn(Engine::Vector3 euler, float time, Engine::Ease ease, bool lockRotation);
        float FocusTime(const Engine::Transform& target, float angSpeed, Engine::Vector3& euler) const;
        Engine::Ref<CameraController> m_controller;
    };

    static constexpr float kZoomLerpSpeed = 5;
    static constexpr float kZoomDeltaEplision = 0.001f;
    static constexpr float k_shortPeriod = 0.5f;

    CameraController();
    ~CameraController() override;

    // ---- properties
    static const ControllerSetting& setting();
    Engine::Camera* SlaveCamera();
    Engine::Transform* SlaveCameraTrans();
    CameraFocus& FocusHandler() { return *m_focusHandler; }
    float targetingFov() const { return m_targetFov; }
    float targetingFocalLen() const { return m_targetFocalLen; }
    Engine::Quaternion targetRotation() const { return m_targetRotation; }
    const CameraControlConstrain& constrain() const;
    // Replaces the settings' default constraint while set; null clears it.
    const std::shared_ptr<const CameraControlConstrain>& controlConstrainOverride() const {
        return m_controlConstrainOverride;
    }
    void SetControlConstrainOverride(std::shared_ptr<const CameraControlConstrain> c) {
        m_controlConstrainOverride = std::move(c);
    }
    // Gyroscope smoothing: the share of the way to the target rotation per second.
    float kSlerpRatio() const { return m_slerpRatio; }
    void SetkSlerpRatio(float value) { m_slerpRatio = value; }
    bool IsPhysicalCamera() const;
    PhotographySystem::PhysicalCameraControl::PhysicalCameraControl* PhysicalCamera() const;
    bool IsRotatable() const { return m_isRotatable; }
    bool IsFocusing() const { return m_isFocusing; }
    bool IsZoomAnimating() const { return m_isZoomAnimating; }

    // ---- operations
    void SetFov(float fov);
    void ResetFOV();
    void ResetPos();
    Engine::Tween DoZoom(float endValue, float time, Engine::Ease ease);
    Engine::Task<void> ResetFOV_Anim(float time = 0.5f);
    Engine::Task<void> PlayDefaultWalkingZoom();
    Engine::Task<void> PlayWalkingZoom(std::shared_ptr<const WalkPatternSaveFile> pattern);
    // One frame after another until the pattern's curve ends; PlayWalkingZoom runs it.
    Engine::Routine UpdateWalkPatternZoom(std::shared_ptr<const WalkPatternSaveFile> pattern);
    Engine::Vector3 LimitCameraAngle(Engine::Vector3 euler) const;

    // ---- lifecycle
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CameraController>& t);

private:
    friend class CameraFocus;
    void OnLateFrame();
    void RotationStep();
    void ZoomStep();
    void FocusCast();
    void OnInputDrag(const Inputs::InputDragEvent& e);
    void OnInputMotion(const Inputs::InputMotionEvent& e);
    void OnInputZoom(const Inputs::InputZoomEvent& e);
    void OnInputRightStick(const Inputs::InputRightStickEvent& e);
    void ApplyRotation(Engine::Quaternion delta);

    bool m_isEnabledZoom = true;
    bool m_isRotatable = true;
    bool m_isZoomable = true;
    std::unique_ptr<CameraFocus> m_focusHandler;
    DragCamera m_cameraDragController;
    GyroscopeController m_cameraGyroController;
    JoystickController m_cameraJoystickController;
    Engine::Ref<Engine::Transform> m_slaveCameraTrans;
    Engine::Ref<Engine::Camera> m_slaveCamera;
    float m_targetFov = 60;
    float m_targetFocalLen = 50;
    Engine::Quaternion m_targetRotation = Engine::Quaternion::identity();
    std::shared_ptr<const CameraControlConstrain> m_controlConstrainOverride;
    float m_slerpRatio = 10;
    bool m_isFocusing = false;
    bool m_isZoomAnimating = false;
    float m_focusTargetPrevCastTime = 0;
    Engine::Ref<PhotographySystem::PhysicalCameraControl::PhysicalCameraControl> m_physicalCamera;
    bool m_lateRegistered = false;
    // The local rotation a running walk started from (restored when it is cut short).
    std::optional<Engine::Quaternion> m_walkStartOrientation;
};

// The nested name, for code that reads better with it.
using CameraFocus = CameraController::CameraFocus;

}  // namespace Tarn::Controllers
