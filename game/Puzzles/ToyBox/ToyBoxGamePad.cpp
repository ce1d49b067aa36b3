/*
 * Models the pipe pad apart from anything on screen: a grid of tiles, each with openings on up to
 * four sides. A pad is filled by its caller, from the fixed layout or at random, and play then
 * swaps a movable tile with an empty one. FindRoute follows openings that face each other to learn
 * whether the end can be reached. Create sizes the tile map and the search's working arrays
 * together, so it must run before tiles are stored or searched. Rows count downwards, so up means
 * a smaller y.
 */
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/random/Random.h"
#include "framework/Utilities/RandomHelper.h"
#include "game/Puzzles/ToyBox/ToyBoxSetting.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
using BoxType = ToyBoxGamePad::BoxType;
using BoxData = ToyBoxGamePad::BoxData;

ToyBoxGamePad::Box Tile(bool up, bool down, bool left, bool right, BoxType type = BoxType::Normal) {
    auto tile = std::make_shared<BoxData>();
    tile->Up = up;
    tile->Down = down;
    tile->Left = left;
    tile->Right = right;
    tile->Type = type;
    return tile;
}

const char* Bool(bool v) {
    return v ? "True" : "False";
}
}  // namespace

// ---------------------------------------------------------------- BoxData

int ToyBoxGamePad::BoxData::GetHashCode() const {
    // Unsigned, so the mixing wraps instead of overflowing.
    uint32_t h = 17;
    // Each value is folded in as h * 31 + v, so their order counts: starting from 17, an open Up
    // gives 528 and a closed one 527.
    for (int v : {int(Up), int(Down), int(Left), int(Right), static_cast<int>(Type), int(IsStartBox()),
                  int(IsEndBox()), int(IsEmptyBox())})
        h = h * 31u + static_cast<uint32_t>(v);
    return static_cast<int>(h);
}

void ToyBoxGamePad::BoxData::Print() const {
    Engine::Debug::Log(Engine::Format("Up:{0}, Down:{1}, Left:{2}, Right:{3}", Bool(Up), Bool(Down),
                                      Bool(Left), Bool(Right)));
}

void ToyBoxGamePad::BoxData::Reflect(Engine::TypeBuilder<BoxData>& t) {
    t.Field("Up", &BoxData::Up);
    t.Field("Down", &BoxData::Down);
    t.Field("Left", &BoxData::Left);
    t.Field("Right", &BoxData::Right);
    t.Field("Type", &BoxData::Type);
}

// ---------------------------------------------------------------- GamePadData

void ToyBoxGamePad::GamePadData::Create(int width, int height) {
    // A negative size becomes an empty grid; cast to size_t it would ask for a huge one.
    m_dim0 = std::max(width, 0);
    m_dim1 = std::max(height, 0);
    const size_t cells = static_cast<size_t>(m_dim0) * static_cast<size_t>(m_dim1);
    m_map.assign(cells, nullptr);
    // Marks and stamp both start at 0, and a search raises the stamp before using it, so no cell
    // looks visited at first.
    m_seen.assign(cells, 0);
    m_stamp = 0;
    m_stack.clear();
    // A search pushes a cell at most once, so this capacity is enough and the stack does not grow
    // while searching.
    m_stack.reserve(cells);
}

ToyBoxGamePad::BoxData* ToyBoxGamePad::GamePadData::GetBox(Vector2Int p) const {
    // The tile stays owned by the map. After a Swap the pointer still leads to the same tile,
    // which then lies at the other point.
    return Inside(p) ? m_map[Index(p)].get() : nullptr;
}

ToyBoxGamePad::Box ToyBoxGamePad::GamePadData::GetBoxRef(Vector2Int p) const {
    return Inside(p) ? m_map[Index(p)] : nullptr;
}

bool ToyBoxGamePad::GamePadData::SetBoxData(Vector2Int p, Box tile) {
    if (!Inside(p)) return false;
    m_map[Index(p)] = std::move(tile);
    return true;
}

bool ToyBoxGamePad::GamePadData::Swap(Vector2Int a, Vector2Int b) {
    if (!Inside(a) || !Inside(b)) return false;
    // Only the owning pointers change places; the tiles are not copied, and the recorded start and
    // end are not updated.
    std::swap(m_map[Index(a)], m_map[Index(b)]);
    return true;
}

