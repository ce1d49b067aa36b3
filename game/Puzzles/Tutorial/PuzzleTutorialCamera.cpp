/*
 * Carries out the camera tutorial's operations: it shows one hint at a time, measures how far the
 * active camera is from the answer, and finishes the puzzle. The checks reach the camera through
 * the view manager on each call and answer false when there is none. Checking the rotation also
 * feeds the direction arrow, so the arrow follows as long as the check is polled. An input lock
 * taken here is given back at the puzzle's end or on unload.
 */
#include "game/Puzzles/Tutorial/PuzzleTutorialCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Input/InputManager.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/Tutorial/MoveDirectionUI.h"
#include "game/Puzzles/Tutorial/PuzzleTutorialDrag.h"
#include "game/Puzzles/Tutorial/UITutorialHandle.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleTutorialCamera> kPuzzleTutorialCameraComponent;
const Engine::RegisterComponent<PuzzleTutorialDrag> kPuzzleTutorialDragComponent;
const Engine::RegisterComponent<UITutorialHandle> kUITutorialHandleComponent;
// MoveDirectionUI is registered here, not beside its own methods.
const Engine::RegisterComponent<Tutorial::MoveDirectionUI> kMoveDirectionUIComponent;

// 180 divided by pi, in double so that the angle is rounded to float only once, at the end.
constexpr double kRadToDeg = 57.29577951308232;

// Maps the upper half of a full turn to negative angles: 350 becomes -10, while 180 stays 180.
float ToSigned(float angle) {
    return angle > 180 ? angle - 360 : angle;
}
}  // namespace

void PuzzleTutorialCamera::Reflect(Engine::TypeBuilder<PuzzleTutorialCamera>& t) {
    t.Base<PuzzleBase>();
    t.Field("uiObjects", &PuzzleTutorialCamera::uiObjects);
    t.Field("openCamera", &PuzzleTutorialCamera::openCamera);
    t.Field("cameraMove", &PuzzleTutorialCamera::cameraMove);
    t.Field("focalLength", &PuzzleTutorialCamera::focalLength);
    t.Field("snapHint", &PuzzleTutorialCamera::snapHint);
    t.Field("directionUI", &PuzzleTutorialCamera::directionUI);
    t.Field("moveRange", &PuzzleTutorialCamera::moveRange);
    t.Field("answerFov", &PuzzleTutorialCamera::answerFov);
    t.Field("fovSafeZone", &PuzzleTutorialCamera::fovSafeZone);
    t.Field("answerRotatationEuler", &PuzzleTutorialCamera::answerRotatationEuler);
    t.Field("safeZoneDegree", &PuzzleTutorialCamera::safeZoneDegree);
    t.Method("PlayOpenCameraHint", &PuzzleTutorialCamera::PlayOpenCameraHint);
    t.Method("PlayCameraMoveHint", &PuzzleTutorialCamera::PlayCameraMoveHint);
    t.Method("PlayFocalLengthHint", &PuzzleTutorialCamera::PlayFocalLengthHint);
    t.Method("PlaySnapHint", &PuzzleTutorialCamera::PlaySnapHint);
    t.Method("HideUI", &PuzzleTutorialCamera::HideUI);
    t.Method("ForceFov", &PuzzleTutorialCamera::ForceFov);
    t.Method("CheckRotateCorrect", &PuzzleTutorialCamera::CheckRotateCorrect);
    t.Method("IsFocalLengthPass", &PuzzleTutorialCamera::IsFocalLengthPass);
    t.Method("PuzzleEnd", &PuzzleTutorialCamera::PuzzleEnd);
}

void PuzzleTutorialCamera::HideUI() {
    for (const auto& ui : uiObjects)
        if (Engine::GameObject* go = ui.get()) go->SetActive(false);
}

// Hides everything in uiObjects first, so a hint must be in that list for the next call to hide it
// again.
void PuzzleTutorialCamera::ShowOnly(const Engine::Ref<Engine::GameObject>& hint) {
    HideUI();
    if (Engine::GameObject* go = hint.get()) go->SetActive(true);
}

Controllers::CameraController* PuzzleTutorialCamera::cameraController() const {
    // Any link of this chain may be absent; callers take null to mean that no camera is active.
    ViewManager* views = ViewManager::IsDestroyed() ? nullptr : ViewManager::I();
    CameraManager* cameras = views ? views->camManager() : nullptr;
    return cameras ? cameras->activeController() : nullptr;
}

Engine::Transform* PuzzleTutorialCamera::cameraTransform() const {
    Controllers::CameraController* controller = cameraController();
    return controller ? controller->transform() : nullptr;
}

