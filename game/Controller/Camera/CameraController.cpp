/*
 * Collects input from domain events between frames and turns it into camera motion once per late
 * frame. Drag, stick and motion events feed their own small controllers, whose pending turns
 * RotationStep reads; pinches only move a zoom target that ZoomStep eases towards. Smoothing works
 * on stored targets (rotation, field of view, focal length), so code that moves the camera
 * directly has to update the matching target or the next late frame pulls it back. Focus turns,
 * zoom tweens and walks hold the smoothing off through m_isFocusing and m_isZoomAnimating, and
 * must clear these flags when they end. Awake has to run first, since it seeds the targets from
 * the camera.
 */
#include "game/Controller/Camera/CameraController.h"

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflection/Registration.h"
#include "engine/render/CameraTweens.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Controller/Camera/DomainEvents/ZoomDeltaEvent.h"
#include "game/Controller/Camera/WalkPatternHelper.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/InputManager.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::Controllers {

using Engine::Quaternion;
using Engine::Vector3;
using Utilities::DomainEvents;

namespace {
const Engine::RegisterComponent<CameraController> kCameraControllerComponent;

// Exactly (0, 0, 0, 1): a source with nothing pending hands out this value unchanged.
bool IsExactIdentity(Quaternion q) {
    // Testing w alone would lose very small turns: for a half angle of 0.0001 rad the cosine
    // rounds to 1 in float, while x, y or z is still non-zero.
    return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
}
}  // namespace

void CameraController::Reflect(Engine::TypeBuilder<CameraController>&) {}

CameraController::CameraController() : m_focusHandler(std::make_unique<CameraFocus>(this)) {}

CameraController::~CameraController() = default;

// Looked up again on each call, so a settings asset that appears later replaces the built-in
// defaults without further work.
const ControllerSetting& CameraController::setting() {
    static const ControllerSetting kDefaults;
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    if (game && game->Controller) return *game->Controller;
    return kDefaults;
}

// Looks the camera up again whenever the cached reference is empty, so it can be called before
// Awake; callers still have to handle null.
Engine::Camera* CameraController::SlaveCamera() {
    if (!m_slaveCamera) m_slaveCamera = GetComponent<Engine::Camera>();
    return m_slaveCamera.get();
}

Engine::Transform* CameraController::SlaveCameraTrans() {
    if (!m_slaveCameraTrans) m_slaveCameraTrans = transform();
    return m_slaveCameraTrans.get();
}

// The override wins over the settings' default; with neither, the limits are the type's own
// initial values, pitch -90 to 90 and yaw 0 to 360.
const CameraControlConstrain& CameraController::constrain() const {
    static const CameraControlConstrain kUnconstrained;
    if (m_controlConstrainOverride) return *m_controlConstrainOverride;
    const ControllerSetting& s = setting();
    if (s.defaultConstrain) return *s.defaultConstrain;
    return kUnconstrained;
}

bool CameraController::IsPhysicalCamera() const {
    return static_cast<bool>(m_physicalCamera);
}

PhotographySystem::PhysicalCameraControl::PhysicalCameraControl* CameraController::PhysicalCamera() const {
    return m_physicalCamera.get();
}

// ---- lifecycle

void CameraController::Awake() {
    m_slaveCamera = GetComponent<Engine::Camera>();
    m_slaveCameraTrans = transform();
    // The targets start at the camera's present values, so the first late frame finds nothing to
    // ease. Without this a camera set to 45 degrees would drift to the initial target of 60.
    if (auto* camera = m_slaveCamera.get()) {
        m_targetFov = camera->fieldOfView();
        m_targetFocalLen = camera->focalLength();
    }
    m_targetRotation = transform()->rotation();
    m_physicalCamera =
        GetComponentInChildren<PhotographySystem::PhysicalCameraControl::PhysicalCameraControl>(true);
    // Replaces the focal length read from the plain camera above, because ZoomStep eases the
    // physical camera's own value when there is one.
    if (auto* physical = m_physicalCamera.get()) m_targetFocalLen = physical->FocalLength();
    // Kept while disabled: the last input still turns the camera on its first enabled frame.
    DomainEvents::Register<&CameraController::OnInputDrag>(this);
    DomainEvents::Register<&CameraController::OnInputMotion>(this);
    DomainEvents::Register<&CameraController::OnInputZoom>(this);
    DomainEvents::Register<&CameraController::OnInputRightStick>(this);
}

