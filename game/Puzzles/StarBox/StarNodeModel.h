#pragma once
// The node objects of the box, one per occupied cell, placed on the anchor of their cell; a
// tick's moves slide them to their new cells.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectGrid.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/StarBox/IModel.h"
#include "game/Puzzles/StarBox/TweenParam.h"
#include "game/Puzzles/StarBox/Vector2Int.h"

namespace Tarn::Puzzles::StarBox {

class StarNodeModel : public Engine::MonoBehaviour, public IModel {
public:
    TweenParam tweenParam;
    Engine::ObjectGrid<Engine::GameObject> pivotGrid;
    Engine::ObjectGrid<Engine::GameObject> nodesGrid;

    void Init() override;
    void Reset() override { Init(); }
    // The grid bookkeeping is done before the first wait, so a following command sees it.
    Engine::Task<void> DoNodesMove(std::vector<Vector2Int> movedFrom, std::vector<Vector2Int> movedTo);

    // The node object in cell (x, y) now; none for an empty cell or one outside the grid.
    Engine::GameObject* NodeAt(int x, int y) const;
    Engine::GameObject* PivotAt(int x, int y) const;

    static void Reflect(Engine::TypeBuilder<StarNodeModel>& t);

private:
    std::vector<std::vector<Engine::Ref<Engine::GameObject>>> m_runtimePivotGrid;
    std::vector<std::vector<Engine::Ref<Engine::GameObject>>> m_runtimeNodesGrid;
};

}  // namespace Tarn::Puzzles::StarBox
