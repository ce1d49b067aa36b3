#pragma once
// The authored order of the camera tutorial: a list of steps, each showing one hint and waiting
// for what the player must do next (camera mode on, the camera turned to the answer, the focal
// length reached, or a few seconds). After the last step the tutorial ends (PuzzleEnd), which
// makes the photo collection available. Runs while its object is active, one step at a time.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {
class View;
}

namespace Tarn::Puzzles {

class PuzzleTutorialCamera;

namespace Tutorial {

enum class TutorialHint { None = 0, OpenCamera = 1, CameraMove = 2, FocalLength = 3, Snap = 4 };
enum class TutorialWait { CameraOn = 0, RotateCorrect = 1, FocalLengthPass = 2, Seconds = 3 };

struct CameraTutorialStep {
    TutorialHint hint = TutorialHint::None;
    TutorialWait until = TutorialWait::Seconds;
    float seconds = 0;  // for Seconds
    static void Reflect(Engine::TypeBuilder<CameraTutorialStep>& t);
};

class CameraTutorialSequence : public Engine::MonoBehaviour {
public:
    Engine::Ref<PuzzleTutorialCamera> tutorial;
    // The view that is active in camera mode.
    std::shared_ptr<View> photoView;
    std::vector<CameraTutorialStep> steps;

    void Update() override;

    // The step running now; steps.size() once the tutorial has ended.
    size_t stepIndex() const { return m_index; }

    static void Reflect(Engine::TypeBuilder<CameraTutorialSequence>& t);

private:
    void Enter(size_t index);
    bool Passed(const CameraTutorialStep& step) const;
    bool IsCameraOn() const;

    size_t m_index = 0;
    bool m_entered = false;
    float m_elapsed = 0;
};

}  // namespace Tutorial
}  // namespace Tarn::Puzzles

template <>
struct Engine::EnumInfo<Tarn::Puzzles::Tutorial::TutorialHint> {
    using enum Tarn::Puzzles::Tutorial::TutorialHint;
    static constexpr EnumEntry<Tarn::Puzzles::Tutorial::TutorialHint> entries[] = {
        {"None", None},
        {"OpenCamera", OpenCamera},
        {"CameraMove", CameraMove},
        {"FocalLength", FocalLength},
        {"Snap", Snap}};
};
template <>
struct Engine::EnumInfo<Tarn::Puzzles::Tutorial::TutorialWait> {
    using enum Tarn::Puzzles::Tutorial::TutorialWait;
    static constexpr EnumEntry<Tarn::Puzzles::Tutorial::TutorialWait> entries[] = {
        {"CameraOn", CameraOn},
        {"RotateCorrect", RotateCorrect},
        {"FocalLengthPass", FocalLengthPass},
        {"Seconds", Seconds}};
};
