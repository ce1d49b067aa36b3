#pragma once
// One cell of the toy box's pad on the screen, empty cells included: a box whose movability and
// finished moves are the pad's.
#include "engine/core/Ref.h"
#include "game/Puzzles/ToyBox/MovableBox.h"
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

namespace Tarn::Puzzles::ToyBox {

class ToyBoxController;

class ToyBoxCell : public MovableBox {
public:
    ToyBoxGamePad::BoxData ToyBoxData;
    Engine::Ref<ToyBoxController> toyBoxController;

    bool IsMovable() const override;

    // For tools; the game's set-up does the same itself.
    void Setup();
    void Display() { UpdatePosition(); }
    void SetController(ToyBoxController* controller);

    static void Reflect(Engine::TypeBuilder<ToyBoxCell>& t);

protected:
    void UpdateBoxState() override;
};

}  // namespace Tarn::Puzzles::ToyBox