// Searches depth first with its own stack instead of recursion. The argument from is the index in
// kSteps of the step that led to p, and bars going straight back from the first cell only: with 0,
// a step right, the step left is skipped. A value outside 0 to 3 bars nothing. A depth above the
// number of cells fails at once.
bool ToyBoxGamePad::GamePadData::FindRoute(Vector2Int p, int from, int depth) const {
    const long cells = static_cast<long>(m_dim0) * m_dim1;
    if (depth > cells || !Inside(p)) return false;
    // A new stamp marks this search's visits without clearing the marks of the last one.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_stamp = 1;
    }
    m_stack.clear();
    const int start = static_cast<int>(Index(p));
    m_seen[static_cast<size_t>(start)] = m_stamp;
    m_stack.push_back(start);
    bool first = true;
    while (!m_stack.empty()) {
        const int at = m_stack.back();
        m_stack.pop_back();
        // Undoes the slot numbering: at height 5, slot 19 is x = 19 / 5 = 3 and y = 19 % 5 = 4.
        const Vector2Int c{at / m_dim1, at % m_dim1};
        const BoxData* tile = m_map[static_cast<size_t>(at)].get();
        // A missing or empty tile carries no pipe, so the search does not go on from it.
        if (!tile || tile->IsEmptyBox()) {
            first = false;
            continue;
        }
        // Tested when a cell is taken off the stack, so a search that begins on the end tile
        // succeeds immediately.
        if (tile->IsEndBox()) return true;
        // Right, left, up, down: the opening here, the opposite one there.
        struct Step {
            int dx, dy;
            bool BoxData::*here;
            bool BoxData::*there;
            int back;  // the step that would reverse this one
        };
        // The back values are indexes into this table, so reordering the rows means renumbering
        // them. The order affects which branch is tried first, not the answer.
        static constexpr Step kSteps[] = {
            {1, 0, &BoxData::Right, &BoxData::Left, 1},
            {-1, 0, &BoxData::Left, &BoxData::Right, 0},
            {0, -1, &BoxData::Up, &BoxData::Down, 3},
            {0, 1, &BoxData::Down, &BoxData::Up, 2},
        };
        for (const Step& s : kSteps) {
            // Both sides must be open. On the predefined pad, (3, 4) opens up into (3, 3), which
            // opens down, and so on to (3, 2); that one opens right, but (4, 2) has no left
            // opening, so the path stops there.
            if (!(tile->*s.here)) continue;
            if (first && from == s.back) continue;
            const Vector2Int n{c.x + s.dx, c.y + s.dy};
            if (!Inside(n)) continue;
            const size_t ni = Index(n);
            if (m_seen[ni] == m_stamp) continue;
            const BoxData* next = m_map[ni].get();
            if (!next || !(next->*s.there)) continue;
            // Marked when pushed rather than when visited, so a cell reachable from two sides is
            // not stacked twice.
            m_seen[ni] = m_stamp;
            m_stack.push_back(static_cast<int>(ni));
        }
        first = false;
    }
    return false;
}

// ---------------------------------------------------------------- ToyBoxGamePad

void ToyBoxGamePad::Reset() {
    PadData = GamePadData();
    // The new grid holds null tiles until a layout or the scene's cells fill it.
    PadData.Create(5, 5);
    IsGameOver = false;
}

bool ToyBoxGamePad::IsMovable(Vector2Int p) const {
    const BoxData* tile = PadData.GetBox(p);
    if (!tile || IsGameOver) return false;
    const int type = static_cast<int>(tile->Type);
    // Normal tiles move, and so does any type value outside 0 to 4; the other types within that
    // range stay put.
    return tile->Type == BoxType::Normal || type < 0 || type > 4;
}

void ToyBoxGamePad::MoveTo(Vector2Int from, Vector2Int to) {
    const BoxData* target = PadData.GetBox(to);
    // A point off the grid yields null and is refused like an occupied one. The distance between
    // the two points is not checked, so the caller must choose a sensible target.
    if (!target || !target->IsEmptyBox()) {
        Engine::Debug::LogWarning("Target should be Empty box, check data is valid");
        return;
    }
    if (!IsMovable(from)) {
        Engine::Debug::LogWarning("Box:" + from.ToString() + " is not movable.");
        return;
    }
    PadData.Swap(from, to);
}

// Returns the empty places directly beside p, not boxes that could move. Neighbours off the grid
// come back as null from GetBox and drop out.
std::vector<Vector2Int> ToyBoxGamePad::MovableBoxs(Vector2Int p) const {
    std::vector<Vector2Int> out;
    for (Vector2Int n : {Vector2Int{p.x - 1, p.y}, Vector2Int{p.x + 1, p.y}, Vector2Int{p.x, p.y - 1},
                         Vector2Int{p.x, p.y + 1}})
        if (const BoxData* tile = PadData.GetBox(n); tile && tile->IsEmptyBox()) out.push_back(n);
    return out;
}

void ToyBoxGamePad::Move(Vector2Int p) {
    if (!IsMovable(p)) {
        Engine::Debug::Log("Box can not move:" + p.ToString());
        return;
    }
    const std::vector<Vector2Int> empty = MovableBoxs(p);
    // Moves only when there is exactly one empty neighbour; with none there is nowhere to go, and
    // with several the direction would be ambiguous.
    if (empty.size() == 1) MoveTo(p, empty.front());
}

