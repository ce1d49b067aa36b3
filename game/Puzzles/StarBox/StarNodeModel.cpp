/*
 * Keeps a runtime copy of the authored pivot and node grids and moves nodes between its cells.
 * Init fills the copy and puts each node on its pivot; DoNodesMove then changes the node grid and
 * starts the tweens. The authored grids are not written, which is what lets Reset simply run Init
 * again.
 */
#include "game/Puzzles/StarBox/StarNodeModel.h"

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StarNodeModel> kStarNodeModelComponent;

using Grid = std::vector<std::vector<Engine::Ref<Engine::GameObject>>>;

// Rows come first in storage, so y picks the line and x the entry. Out-of-range cells give null,
// which lets callers pass unchecked coordinates.
Engine::GameObject* At(const Grid& grid, int x, int y) {
    if (y < 0 || y >= static_cast<int>(grid.size())) return nullptr;
    const auto& line = grid[static_cast<size_t>(y)];
    if (x < 0 || x >= static_cast<int>(line.size())) return nullptr;
    return line[static_cast<size_t>(x)].get();
}
}  // namespace

void StarNodeModel::Init() {
    // The pivot grid sets the size of both runtime grids, so an index valid in one is valid in the
    // other.
    const int width = pivotGrid.width(), height = pivotGrid.height();
    m_runtimePivotGrid.assign(static_cast<size_t>(height),
                              std::vector<Engine::Ref<Engine::GameObject>>(width));
    m_runtimeNodesGrid.assign(static_cast<size_t>(height),
                              std::vector<Engine::Ref<Engine::GameObject>>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            m_runtimePivotGrid[y][x] = Engine::Ref<Engine::GameObject>(pivotGrid.Get(x, y));
            m_runtimeNodesGrid[y][x] = Engine::Ref<Engine::GameObject>(nodesGrid.Get(x, y));
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Engine::GameObject* node = m_runtimeNodesGrid[y][x].get();
            Engine::GameObject* pivot = m_runtimePivotGrid[y][x].get();
            if (node && pivot) node->transform()->SetPosition(pivot->transform()->position());
        }
    }
}

Engine::GameObject* StarNodeModel::NodeAt(int x, int y) const {
    return At(m_runtimeNodesGrid, x, y);
}

Engine::GameObject* StarNodeModel::PivotAt(int x, int y) const {
    return At(m_runtimePivotGrid, x, y);
}

Engine::Task<void> StarNodeModel::DoNodesMove(std::vector<Vector2Int> movedFrom,
                                              std::vector<Vector2Int> movedTo) {
    std::vector<Engine::Tween> tweens;
    // Pairs are applied in order against the updated grid. If A goes from (0,0) to (0,1) and B
    // from (0,1) to (0,2), B has to be listed first, or A would overwrite B's entry.
    for (size_t k = 0; k < movedFrom.size() && k < movedTo.size(); ++k) {
        const Vector2Int from = movedFrom[k], to = movedTo[k];
        Engine::GameObject* node = NodeAt(from.x, from.y);
        Engine::GameObject* pivot = PivotAt(to.x, to.y);
        if (!node || !pivot) continue;  // nothing shown there, or a cell the scene lacks
        // The goal is a local position, so the node keeps to its cell while a parent turns; node
        // and pivot need parents with the same local frame.
        tweens.push_back(Engine::PathTweens::DOLocalMove(
                             node->transform(), pivot->transform()->localPosition(), tweenParam.duration)
                             .SetEase(tweenParam.ease));
        // Direct indexing is in range because both lookups above returned an object. The old cell
        // is cleared last, so from and to must differ.
        m_runtimeNodesGrid[to.y][to.x] = Engine::Ref<Engine::GameObject>(node);
        m_runtimeNodesGrid[from.y][from.x] = {};
    }
    co_await Engine::AwaitAll(tweens);
}

void StarNodeModel::Reflect(Engine::TypeBuilder<StarNodeModel>& t) {
    t.Field("tweenParam", &StarNodeModel::tweenParam);
    t.Field("pivotGrid", &StarNodeModel::pivotGrid);
    t.Field("nodesGrid", &StarNodeModel::nodesGrid);
}

}  // namespace Tarn::Puzzles::StarBox