bool PuzzleTutorialCamera::CheckRotateCorrect() {
    // Runs before the early returns, so the arrow is updated even when the check itself cannot be
    // made.
    NotifyDirectionUI();
    if (!m_snapController)
        m_snapController = Engine::FindObjectOfType<PhotographySystem::PhotographySnapController>();
    // The controller only has to exist; nothing is read from it. The search is repeated on each
    // call until one is found. On this and the next return, the last measured difference is kept.
    if (!m_snapController) return false;
    Engine::Transform* camera = cameraTransform();
    if (!camera) return false;
    const Engine::Quaternion a = camera->rotation();
    const Engine::Quaternion b = Engine::Quaternion::Euler(answerRotatationEuler);
    // q = |a·b| is the cosine of half the angle. The angle itself comes from the relative
    // rotation's sine and cosine (2·atan2 equals 2·acos(q)), which stays exact to float near the
    // edge of the safe zone where acos of a float cosine is off by 1e-4 degrees.
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w, bx = b.x, by = b.y, bz = b.z, bw = b.w;
    // The absolute value is needed because a quaternion and its negative are the same rotation;
    // the cap removes rounding above 1.
    const double q = std::min(std::fabs(aw * bw + ax * bx + ay * by + az * bz), 1.0);
    // The vector part of the inverse of a times b; its length is the sine of half the angle
    // between the two.
    const double vx = aw * bx - bw * ax - (ay * bz - az * by);
    const double vy = aw * by - bw * ay - (az * bx - ax * bz);
    const double vz = aw * bz - bw * az - (ax * by - ay * bx);
    const double sine = std::sqrt(vx * vx + vy * vy + vz * vz);
    // Above this limit the angle is under about 0.17 degrees and is reported as zero. For a 20
    // degree difference, q is about 0.985 and the sine about 0.174, which gives 20 again and fails
    // a zone of 10.
    m_currentDiffDeg = q > 0.999999 ? 0.0f : static_cast<float>(2.0 * std::atan2(sine, q) * kRadToDeg);
    return m_currentDiffDeg < safeZoneDegree;
}

void PuzzleTutorialCamera::NotifyDirectionUI() {
    Tutorial::MoveDirectionUI* arrow = directionUI.get();
    Engine::Transform* camera = cameraTransform();
    if (!arrow || !camera) return;
    // The turn that leads from the current rotation to the answer, so its angles tell which way is
    // left to go.
    const Engine::Quaternion r =
        Engine::Quaternion::Euler(answerRotatationEuler) * Engine::Quaternion::Inverse(camera->rotation());
    const Engine::Vector3 e = r.eulerAngles();
    // With a yaw of 330 and moveRange.x of 60, x is -30 / 60 = -0.5, a pull to the left. Pitch is
    // negated, so a pitch of 350 gives a positive y, which the arrow shows as up.
    arrow->direction.SetValue({ToSigned(e.y) / moveRange.x, -ToSigned(e.x) / moveRange.y});
}

bool PuzzleTutorialCamera::IsFocalLengthPass() {
    Controllers::CameraController* controller = cameraController();
    Engine::Camera* camera = controller ? controller->SlaveCamera() : nullptr;
    if (!camera) return false;
    // The bound is exclusive: with the defaults 50 and 3, a field of view of 47.5 passes and 53
    // does not.
    return std::fabs(camera->fieldOfView() - answerFov) < fovSafeZone;
}

void PuzzleTutorialCamera::LockInput(Inputs::LockType type) {
    // At most one lock is held, so an earlier one is removed before its record is overwritten.
    ReleaseLock();
    m_curInputLock.emplace(type);
    Inputs::InputManager::I()->AddLock(*m_curInputLock);
}

void PuzzleTutorialCamera::ReleaseLock() {
    if (!m_curInputLock) return;
    // The stored lock is needed for the removal, so it is cleared afterwards. If the manager is
    // already gone, only the record is dropped. With no lock held the method does nothing, so both
    // PuzzleEnd and OnUnload can call it.
    if (!Inputs::InputManager::IsDestroyed()) Inputs::InputManager::I()->RemoveLock(*m_curInputLock);
    m_curInputLock.reset();
}

void PuzzleTutorialCamera::ForceFov(float fov) {
    if (Controllers::CameraController* controller = cameraController()) controller->SetFov(fov);
}

void PuzzleTutorialCamera::PuzzleEnd() {
    ReleaseLock();
    Common::DeviceData& device = Common::DeviceCacher::DeviceData();
    // The unlock is set and handed to the cacher before Complete runs.
    device.IsCollectionUnlock = true;
    Common::DeviceCacher::SetDeviceData(device);
    Complete();
}

void PuzzleTutorialCamera::OnUnload() {
    PuzzleBase::OnUnload();
    ReleaseLock();
}

void PuzzleTutorialCamera::ShowOS_FinalStep() {
    const PuzzleInfo* info = selfInfo();
    // Without puzzle info or a final-step entry, no event is raised.
    if (!info || info->osData.Current_FinalStep.empty()) return;
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::OS_Upper, Common::ActionState::Start, info->osData.Current_FinalStep));
}

}  // namespace Tarn::Puzzles
