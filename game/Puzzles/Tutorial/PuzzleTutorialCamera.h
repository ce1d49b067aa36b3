#pragma once
// The camera tutorial: hints for opening the camera, turning it to an orientation (with an arrow
// pointing the way), setting a focal length and taking a snapshot, with the checks for the
// orientation and the focal length. Its template's authored sequence calls these operations;
// its end makes the photo collection available.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Transform;
}
namespace Tarn::Controllers {
class CameraController;
}
namespace Tarn::PhotographySystem {
class PhotographySnapController;
}

namespace Tarn::Puzzles {

namespace Tutorial {
class MoveDirectionUI;
}

class PuzzleTutorialCamera : public PuzzleBase {
public:
    std::vector<Engine::Ref<Engine::GameObject>> uiObjects;
    Engine::Ref<Engine::GameObject> openCamera;
    Engine::Ref<Engine::GameObject> cameraMove;
    Engine::Ref<Engine::GameObject> focalLength;
    Engine::Ref<Engine::GameObject> snapHint;
    Engine::Ref<Tutorial::MoveDirectionUI> directionUI;
    Engine::Vector2 moveRange{1, 1};
    float answerFov = 50;
    float fovSafeZone = 3;
    Engine::Vector3 answerRotatationEuler;
    float safeZoneDegree = 10;

    void PlayOpenCameraHint() { ShowOnly(openCamera); }
    void PlayCameraMoveHint() { ShowOnly(cameraMove); }
    void PlayFocalLengthHint() { ShowOnly(focalLength); }
    void PlaySnapHint() { ShowOnly(snapHint); }
    void HideUI();

    bool CheckRotateCorrect();
    bool IsFocalLengthPass();
    void LockInput(Inputs::LockType type);
    void ForceFov(float fov);
    void PuzzleEnd();

    void OnUnload() override;
    void ShowOS_FinalStep() override;

    float currentDiffDeg() const { return m_currentDiffDeg; }

    static void Reflect(Engine::TypeBuilder<PuzzleTutorialCamera>& t);

private:
    void ShowOnly(const Engine::Ref<Engine::GameObject>& hint);
    void NotifyDirectionUI();
    void ReleaseLock();
    Controllers::CameraController* cameraController() const;
    Engine::Transform* cameraTransform() const;

    Engine::Ref<PhotographySystem::PhotographySnapController> m_snapController;
    float m_currentDiffDeg = 0;
    std::optional<Inputs::InputLock> m_curInputLock;
};

}  // namespace Tarn::Puzzles