void CameraController::OnEnable() {
    // The flag keeps the late-frame callback registered at most once, and lets OnDisable remove it
    // only if it was added.
    if (m_lateRegistered) return;
    m_lateRegistered = true;
    UpdateManager::RegisterLateUpdate(Engine::Action::Bind<&CameraController::OnLateFrame>(this));
}

void CameraController::OnDisable() {
    if (m_lateRegistered) {
        m_lateRegistered = false;
        UpdateManager::UnregisterLateUpdate(Engine::Action::Bind<&CameraController::OnLateFrame>(this));
    }
    // A walk cut short by deactivation leaves the camera as it found it.
    if (m_walkStartOrientation) {
        // Only the rotation is put back here. m_targetFov still has its value from before the
        // walk, as the walk writes it only at its end. Clearing m_isZoomAnimating matters as much:
        // left set, it would block pinches, easing and rotation smoothing after the next enable.
        if (auto* t = SlaveCameraTrans()) t->SetLocalRotation(*m_walkStartOrientation);
        m_walkStartOrientation.reset();
        m_isZoomAnimating = false;
    }
}

void CameraController::OnDestroy() {
    DomainEvents::Unregister<&CameraController::OnInputDrag>(this);
    DomainEvents::Unregister<&CameraController::OnInputMotion>(this);
    DomainEvents::Unregister<&CameraController::OnInputZoom>(this);
    DomainEvents::Unregister<&CameraController::OnInputRightStick>(this);
}

// ---- input

void CameraController::OnInputDrag(const Inputs::InputDragEvent& e) {
    if (auto* t = SlaveCameraTrans()) m_cameraDragController.RotateInput(e.rotationDelta, *t);
    // Dragging postpones the next focus cast. With a FocusChangeDelay of 1, drags at 10.0 and 10.8
    // seconds hold the cast off until after 11.8. Motion and stick input leave this time alone.
    m_focusTargetPrevCastTime = Engine::Time::time();
}

void CameraController::OnInputMotion(const Inputs::InputMotionEvent& e) {
    if (auto* t = SlaveCameraTrans()) m_cameraGyroController.RotateInput(e.motionDelta, *t);
}

void CameraController::OnInputRightStick(const Inputs::InputRightStickEvent& e) {
    if (auto* t = SlaveCameraTrans())
        m_cameraJoystickController.RotateInput(Vector3(e.delta.x, e.delta.y, 0), *t);
}

void CameraController::OnInputZoom(const Inputs::InputZoomEvent& e) {
    // Pinches during a zoom animation are dropped, not saved up for later.
    if (m_isZoomAnimating || !m_isEnabledZoom) return;
    // The target itself is clamped, so pinching past the end stores no excess and the opposite
    // pinch acts at once. With a range of 30 to 60, a target of 35 and a delta of 8 give 27, which
    // becomes 30.
    const ControllerSetting& s = setting();
    // A spreading pinch gives a positive delta: a longer lens, a narrower view.
    if (IsPhysicalCamera())
        m_targetFocalLen = std::clamp(m_targetFocalLen + e.zoomDelta, s.MinFocalLength, s.MaxFocalLength);
    else
        m_targetFov = std::clamp(m_targetFov - e.zoomDelta, s.MinFOV, s.MaxFOV);
}

// ---- late frame

void CameraController::OnLateFrame() {
    // A locked focus turn clears m_isRotatable. RotationStep is then skipped as a whole, so the
    // input controllers are not read either.
    if (m_isRotatable) RotationStep();
    if (m_isZoomable) ZoomStep();
    if (IsPhysicalCamera()) FocusCast();
}

Vector3 CameraController::LimitCameraAngle(Vector3 euler) const {
    const CameraControlConstrain& c = constrain();
    // Pitch is made signed before clamping: looking up by 10 degrees can arrive as 350, which
    // becomes -10 and stays within -90 to 90. Clamped as 350 it would jump to 90.
    float x = euler.x > 180 ? euler.x - 360 : euler.x;
    x = std::clamp(x, c.eulerMinX, c.eulerMaxX);
    const float y = std::clamp(euler.y, c.eulerMinY, c.eulerMaxY);
    return Vector3(x, y, 0);
}

