#pragma once
// A map close-up under a magnifying glass. Entered unsolved, it is ready once its item step is
// done (at once when it has no item target); backing out of a ready map completes it instead of
// leaving it pending. onCurrent and onAfter switch the authored looks.
#include <string>

#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/Puzzles/Map/MapRule.h"

namespace Tarn::Puzzles {

class PuzzleMap : public PuzzleItemInteraction {
public:
    Engine::PersistentEvent<> onCurrent;
    Engine::PersistentEvent<> onAfter;

    void OnTransitionStart() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    Engine::Task<bool> ReqeustToBack() override;

    const MapRule::Progress& progress() const { return m_progress; }

    static void Reflect(Engine::TypeBuilder<PuzzleMap>& t);

private:
    MapRule::Progress m_progress;
};

}  // namespace Tarn::Puzzles
