#pragma once
// The dry box's lock of push buttons: it opens when exactly the answer buttons are down, in
// any order, checked each time a button's fade ends. Every button down at once earns the
// achievement. Leaving by back writes the buttons' states to the puzzle-state table for the box
// in the panorama. Once open, the puzzle completes when the items inside have been picked up,
// so the puzzle object must carry an ItemPickupListener.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Inputs {
class TarnDPadSelect;
}
namespace Tarn::UI {
class UIGamepadButton;
}

namespace Tarn::Puzzles {

class DryBoxInterlayerLockButton;

class DryBoxInterlayerLock : public PuzzleBase {
public:
    DryBoxInterlayerLock();
    ~DryBoxInterlayerLock() override;

    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_current;
    std::vector<Engine::Ref<DryBoxInterlayerLockButton>> buttons;  // the row's order
    std::vector<Engine::Ref<DryBoxInterlayerLockButton>> answerButtons;
    Common::AnimationTrigger m_successAnimationTrigger;
    std::string m_datatableKey;
    std::string m_pressDownSnd;
    std::string m_pressUpSnd;
    std::string m_unlockSnd;
    std::string m_achievementName;

    bool IsSuccess() const { return m_isSuccess; }
    // The d-pad's selection over the buttons while the lock can be played, else null.
    const Inputs::TarnDPadSelect* dPadSelect() const { return m_dPadSelect.get(); }

    // Throws Engine::InvalidOperationException when the object has no ItemPickupListener.
    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    void OnDPad(Engine::Vector2 vec) override;

    static void Reflect(Engine::TypeBuilder<DryBoxInterlayerLock>& t);

protected:
    void OnDestroy() override;

private:
    void OnPress();
    void OnSuccess();
    void SetUpDPad();
    void DropDPad();

    std::set<DryBoxInterlayerLockButton*> m_answerButtonsSet;
    bool m_isSuccess = false;
    std::vector<std::unique_ptr<UI::UIGamepadButton>> m_dPadTargets;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
};

}  // namespace Tarn::Puzzles
