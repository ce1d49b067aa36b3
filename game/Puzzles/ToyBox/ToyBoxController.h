#pragma once
// The toy box's game: keeps the pad model and its cells in step after every finished move, and
// ends the game, locking every cell, as soon as the pipes join the start to the end.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/ToyBox/MoveBoxGame.h"
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

namespace Engine {
class Prefab;
}

namespace Tarn::Puzzles::ToyBox {

class ToyBoxCell;
class ToyBoxSetting;

class ToyBoxController : public MoveBoxGame {
public:
    std::shared_ptr<ToyBoxSetting> m_setting;
    bool UsePredefined = false;

    bool Setup() override;
    void Pending() override {}

    bool Movable(Vector2Int p) const;
    void UpdateBoxPos(Vector2Int from, Vector2Int to);
    void GameOver();
    std::shared_ptr<Engine::Prefab> GetCellPrefab(const ToyBoxGamePad::BoxData& tile) const;
    void MoveTest();

    const ToyBoxGamePad* gamePad() const { return m_gamePad.get(); }
    // The cell shown at p, or null.
    ToyBoxCell* CellAt(Vector2Int p) const;

    static void Reflect(Engine::TypeBuilder<ToyBoxController>& t);

private:
    bool FetchGamePadFromScene();
    bool GenerateGamePad();
    void InitGamePad();
    // Content it cannot play: nothing moves and the pad is dropped.
    void MakeInert();
    bool InCells(Vector2Int p) const;
    Engine::Ref<ToyBoxCell>& Cell(Vector2Int p);

    std::unique_ptr<ToyBoxGamePad> m_gamePad;
    // [x, y] over the pad, x outer.
    std::vector<Engine::Ref<ToyBoxCell>> m_cells;
    int m_cellsWidth = 0;
    int m_cellsHeight = 0;
};

}  // namespace Tarn::Puzzles::ToyBox