// Turns the camera at once, without smoothing. The delta is multiplied from the left, so it acts
// in world space, and it starts from the camera's present rotation, which drops any gyroscope
// easing still under way. The target gets the same angles so that the slerp in RotationStep has
// nothing to undo. The caller must have checked that the transform exists.
void CameraController::ApplyRotation(Quaternion delta) {
    Engine::Transform* t = SlaveCameraTrans();
    const Vector3 limited = LimitCameraAngle((delta * t->rotation()).eulerAngles());
    m_targetRotation = Quaternion::Euler(limited.x, limited.y, 0);
    t->SetEulerAngles(Vector3(limited.x, limited.y, 0));
}

void CameraController::RotationStep() {
    Engine::Transform* t = SlaveCameraTrans();
    if (!t) return;
    // Drag wins over the stick, the stick over the gyroscope; a pending gyroscope turn waits.
    const Quaternion drag = m_cameraDragController.GetRotation();
    // Read even when the drag wins, unlike the gyroscope, which is read only in the last branch.
    const Quaternion stick = m_cameraJoystickController.GetRotation();
    if (!IsExactIdentity(drag)) {
        ApplyRotation(drag);
    } else if (!IsExactIdentity(stick)) {
        ApplyRotation(stick);
    } else {
        // Gyroscope turns add up on the target, not on the camera, so the smoothing lag loses none
        // of them. With no motion the target is still clamped again, so a newly set, narrower
        // constraint takes effect by easing.
        const Quaternion gyro = m_cameraGyroController.GetRotation();
        const Vector3 limited = LimitCameraAngle((gyro * m_targetRotation).eulerAngles());
        m_targetRotation = Quaternion::Euler(limited.x, limited.y, 0);
    }
    // A focus tween or a walk is writing the rotation now, and the slerp would pull against it.
    // The target above has already been updated.
    if (m_isFocusing || m_isZoomAnimating) return;
    // At a ratio of 10 and a frame of 0.02 s the step is 0.2 of the remaining way. A frame of 0.2
    // s would give 2, so the clamp stops at the target instead of overshooting.
    const float step = std::clamp(m_slerpRatio * Engine::Time::deltaTime(), 0.0f, 1.0f);
    t->SetRotation(Quaternion::Slerp(t->rotation(), m_targetRotation, step));
}

void CameraController::ZoomStep() {
    if (m_isZoomAnimating) return;
    const float step = std::clamp(kZoomLerpSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    // Each step covers a share of the remaining gap, which alone would only creep closer, so a gap
    // under kZoomDeltaEplision snaps to the target. The diff is the gap before the step: from 60
    // to 30 with a step of 0.1 the result is 57 and the diff 30.
    auto ease = [step](float current, float target, float& diff) {
        diff = std::abs(current - target);
        return diff < kZoomDeltaEplision ? target : current + (target - current) * step;
    };
    float diff = 0;
    if (auto* physical = m_physicalCamera.get()) {
        physical->SetFocalLength(ease(physical->FocalLength(), m_targetFocalLen, diff));
    } else if (auto* camera = SlaveCamera()) {
        camera->SetFieldOfView(ease(camera->fieldOfView(), m_targetFov, diff));
    } else {
        return;
    }
    // Raised on every step that had a camera, also with a diff of 0 once the zoom has settled;
    // animated zooms do not reach this line.
    DomainEvents::Raise(ZoomDeltaEvent{diff});
}

void CameraController::FocusCast() {
    const float now = Engine::Time::time();
    if (now - m_focusTargetPrevCastTime <= setting().FocusChangeDelay) return;
    // Stamped before the checks below, so an attempt that lacks a camera or input manager also
    // waits the full delay before the next.
    m_focusTargetPrevCastTime = now;
    Engine::Camera* camera = SlaveCamera();
    auto* physical = m_physicalCamera.get();
    auto* input = Inputs::InputManager::I();
    if (!camera || !physical || !input) return;
    // The ray goes through the middle of the picture, for example (960, 540) at 1920 by 1080.
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(
        static_cast<float>(camera->pixelWidth() / 2), static_cast<float>(camera->pixelHeight() / 2), 0));
    Engine::RaycastHit hit;
    // A miss clears the focus object, so the previous one does not linger.
    if (input->raycastHandler().GetPhysicsCastResult(ray, hit))
        physical->SetFocusObject(hit.transform());
    else
        physical->SetFocusObject(nullptr);
}

// ---- zoom and pose

