/*
 * Plays the pipe puzzle by keeping the pad model, the grid of cells and each cell's own point
 * aligned. Setup fills the model from the predefined layout or from the cells in the scene, then
 * places and hooks the cells; if any step fails, everything is locked and the model dropped. After
 * that, finished moves come in through UpdateBoxPos, which updates model and cells, looks for a
 * route and ends the game when one exists.
 */
#include "game/Puzzles/ToyBox/ToyBoxController.h"

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/ToyBox/ToyBoxCell.h"
#include "game/Puzzles/ToyBox/ToyBoxSetting.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<ToyBoxController> kToyBoxControllerComponent;
// Distinct addresses serving as callback identities, one for each lambda hooked in InitGamePad.
const char kDraggingKey = 0;
const char kDragEndKey = 0;
}  // namespace

bool ToyBoxController::InCells(Vector2Int p) const {
    return p.x >= 0 && p.x < m_cellsWidth && p.y >= 0 && p.y < m_cellsHeight;
}

Engine::Ref<ToyBoxCell>& ToyBoxController::Cell(Vector2Int p) {
    // Columns lie one after another: at height 5 the point (3, 4) is slot 3 * 5 + 4 = 19. There is
    // no range check, so callers must test InCells first.
    return m_cells[static_cast<size_t>(p.x) * static_cast<size_t>(m_cellsHeight) + static_cast<size_t>(p.y)];
}

ToyBoxCell* ToyBoxController::CellAt(Vector2Int p) const {
    if (!InCells(p)) return nullptr;
    return m_cells[static_cast<size_t>(p.x) * static_cast<size_t>(m_cellsHeight) + static_cast<size_t>(p.y)]
        .get();
}

bool ToyBoxController::Setup() {
    // The selector was built on plain pointers to the boxes, and GenerateGamePad may destroy
    // those, so it goes before the cells are rebuilt.
    m_dpadSelector.reset();
    m_gamePad = std::make_unique<ToyBoxGamePad>();
    // Gives the pad its size, 5 by 5, which FetchGamePadFromScene relies on when it sizes the cell
    // grid.
    m_gamePad->Reset();
    m_gamePad->SetDatabase(m_setting);
    bool ok;
    if (UsePredefined) {
        m_gamePad->CreatePreDefinePad();
        ok = GenerateGamePad();
    } else {
        ok = FetchGamePadFromScene();
    }
    if (!ok) {
        MakeInert();
        return false;
    }
    // Needs the filled model, since it asks Movable for each cell, and must follow a successful
    // fetch or generation.
    InitGamePad();
    if (!InitDPadController(Inputs::SelectMode::Nearest)) {
        MakeInert();
        return false;
    }
    Engine::Debug::Log("Init toybox");
    return true;
}

bool ToyBoxController::FetchGamePadFromScene() {
    Engine::Debug::Log("Fetching gamepad...");
    const ToyBoxGamePad::GamePadData& pad = m_gamePad->PadData;
    m_cellsWidth = pad.Width();
    m_cellsHeight = pad.Height();
    m_cells.assign(static_cast<size_t>(m_cellsWidth) * static_cast<size_t>(m_cellsHeight), {});
    const std::vector<ToyBoxCell*> cells = gameObject()->GetComponentsInChildren<ToyBoxCell>(true);
    for (ToyBoxCell* cell : cells) {
        // Points may be stored with negative coordinates; the pad is indexed by their absolute
        // values, so (2, -3) means (2, 3). Movable and UpdateBoxPos convert in the same way.
        const Vector2Int p = cell->Data.Point.Abs();
        if (!InCells(p)) {
            Engine::Debug::LogError("[ToyBoxController] cell '" + cell->gameObject()->name() + "' at " +
                                        p.ToString() + " lies outside the " + std::to_string(m_cellsWidth) +
                                        " x " + std::to_string(m_cellsHeight) + " pad",
                                    this);
            // One stray cell fails the whole set-up, and cells taken in before it are locked by
            // MakeInert.
            return false;
        }
        // The model gets its own copy of the tile, so later changes to the cell's ToyBoxData do
        // not reach it. If two cells share a point, the later one takes the place in both model
        // and grid.
        m_gamePad->PadData.SetBoxData(p, std::make_shared<ToyBoxGamePad::BoxData>(cell->ToyBoxData));
        if (cell->ToyBoxData.IsStartBox()) m_gamePad->PadData.SetStart(p);
        if (cell->ToyBoxData.IsEndBox()) m_gamePad->PadData.SetEnd(p);
        Cell(p) = cell;
        cell->toyBoxController = this;
    }
    Engine::Debug::Log("Found box:" + std::to_string(cells.size()));
    return true;
}

