#pragma once
// A coat with pockets to open by tapping. The pocket opened last holds the pointer: it shows
// there with the final-step line, and picking it into the backpack completes the puzzle. Every
// pocket needs its pointer pick-up, since any of them can be last; a coat without pockets, or
// with a pocket lacking one, is refused at Init and stays inert.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/MiniGame/Coat/CoatRule.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Items {
class ItemSceneObject;
}

namespace Tarn::Puzzles {

class CoatPocket;

class PuzzleCoat : public PuzzleBase {
public:
    std::vector<Engine::Ref<CoatPocket>> pockets;
    std::string m_openPocketSound;
    int openedPocketsCount = 0;
    bool pointerFound = false;

    void Init() override;
    Engine::Task<void> OnCompleted() override;
    void OnPocketOpened(CoatPocket* openedPocket);

    bool IsInert() const { return m_inert; }

    static void Reflect(Engine::TypeBuilder<PuzzleCoat>& t);

private:
    void RegisterPocketEvents();
    void UnregisterPocketEvents();
    void OnPointerPicked();
    bool CheckContent();

    CoatRule::Pockets m_rule;
    Engine::Ref<Items::ItemSceneObject> m_pointerItem;
    bool m_inert = false;
};

}  // namespace Tarn::Puzzles