void CameraController::SetFov(float fov) {
    Engine::Camera* camera = SlaveCamera();
    // Sets target and camera together, so ZoomStep has no gap to ease. The value is not clamped to
    // the settings' range. The focal-length target follows from the sensor height: 60 degrees on a
    // height of 24 gives about 20.8.
    m_targetFov = fov;
    if (!camera) return;
    camera->SetFieldOfView(fov);
    m_targetFocalLen = Engine::Camera::FieldOfViewToFocalLength(fov, camera->sensorSize().y);
}

void CameraController::ResetFOV() {
    SetFov(setting().MaxFOV);
}

void CameraController::ResetPos() {
    if (auto* t = SlaveCameraTrans()) t->SetPosition(Vector3(0, 0, 0));
}

Engine::Tween CameraController::DoZoom(float endValue, float time, Engine::Ease ease) {
    // The target moves first, so ZoomStep finds no gap when the tween has run to its end. Pinches
    // are blocked from this call on, not from the tween's first frame, and until the tween is
    // killed: completing alone does not clear the flag. The callback holds a checked reference
    // because the tween may outlive the controller.
    m_targetFov = endValue;
    m_isZoomAnimating = true;
    Engine::Ref<CameraController> self(this);
    return Engine::CameraTweens::DOFieldOfView(SlaveCamera(), endValue, time).SetEase(ease).OnKill([self] {
        if (self) self->m_isZoomAnimating = false;
    });
}

Engine::Task<void> CameraController::ResetFOV_Anim(float time) {
    co_await DoZoom(setting().MaxFOV, time, Engine::Ease::InOutSine).AwaitCompletion();
}

// ---- walking zoom

Engine::Task<void> CameraController::PlayDefaultWalkingZoom() {
    const ControllerSetting& s = setting();
    if (auto* audio = Vix::VixAudioManager::I(); audio && !s.WalkSound.empty())
        audio->Sound().PlayOneShot(s.WalkSound);
    co_await PlayWalkingZoom(s.DefaultWalkPattern);
    // The walk leaves its last curve value as the zoom target; this jumps back to the widest view,
    // also when there was no pattern to play.
    ResetFOV();
}

Engine::Task<void> CameraController::PlayWalkingZoom(std::shared_ptr<const WalkPatternSaveFile> pattern) {
    co_await Engine::AwaitRoutine(this, UpdateWalkPatternZoom(std::move(pattern)));
}

// The pattern is taken by value so that the coroutine shares its ownership: the curve reference
// below must stay valid across every suspension.
Engine::Routine CameraController::UpdateWalkPatternZoom(std::shared_ptr<const WalkPatternSaveFile> pattern) {
    if (!pattern || pattern->Samples.empty() || pattern->ZoomFOVCurve.length() == 0) {
        Engine::Debug::LogWarning(
            "[CameraController] walk pattern without samples or zoom keys: nothing to play");
        co_return;
    }
    Engine::Transform* t = SlaveCameraTrans();
    Engine::Camera* camera = SlaveCamera();
    const Engine::AnimationCurve& curve = pattern->ZoomFOVCurve;
    // The last zoom key alone sets the length of the walk, however far the orientation samples
    // reach. Reading it needs the check for an empty curve above.
    const Engine::Keyframe lastKey = curve[curve.length() - 1];
    m_isZoomAnimating = true;
    const float start = Engine::Time::time();
    const Quaternion startOrientation = t->localRotation();
    // Marks the walk as running for OnDisable, which restores this rotation if the loop never gets
    // to its end.
    m_walkStartOrientation = startOrientation;
    while (Engine::Time::time() - start < lastKey.time) {
        const float elapsed = Engine::Time::time() - start;
        const int i = WalkPatternHelper::BinarySearchSample(pattern->Samples, elapsed);
        // Samples are offsets from the starting rotation. Each frame composes from that start and
        // not from the previous frame, so neither errors nor skipped samples add up.
        t->SetLocalRotation(startOrientation * pattern->Samples[static_cast<size_t>(i)].Orientation);
        if (camera) camera->SetFieldOfView(curve.Evaluate(elapsed));
        co_await Engine::NextFrame{};
    }
    t->SetLocalRotation(startOrientation);
    m_walkStartOrientation.reset();
    // The last frame drawn lies before the final key, so the camera may stop just short of its
    // value; ZoomStep eases the rest once the flag below is cleared.
    m_targetFov = lastKey.value;
    m_isZoomAnimating = false;
}

}  // namespace Tarn::Controllers
