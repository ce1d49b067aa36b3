#pragma once
// The hammock: once its rope is fitted a pair of hands shows up and the player knocks left or
// right (taps on either side, or the gamepad's shoulder buttons) after a hidden rhythm that
// the step pictures hint at. A wrong knock sends the hands back and starts over; the whole
// rhythm shows the finished picture and a knocked animation that reveals a pickup, whose
// pickup completes the puzzle. Knocks are ignored while the hands move. Content with fewer
// answers than knocks, or fewer than two steps, is refused at Init and the hammock stays still.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Hammock/KnockSequence.h"
#include "game/Puzzles/Interaction/PuzzleItemAnimateTrigger.h"

namespace Engine {
class GameObject;
}

namespace Tarn::Puzzles {

class ClickHandler;

struct KnockStepPair {
    Engine::Ref<Engine::GameObject> KnockStep;
    Engine::Ref<Engine::GameObject> CorrectTransition;

    static void Reflect(Engine::TypeBuilder<KnockStepPair>& t);
};

class PuzzleHammock : public PuzzleItemAnimateTrigger {
public:
    std::string m_ropeFlag;
    std::string m_knockedParam;
    std::vector<bool> m_answer;
    std::vector<KnockStepPair> m_steps;
    Engine::Ref<Engine::GameObject> m_beforeHammock;
    Engine::Ref<Engine::GameObject> m_hands;
    Engine::Vector3 m_defaultHandPosition;
    Engine::Ref<ClickHandler> m_leftTrigger;
    Engine::Ref<ClickHandler> m_rightTrigger;
    std::string m_stepSuccessSound;
    std::string m_stepFailedSound;
    std::string m_finishSound;
    std::string m_stepCorrectOSKey;
    std::string m_stepFailedOSKey;
    float FinalFadeDuration = 1;
    float FinalFadeWaitDuration = 1;

    void Init() override;
    void OnPend() override;
    void OnItemAllPicked() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void OnLeftButtonPress() override { Knock(true); }
    void OnRightButtonPress() override { Knock(false); }

    // The rope tied on by a tap where the scene offers it instead of a drop from the backpack
    // bar (a puzzle played on its own has no bar): a drop of the target's first allowed item.
    void FitRope();
    void Knock(bool isLeft);
    void KnockLeft() { Knock(true); }
    void KnockRight() { Knock(false); }
    int currentStep() const { return m_currentStep; }
    bool performing() const { return m_performing; }
    bool enterKnockState() const { return m_enterKnockState; }
    bool refused() const { return m_refused; }

    static void Reflect(Engine::TypeBuilder<PuzzleHammock>& t);

protected:
    void CurrentPuzzle() override;

private:
    void InitPuzzle();
    Engine::Task<void> FirstStep();
    Engine::Task<void> NextStep();
    Engine::Task<void> Fail();
    void EnterStep(int step, bool fade);
    Engine::Task<void> CompleteKnock();
    void EnableClickTrigger(bool enabled);
    Engine::Task<void> MoveHands(Engine::Vector3 to);
    void Subscribe(bool on);

    KnockSequence m_sequence;
    bool m_enterKnockState = false;
    int m_currentStep = 0;
    bool m_performing = false;
    bool m_subscribed = false;
    bool m_refused = false;
};

}  // namespace Tarn::Puzzles