bool ToyBoxController::GenerateGamePad() {
    // The grid is the only record kept here of the earlier cells, so they are destroyed before it
    // is overwritten.
    for (const auto& ref : m_cells)
        if (ToyBoxCell* cell = ref.get()) Engine::GameObject::Destroy(cell->gameObject());
    const ToyBoxGamePad::GamePadData& pad = m_gamePad->PadData;
    m_cellsWidth = pad.Width();
    m_cellsHeight = pad.Height();
    m_cells.assign(static_cast<size_t>(m_cellsWidth) * static_cast<size_t>(m_cellsHeight), {});
    for (int y = 0; y < m_cellsHeight; ++y)
        for (int x = 0; x < m_cellsWidth; ++x) {
            const ToyBoxGamePad::BoxData* tile = pad.GetBox({x, y});
            // A missing tile gives no prefab and therefore no cell, so the check below also guards
            // the later use of *tile.
            std::shared_ptr<Engine::Prefab> prefab = tile ? GetCellPrefab(*tile) : nullptr;
            ToyBoxCell* cell = nullptr;
            if (prefab)
                if (Engine::GameObject* go = Engine::Instantiate(*prefab, transform()))
                    cell = go->GetComponent<ToyBoxCell>();
            // Reached for a missing tile, a shape without a prefab, a failed instantiation or a
            // prefab without a ToyBoxCell; all get the same message.
            if (!cell) {
                Engine::Debug::LogError("[ToyBoxController] no cell template in BoxParis for the tile at " +
                                            Vector2Int{x, y}.ToString(),
                                        this);
                return false;
            }
            cell->SetX(x);
            cell->SetY(y);
            // The layout's tile replaces whatever the prefab carried.
            cell->ToyBoxData = *tile;
            cell->toyBoxController = this;
            Cell({x, y}) = cell;
        }
    return true;
}

void ToyBoxController::InitGamePad() {
    for (int x = 0; x < m_cellsWidth; ++x)
        for (int y = 0; y < m_cellsHeight; ++y) {
            ToyBoxCell* cell = CellAt({x, y});
            // A scene need not fill every place of the pad; gaps are skipped.
            if (!cell) continue;
            if (!Movable(cell->Data.Point)) cell->Lock();
            cell->UpdatePosition();
            // Once per cell, however often the game is set up.
            auto dragging = Engine::Callback<MovableBox*>::Make(
                this, &kDraggingKey, [this](MovableBox*) { OnBoxDragging.Invoke(); });
            auto dragEnd = Engine::Callback<MovableBox*>::Make(this, &kDragEndKey,
                                                               [this](MovableBox*) { HandleBoxDragEnd(); });
            cell->OnBoxDragging.Remove(dragging);
            cell->OnBoxDragging.Add(dragging);
            cell->OnBoxEndDrag.Remove(dragEnd);
            cell->OnBoxEndDrag.Add(dragEnd);
        }
    Engine::Debug::Log("Gamepad setup finished.");
}

