#pragma once
// One cell of the board: its type and, in the development view only, the object showing it.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Puzzles/StarBox/NodeType.h"

namespace Tarn::Puzzles::StarBox {

struct ViewData {
    Engine::Ref<Engine::GameObject> instance;
};

struct Node {
    NodeType type = NodeType::Empty;
    std::shared_ptr<ViewData> metadata;

    bool isEmpty() const { return type == NodeType::Empty; }
    // Only the two teams' pieces fall; obstacles and unknown numbers stay put.
    bool isFallObj() const { return type == NodeType::Player || type == NodeType::Enemy; }

    static Node Create(NodeType type) { return {type, nullptr}; }
    static Node FromNumber(int n) { return {static_cast<NodeType>(n), nullptr}; }
    static Node Empty() { return {NodeType::Empty, nullptr}; }
    int ToNumber() const { return static_cast<int>(type); }
};

}  // namespace Tarn::Puzzles::StarBox
