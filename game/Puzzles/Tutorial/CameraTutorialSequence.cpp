/*
 * Walks through the authored steps from Update. Enter shows a step's hint and restarts the clock,
 * and Passed asks the tutorial puzzle, the active view or the clock whether the wait is over.
 * Entering the index past the last step hides the hints and ends the puzzle, after which Update
 * finds no step left to check.
 */
#include "game/Puzzles/Tutorial/CameraTutorialSequence.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Tutorial/PuzzleTutorialCamera.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::Puzzles::Tutorial {

namespace {
const Engine::RegisterComponent<CameraTutorialSequence> kCameraTutorialSequenceComponent;
}

void CameraTutorialStep::Reflect(Engine::TypeBuilder<CameraTutorialStep>& t) {
    t.Field("hint", &CameraTutorialStep::hint);
    t.Field("until", &CameraTutorialStep::until);
    t.Field("seconds", &CameraTutorialStep::seconds);
}

void CameraTutorialSequence::Reflect(Engine::TypeBuilder<CameraTutorialSequence>& t) {
    t.Field("tutorial", &CameraTutorialSequence::tutorial);
    t.Field("photoView", &CameraTutorialSequence::photoView);
    t.Field("steps", &CameraTutorialSequence::steps);
}

bool CameraTutorialSequence::IsCameraOn() const {
    // Destruction is tested before the instance is asked for. Without a photoView the camera never
    // counts as on.
    if (ViewManager::IsDestroyed()) return false;
    ViewManager* views = ViewManager::I();
    return views && photoView && views->activeView() == photoView.get();
}

bool CameraTutorialSequence::Passed(const CameraTutorialStep& step) const {
    PuzzleTutorialCamera* t = tutorial.get();
    switch (step.until) {
        case TutorialWait::CameraOn:
            return IsCameraOn();
        case TutorialWait::RotateCorrect:
            // The camera test comes first because CheckRotateCorrect also updates the direction
            // arrow, which should happen only in camera mode.
            return t && IsCameraOn() && t->CheckRotateCorrect();
        case TutorialWait::FocalLengthPass:
            return t && IsCameraOn() && t->IsFocalLengthPass();
        case TutorialWait::Seconds:
            return m_elapsed >= step.seconds;
    }
    return false;
}

void CameraTutorialSequence::Enter(size_t index) {
    m_index = index;
    // Each step times itself from zero, so time spent in earlier steps does not count.
    m_elapsed = 0;
    PuzzleTutorialCamera* t = tutorial.get();
    if (!t) return;
    Engine::Debug::Log(index < steps.size() ? "[CameraTutorial] step " + std::to_string(index + 1) + ": " +
                                                  Engine::EnumToString(steps[index].hint) + " until " +
                                                  Engine::EnumToString(steps[index].until)
                                            : std::string("[CameraTutorial] done"));
    if (index >= steps.size()) {
        t->HideUI();
        t->PuzzleEnd();
        return;
    }
    switch (steps[index].hint) {
        case TutorialHint::None:
            t->HideUI();
            break;
        case TutorialHint::OpenCamera:
            t->PlayOpenCameraHint();
            break;
        case TutorialHint::CameraMove:
            t->PlayCameraMoveHint();
            break;
        case TutorialHint::FocalLength:
            t->PlayFocalLengthHint();
            break;
        case TutorialHint::Snap:
            t->PlaySnapHint();
            break;
    }
}

void CameraTutorialSequence::Update() {
    if (!tutorial.get()) return;
    // The first step waits for a live tutorial. With an empty list, Enter(0) ends the tutorial at
    // once.
    if (!m_entered) {
        m_entered = true;
        Enter(0);
    }
    // Several steps may pass in one frame (the camera already facing the answer, say).
    while (m_index < steps.size()) {
        if (!Passed(steps[m_index])) break;
        Enter(m_index + 1);
    }
    // Time is added after the check: at 0.25 seconds a frame, a one-second step passes in the
    // fifth frame.
    if (m_index < steps.size()) m_elapsed += Engine::Time::deltaTime();
}

}  // namespace Tarn::Puzzles::Tutorial
