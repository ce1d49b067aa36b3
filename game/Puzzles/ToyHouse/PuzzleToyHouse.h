#pragma once
// The toy house: an animated item puzzle whose drawer makes a sound as it opens.
#include <string>

#include "game/Puzzles/Interaction/PuzzleItemAnimateTrigger.h"

namespace Tarn::Puzzles {

class PuzzleToyHouse : public PuzzleItemAnimateTrigger {
public:
    std::string m_drawerOpenSound;

    // Called by an animation event as the drawer opens.
    void OnDrawerOpened();

    static void Reflect(Engine::TypeBuilder<PuzzleToyHouse>& t);
};

}  // namespace Tarn::Puzzles
