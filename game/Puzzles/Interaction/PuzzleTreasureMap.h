#pragma once
// The treasure map: a look-and-tap close-up. Entered unsolved, back is withheld until the map
// has been tapped and its animation has had backBtnEnabledDelay seconds; back then completes
// the puzzle instead of leaving it. Entered solved, it is left by back as usual.
#include <string>

#include "engine/async/Task.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

class PuzzleTreasureMap : public PuzzleBase {
public:
    Common::AnimationTrigger animationTrigger;
    Engine::PersistentEvent<> onCurrent;
    Engine::PersistentEvent<> onAfter;
    float backBtnEnabledDelay = 2;
    std::string m_triggerSound;

    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    // Bound to the map in the scene.
    void TriggerClick();

    static void Reflect(Engine::TypeBuilder<PuzzleTreasureMap>& t);

private:
    Engine::Task<void> TriggerClickAction();
    void SetBack(bool shown);

    bool m_isInteractiveSuccess = false;
};

}  // namespace Tarn::Puzzles