void ToyBoxGamePad::CreatePreDefinePad() {
    // Openings per cell, rows top to bottom; null is an empty cell.
    struct Cell {
        const char* openings;
        BoxType type;
    };
    constexpr BoxType N = BoxType::Normal;
    static constexpr Cell kRows[5][5] = {
        {{"LR", N}, {"L", BoxType::End}, {"DR", N}, {"LU", N}, {"DL", N}},
        {{nullptr, N}, {"LR", N}, {"UR", N}, {"DR", N}, {"UD", N}},
        {{"RD", N}, {"UD", N}, {"UR", N}, {"DR", N}, {"UR", N}},
        {{"DL", N}, {"LR", N}, {nullptr, N}, {"UD", N}, {nullptr, N}},
        {{"UR", N}, {nullptr, N}, {"LR", N}, {"U", BoxType::Start}, {"DR", N}},
    };
    PadData.Create(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // The table is indexed row first, the pad x first: kRows[4][3] is the tile at {3, 4}.
            const Cell& c = kRows[y][x];
            if (!c.openings) {
                PadData.SetEmpty({x, y});
                continue;
            }
            const std::string o = c.openings;
            // Letters may stand in any order, so "RD" and "DR" give the same tile.
            auto has = [&o](char k) { return o.find(k) != std::string::npos; };
            PadData.SetBoxData({x, y}, Tile(has('U'), has('D'), has('L'), has('R'), c.type));
        }
    // These points must match the Start and End entries in the table above; changing one means
    // changing the other.
    PadData.SetStart({3, 4});
    PadData.SetEnd({1, 0});
}

void ToyBoxGamePad::Shuffle() {
    // A hundred attempts, not a hundred swaps: skipped pairs count as well, and a point drawn
    // twice changes nothing.
    for (int i = 0; i < 100; ++i) {
        const int x1 = Engine::Random::Range(0, PadData.Width());
        const int y1 = Engine::Random::Range(0, PadData.Height());
        const int x2 = Engine::Random::Range(0, PadData.Width());
        const int y2 = Engine::Random::Range(0, PadData.Height());
        const BoxData* a = PadData.GetBox({x1, y1});
        const BoxData* b = PadData.GetBox({x2, y2});
        auto fixed = [](const BoxData* t) { return t && (t->IsStartBox() || t->IsEndBox()); };
        // Start and end tiles must keep their places, because Swap would not move the recorded
        // points along with them.
        if (fixed(a) || fixed(b)) continue;
        PadData.Swap({x1, y1}, {x2, y2});
    }
}

void ToyBoxGamePad::SetupTestEmptyBox(Vector2Int p, const Box& empty) {
    PadData.SetBoxData(p, empty);
}

void ToyBoxGamePad::CreateTestPad() {
    PadData.Create(8, 8);
    IsGameOver = false;
    PadData.SetStart({5, 7});
    PadData.SetBoxData({5, 7}, Tile(true, false, false, false, BoxType::Start));
    PadData.SetEnd({2, 0});
    PadData.SetBoxData({2, 0}, Tile(false, false, true, false, BoxType::End));
    // One tile object is shared by all three places, so a change made through one of them would
    // show in the others.
    auto empty = std::make_shared<BoxData>();
    for (Vector2Int p : {Vector2Int{1, 0}, Vector2Int{3, 3}, Vector2Int{3, 5}}) SetupTestEmptyBox(p, empty);
    const std::vector<BoxData> shapes = m_setting ? m_setting->TileShapes() : std::vector<BoxData>{};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            // The start, the end and the three empty places were set beforehand and are kept; the
            // rest get a random shape, or become empty when the setting offers none.
            if (PadData.GetBox({x, y})) continue;
            if (shapes.empty()) {
                PadData.SetEmpty({x, y});
                continue;
            }
            // A fresh copy for each place, so tiles of the same shape remain independent.
            PadData.SetBoxData({x, y}, std::make_shared<BoxData>(Basalt::RandomHelper::Pick(shapes)));
        }
}

void ToyBoxGamePad::MoveTest() {
    auto report = [this] {
        for (Vector2Int p : {Vector2Int{0, 0}, Vector2Int{1, 0}, Vector2Int{0, 1}})
            Engine::Debug::Log(p.ToString() + " movable:" + (IsMovable(p) ? "True" : "False") +
                               " empty neighbours:" + std::to_string(MovableBoxs(p).size()));
    };
    report();
    // On the test pad {1, 0} is empty, so the tile at {0, 0} goes there if it is movable; the
    // reports before and after show the difference.
    MoveTo({0, 0}, {1, 0});
    report();
}

}  // namespace Tarn::Puzzles::ToyBox
