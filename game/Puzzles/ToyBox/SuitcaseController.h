#pragma once
// The suitcase: blocks packed over a pocket slide away until nothing covers the pocket's area;
// then the blocks lock, the suitcase plays its clearing and the pocket can be clicked, which
// ends the game. Clearing it in few moves earns an achievement.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/ToyBox/MoveBoxGame.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Tarn::Puzzles::ToyBox {

class TriggerWhenNoBoxCollided;

class SuitcaseController : public MoveBoxGame {
public:
    Engine::Ref<Engine::Animator> Animator;
    std::string m_clearTrigger;
    Engine::Ref<TriggerWhenNoBoxCollided> EndGameTrigger;
    Engine::Ref<Engine::Button> Pocket;
    std::string m_achievementName;
    // The most moves that still earn the achievement.
    int StepAchievement = 20;

    bool Setup() override;
    void Pending() override;
    void EndGame() override;

    void HandleBoxMoved(MovableBox* box);
    void HandleEndGame();

    int moveStep() const { return m_moveStep; }

    static void Reflect(Engine::TypeBuilder<SuitcaseController>& t);

private:
    void SetPocketClickable(bool on);

    int m_moveStep = 0;
};

}  // namespace Tarn::Puzzles::ToyBox
