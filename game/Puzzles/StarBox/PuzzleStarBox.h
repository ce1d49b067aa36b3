#pragma once
// The star box as a puzzle: the shoulder buttons turn the box a quarter turn, each sound event
// of the box plays its key, and a Player line hides back, shows the reward (onPuzzleEnd) and
// completes the puzzle once the reward items are picked up. Its debug skip plays the stored
// moves.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Common/StatefulPuzzle.h"

namespace Tarn::Puzzles {
class ItemPickupListener;
}

namespace Tarn::Puzzles::StarBox {

class AutoRunner;
class StarBoxHandler;

class PuzzleStarBox : public StatefulPuzzle {
public:
    Engine::Ref<AutoRunner> autoRunner;
    std::string sndMove;
    std::string sndRotate;
    std::string sndPtrUp;
    std::string sndPtrDown;
    std::string sndUnlock;
    Engine::Ref<ItemPickupListener> itemListener;

    void Init() override;
    void PuzzleReadyToGetItem();
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;
    void AutoRun();

    bool IsFinalStep() const { return m_isFinalStep; }
    StarBoxHandler* handler() const { return m_handler.get(); }

    static void Reflect(Engine::TypeBuilder<PuzzleStarBox>& t);

private:
    void CompleteOnPickup() { Complete(); }

    Engine::Ref<StarBoxHandler> m_handler;
    bool m_isFinalStep = false;
};

}  // namespace Tarn::Puzzles::StarBox
