// The focus handler nested in CameraController.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"

namespace Tarn::Controllers {

using Engine::Quaternion;
using Engine::Vector3;

CameraController::CameraFocus::CameraFocus(CameraController* controller) : m_controller(controller) {}

const ControllerSetting& CameraController::CameraFocus::setting() const {
    return CameraController::setting();
}

Engine::Tween CameraController::CameraFocus::Wire(Engine::Tween tween, Vector3 endEuler, bool lockRotation) {
    // While it plays the controller stops easing towards its own target; at its end (or kill)
    // the target becomes the focus angles, so a turn cut short still arrives there.
    Engine::Ref<CameraController> controller = m_controller;
    // Shared because settle is copied into two callbacks. With a flag for each copy, a kill long
    // after completion would set the target a second time and throw away gyroscope turns made in
    // between.
    auto settled = std::make_shared<bool>(false);
    auto settle = [controller, settled, endEuler] {
        if (!controller) return;
        // Cleared even when already settled, since a resumed tween sets it again through OnPlay.
        controller->m_isFocusing = false;
        if (*settled) return;
        *settled = true;
        controller->m_targetRotation = Quaternion::Euler(endEuler);
    };
    // A tween inside a sequence only reports its start, a tween of its own also every resume.
    auto playing = [controller, lockRotation] {
        if (!controller) return;
        controller->m_isFocusing = true;
        if (lockRotation) controller->m_isRotatable = false;
    };
    tween.OnStart(playing);
    tween.OnPlay(playing);
    tween.OnStepComplete(settle);
    // The rotation lock ends here and not at step completion, so input stays off for as long as
    // the tween is alive.
    tween.OnKill([controller, settle, lockRotation] {
        settle();
        if (lockRotation && controller) controller->m_isRotatable = true;
    });
    return tween;
}

Engine::Tween CameraController::CameraFocus::Turn(Vector3 euler, float time, Engine::Ease ease,
                                                  bool lockRotation) {
    CameraController* c = m_controller.get();
    Engine::Transform* t = c ? c->SlaveCameraTrans() : nullptr;
    // Without a camera the caller still gets a tween it can chain or await, with none of the focus
    // callbacks attached.
    if (!t) return Engine::Tweens::Empty();
    return Wire(Engine::TransformTweens::DORotate(t, euler, time).SetEase(ease), euler, lockRotation);
}

Engine::Tween CameraController::CameraFocus::DoFocus(Quaternion rotation, float time, Engine::Ease ease) {
    return DoFocus(rotation.eulerAngles(), time, ease);
}

Engine::Tween CameraController::CameraFocus::DoFocus(Vector3 euler, float time, Engine::Ease ease) {
    return Turn(euler, time, ease, false);
}

// Returns the duration and fills euler with the end angles. At 40 degrees per second a turn of 90
// takes 2.25 s, while one of 10 would take 0.25 s and is raised to a minimum of 0.5. Without a
// camera euler stays as it was, which does no harm because Turn then ignores it.
float CameraController::CameraFocus::FocusTime(const Engine::Transform& target, float angSpeed,
                                               Vector3& euler) const {
    CameraController* c = m_controller.get();
    Engine::Transform* t = c ? c->SlaveCameraTrans() : nullptr;
    if (!t) return 0;
    float time = 0;
    CalculateRotationAngleAndTime(target, t->forward(), angSpeed, euler, time);
    // Leaves before the clamp, which would stretch an immediate turn to MinFocusTime.
    if (angSpeed == std::numeric_limits<float>::infinity()) return time;
    const ControllerSetting& s = setting();
    // Speed 0 gives 0 / 0 when the camera already faces the target, and std::clamp would pass the
    // NaN on. With an angle left the division gives infinity, which the clamp cuts to
    // MaxFocusTime.
    if (std::isnan(time)) time = 0;  // no turn at a speed of 0
    return std::clamp(time, s.MinFocusTime, s.MaxFocusTime);
}

Engine::Tween CameraController::CameraFocus::DoFocus(const Engine::Transform& target, float angSpeed,
                                                     Engine::Ease ease) {
    Vector3 euler;
    const float time = FocusTime(target, angSpeed, euler);
    return DoFocus(euler, time, ease);
}

Engine::Tween CameraController::CameraFocus::DoFocus_LockBlock(const Engine::Transform& target,
                                                               float angSpeed, Engine::Ease ease) {
    Vector3 euler;
    const float time = FocusTime(target, angSpeed, euler);
    // Calls Turn directly, because the Euler overload of DoFocus always passes false for the lock.
    return Turn(euler, time, ease, true);
}

Engine::Tween CameraController::CameraFocus::DoFocusWithTime(const Engine::Transform& target, float time,
                                                             Engine::Ease ease) {
    CameraController* c = m_controller.get();
    Engine::Transform* t = c ? c->SlaveCameraTrans() : nullptr;
    if (!t) return Engine::Tweens::Empty();
    // The shortest arc from the present view direction to the target, applied on top of the
    // present rotation. That arc can tilt the horizon; pitch and yaw alone fix the view direction,
    // so dropping the roll levels the picture without moving the aim.
    const Quaternion facing =
        Quaternion::FromToRotation(t->forward(), target.position() - t->position()) * t->rotation();
    Vector3 euler = facing.eulerAngles();
    euler.z = 0;
    // With a minimum of 0.5, a time of 0.2 becomes 0.5, while 0 skips the clamp and -1 ends up as
    // 0 below.
    if (time > 0) time = std::clamp(time, setting().MinFocusTime, setting().MaxFocusTime);
    return Turn(euler, std::max(time, 0.0f), ease, false);
}

void CameraController::CameraFocus::CalculateRotationAngleAndTime(const Engine::Transform& target,
                                                                  Vector3 startDirection, float angSpeed,
                                                                  Vector3& euler, float& time) const {
    CameraController* c = m_controller.get();
    Engine::Transform* t = c ? c->SlaveCameraTrans() : nullptr;
    const Vector3 position = t ? t->position() : Vector3::zero();
    // One angle between the two directions, not pitch and yaw added up, so the speed holds along
    // the direct way: 120 degrees at 40 per second take 3 s. Without a camera the origin stands in
    // for its position.
    const float angle = Vector3::Angle(startDirection, target.position() - position);
    euler = GetFaceEuler(target, position);
    time = angSpeed == std::numeric_limits<float>::infinity() ? 0 : angle / angSpeed;
}

Vector3 CameraController::CameraFocus::GetFaceEuler(const Engine::Transform& target, Vector3 position) {
    Vector3 euler = Quaternion::LookRotation(target.position() - position).eulerAngles();
    euler.z = 0;
    return euler;
}

void CameraController::CameraFocus::ForceOrientation(Quaternion rotation) {
    CameraController* c = m_controller.get();
    Engine::Transform* t = c ? c->SlaveCameraTrans() : nullptr;
    if (!t) return;
    // Both are written because a changed transform alone would be eased back to the old target by
    // the next RotationStep.
    t->SetRotation(rotation);
    c->m_targetRotation = rotation;
}

}  // namespace Tarn::Controllers
