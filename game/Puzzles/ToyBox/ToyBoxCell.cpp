/*
 * A box that leaves the decisions to its controller: it asks there whether it may move and reports
 * each finished move back. Without a controller it cannot move and reports nothing.
 */
#include "game/Puzzles/ToyBox/ToyBoxCell.h"

#include "engine/reflection/Registration.h"
#include "game/Puzzles/ToyBox/ToyBoxController.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<ToyBoxCell> kToyBoxCellComponent;
}

bool ToyBoxCell::IsMovable() const {
    const ToyBoxController* controller = toyBoxController.get();
    return controller && controller->Movable(Data.Point);
}

void ToyBoxCell::UpdateBoxState() {
    MovableBox::UpdateBoxState();
    // The controller may rewrite this cell's point during the call, so Data.Point should be read
    // afresh afterwards.
    if (ToyBoxController* controller = toyBoxController.get()) controller->UpdateBoxPos(prevPos, Data.Point);
}

void ToyBoxCell::Setup() {
    // Needs the controller set beforehand, or the cell is locked for good.
    if (!IsMovable()) Lock();
}

void ToyBoxCell::SetController(ToyBoxController* controller) {
    toyBoxController = controller;
}

void ToyBoxCell::Reflect(Engine::TypeBuilder<ToyBoxCell>& t) {
    t.Base<MovableBox>();
    t.Field("ToyBoxData", &ToyBoxCell::ToyBoxData);
    t.Field("toyBoxController", &ToyBoxCell::toyBoxController);
}

}  // namespace Tarn::Puzzles::ToyBox