// A set-up can fail before cells reach the grid, so the children and m_boxs are locked as well; a
// cell may be locked more than once. With the model gone, Movable answers false and UpdateBoxPos
// returns at once.
void ToyBoxController::MakeInert() {
    m_dpadSelector.reset();
    for (const auto& ref : m_cells)
        if (ToyBoxCell* cell = ref.get()) cell->Lock();
    for (ToyBoxCell* cell : gameObject()->GetComponentsInChildren<ToyBoxCell>(true)) cell->Lock();
    for (MovableBox* box : Boxes()) box->Lock();
    m_gamePad.reset();
}

bool ToyBoxController::Movable(Vector2Int p) const {
    return m_gamePad && m_gamePad->IsMovable(p.Abs());
}

void ToyBoxController::UpdateBoxPos(Vector2Int from, Vector2Int to) {
    // A move that ended where it began changes nothing. IsMovable is also false once the game is
    // over, so late reports are dropped here too.
    if (!m_gamePad || from == to || !m_gamePad->IsMovable(from.Abs())) return;
    const Vector2Int a = from.Abs();
    const Vector2Int b = to.Abs();
    m_gamePad->MoveTo(a, b);
    // Both cells are looked up before the swap, while the grid still has them in their old places.
    ToyBoxCell* moved = CellAt(a);
    ToyBoxCell* other = CellAt(b);
    // The model is unchanged in this case, because MoveTo refuses a target with no tile.
    if (!InCells(b)) {
        // Off the pad: the cell goes back where it came from.
        Engine::Debug::LogWarning("[ToyBoxController] a cell moved off the pad to " + b.ToString(), this);
        if (moved) {
            moved->SetX(a.x);
            moved->SetY(a.y);
            moved->UpdatePosition();
        }
        return;
    }
    // The two cells trade points and grid slots. On the predefined pad, moving (0, 0) onto the
    // empty (0, 1) gives the mover (0, 1), the empty cell (0, 0), and swaps slots 0 and 1.
    if (moved) {
        moved->SetX(b.x);
        moved->SetY(b.y);
    }
    if (other) {
        other->SetX(a.x);
        other->SetY(a.y);
    }
    std::swap(Cell(a), Cell(b));
    // Placed only after points and grid agree, which also lines the dragged cell up with its new
    // point.
    if (moved) moved->UpdatePosition();
    if (other) other->UpdatePosition();
    // Setting the flag makes IsMovable false for the whole pad.
    if (m_gamePad->HasRouteToEnd()) m_gamePad->IsGameOver = true;
    Engine::Debug::Log("[MoveBox] ToyBox " + a.ToString() + " -> " + b.ToString() + ": " +
                       (m_gamePad->IsGameOver ? "the pipes join" : "no route yet"));
    if (m_gamePad->IsGameOver) GameOver();
}

void ToyBoxController::GameOver() {
    // EndGame locks only what m_boxs lists, so the grid's cells are locked here.
    for (const auto& ref : m_cells)
        if (ToyBoxCell* cell = ref.get()) cell->Lock();
    // Has to come before EndGame, which drops the selector.
    if (m_dpadSelector && !m_dpadSelector->triggering()) m_dpadSelector->OnPointerOutOfSelecting();
    EndGame();
}

std::shared_ptr<Engine::Prefab> ToyBoxController::GetCellPrefab(const ToyBoxGamePad::BoxData& tile) const {
    if (!m_setting) return nullptr;
    for (const auto& prefab : m_setting->BoxParis)
        if (prefab)
            if (auto shape = ToyBoxSetting::TileOf(*prefab); shape && shape->Equals(tile)) return prefab;
    return nullptr;
}

void ToyBoxController::MoveTest() {
    if (m_gamePad) m_gamePad->MoveTest();
}

void ToyBoxController::Reflect(Engine::TypeBuilder<ToyBoxController>& t) {
    t.Base<MoveBoxGame>();
    t.Field("m_setting", &ToyBoxController::m_setting);
    t.Field("UsePredefined", &ToyBoxController::UsePredefined);
    t.Method("MoveTest", &ToyBoxController::MoveTest);
}

}  // namespace Tarn::Puzzles::ToyBox
