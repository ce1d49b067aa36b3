#pragma once
// The necklace lock: clicking a disc turns it and the next disc one step; when every disc shows
// its correct step the lock opens (within 15 clicks it earns the achievement), plays its success
// scene and completes once the player has taken what it held. The click count lasts as long as
// the loaded puzzle. A disc list that is empty or a step outside 1..360 degrees is refused at
// Init and the lock stays inert.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Image;
}
namespace Tarn::Inputs {
class TarnDPadSelect;
}
namespace Tarn::UI {
class UIGamepadButton;
}

namespace Tarn::Puzzles {

class ItemPickupListener;
class NecklaceLockDisc;

class PuzzleNecklaceLock : public PuzzleBase {
public:
    static constexpr int m_stepsToAchievement = 15;

    std::vector<Engine::Ref<NecklaceLockDisc>> discs;
    Common::AnimationTrigger successAnim;
    Engine::Ref<ItemPickupListener> itemPickupListener;
    std::string rotateSound;
    std::string successSound;
    std::vector<Engine::Ref<Engine::Image>> m_buttons;
    std::string achievementName;

    PuzzleNecklaceLock();
    ~PuzzleNecklaceLock() override;

    void Init() override;
    void OnDestroy() override;
    void OnDPad(Engine::Vector2 vec) override;

    void OnClickDisc(NecklaceLockDisc* disc);
    // The ending: back off, the success sound, the turns finished, the success animation, then
    // completion at the next pickup. Also the debug skip.
    void SuccessScenePlay();

    bool isComplete() const { return m_isComplete; }
    int steps() const { return m_steps; }
    bool IsInert() const { return m_inert; }

    static void Reflect(Engine::TypeBuilder<PuzzleNecklaceLock>& t);

private:
    Engine::Task<void> PlaySuccess();
    void OnItemAllPicked();

    bool m_isComplete = false;
    bool m_inert = false;
    bool m_waitingPickup = false;
    bool m_picked = false;
    int m_steps = 0;
    std::vector<Engine::Tween> m_turns;
    std::vector<std::unique_ptr<UI::UIGamepadButton>> m_dPadTargets;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
};

}  // namespace Tarn::Puzzles
