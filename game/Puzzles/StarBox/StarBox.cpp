/*
 * Keeps the board and settles it after gravity or a stick has changed. Rotations and stick moves
 * only change state; nothing falls until Tick, which repeats TickGravity until a pass moves
 * nothing and then has CheckWinning test the cells that Move recorded. The two move lists are
 * cleared at the start of each Tick and carry the falls to the caller in the order they happened.
 */
#include "game/Puzzles/StarBox/StarBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/JsonUtility.h"

namespace Tarn::Puzzles::StarBox {

StarBox::StarBox(int col, int row)
    : m_data(static_cast<size_t>(std::max(row, 0)),
             std::vector<Node>(static_cast<size_t>(std::max(col, 0)), Node::Empty())) {
    // Room for one move per cell, 9 on a 3 by 3 board. This is only a starting capacity, as one
    // piece can record several moves in a tick.
    m_moveFromPositions.reserve(static_cast<size_t>(std::max(row, 0) * std::max(col, 0)));
    m_moveToPositions.reserve(m_moveFromPositions.capacity());
}

std::shared_ptr<StarBox> StarBox::Create(const std::vector<std::vector<int>>& rows, Sticks sticks) {
    if (rows.empty() || rows[0].empty()) {
        Engine::Debug::LogError("[StarBox] the pattern has no cells");
        return nullptr;
    }
    const size_t cols = rows[0].size();
    // Row 0 sets the width, so the check starts at row 1. [[1,2],[3,4,5]] makes a 2 by 2 board
    // without the 5; a shorter row would be read past its end below.
    for (size_t y = 1; y < rows.size(); ++y) {
        if (rows[y].size() < cols) {
            Engine::Debug::LogError("[StarBox] pattern row " + std::to_string(y) + " is shorter than row 0");
            return nullptr;
        }
    }
    auto box = std::make_shared<StarBox>(static_cast<int>(cols), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < cols; ++x) box->m_data[y][x] = Node::FromNumber(rows[y][x]);
    box->m_sticks = std::move(sticks);
    return box;
}

bool StarBox::ParsePattern(std::string_view boxJson, std::vector<std::vector<int>>& rows) {
    nlohmann::json json = nlohmann::json::parse(boxJson, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Engine::Debug::LogError("[StarBox] the pattern is not a JSON array of rows");
        return false;
    }
    // Filled apart from the output, so a failure midway leaves the caller's rows as they were.
    std::vector<std::vector<int>> parsed;
    parsed.reserve(json.size());
    for (const auto& line : json) {
        if (!line.is_array()) {
            Engine::Debug::LogError("[StarBox] a pattern row is not an array");
            return false;
        }
        std::vector<int> cells;
        cells.reserve(line.size());
        for (const auto& cell : line) {
            if (!cell.is_number_integer()) {
                Engine::Debug::LogError("[StarBox] a pattern cell is not an integer");
                return false;
            }
            // Out-of-range numbers are refused rather than wrapped into some other type.
            if (cell.is_number_unsigned()
                    ? cell.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                    : (cell.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                       cell.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
                Engine::Debug::LogError("[StarBox] a pattern cell is out of range");
                return false;
            }
            cells.push_back(static_cast<int>(cell.get<int64_t>()));
        }
        parsed.push_back(std::move(cells));
    }
    rows = std::move(parsed);
    return true;
}

std::shared_ptr<StarBox> StarBox::CreateWithJson(std::string_view boxJson, std::string_view sticksJson) {
    std::vector<std::vector<int>> rows;
    if (!ParsePattern(boxJson, rows)) return nullptr;
    Sticks sticks;
    // Empty text and null both mean no sticks; null with spaces round it passes this test, is
    // parsed, and ends the same way.
    if (!sticksJson.empty() && sticksJson != "null") {
        nlohmann::json json = nlohmann::json::parse(sticksJson, nullptr, false);
        if (json.is_discarded() || !(json.is_array() || json.is_null())) {
            Engine::Debug::LogError("[StarBox] the stick list is not a JSON array");
            return nullptr;
        }
        if (json.is_array()) {
            for (const auto& item : json) {
                auto stick = std::make_shared<Stick>();
                if (!item.is_object() || !Engine::JsonUtility::FromJsonOverwrite(item.dump(), *stick)) {
                    Engine::Debug::LogError("[StarBox] a stick is not an object");
                    return nullptr;
                }
                sticks.push_back(std::move(stick));
            }
        }
    }
    return Create(rows, std::move(sticks));
}

// A quarter turn in floats can leave a value such as -0.9999999, which a plain cast would cut to
// 0, so both parts are rounded first.
void StarBox::RotateGravity(float degrees) {
    Engine::Vector3 turned =
        Engine::Quaternion::Euler(0, 0, degrees) *
        Engine::Vector3{static_cast<float>(m_gravity.x), static_cast<float>(m_gravity.y), 0};
    // Halves go to the even neighbour, as the engine's own rounding does.
    m_gravity = {static_cast<int>(std::nearbyint(turned.x)), static_cast<int>(std::nearbyint(turned.y))};
}

// Rows count downward, so a clockwise turn brings the last column to the bottom: (0, 1) becomes
// (1, 0), and the next turn gives (0, -1), toward row 0.
void StarBox::RotateClockwise() {
    RotateGravity(-90);
}

void StarBox::RotateCounterClockwise() {
    RotateGravity(90);
}

void StarBox::TriggerAuto(int index) {
    if (index < 0 || index >= static_cast<int>(m_sticks.size()) || !m_sticks[index]) return;
    m_sticks[index]->Auto();
}

// Bounds come first because the cell reads are unchecked. Distance is not tested: TickGravity asks
// only about the next cell along gravity.
bool StarBox::CanMove(Vector2Int from, Vector2Int to) const {
    if (!Inside(from) || !Inside(to)) return false;
    if (!m_data[to.y][to.x].isEmpty() || !m_data[from.y][from.x].isFallObj()) return false;
    const Engine::Vector2 a{static_cast<float>(from.x), static_cast<float>(from.y)};
    const Engine::Vector2 b{static_cast<float>(to.x), static_cast<float>(to.y)};
    for (const auto& stick : m_sticks)
        if (stick && stick->Block(a, b)) return false;
    return true;
}

// Checks nothing itself, so TickGravity asks CanMove first. The lists grow together: entry i of
// one belongs to entry i of the other.
void StarBox::Move(Vector2Int from, Vector2Int to) {
    m_data[to.y][to.x] = m_data[from.y][from.x];
    m_data[from.y][from.x] = Node::Empty();
    m_moveFromPositions.push_back(from);
    m_moveToPositions.push_back(to);
}

// One pass, moving pieces in place, so a piece that falls with the scan is met again: with gravity
// (0, 1) and two empty cells below it, a piece in row 0 goes to row 1 and then to row 2 in the
// same pass. Against the scan it advances one cell per pass.
bool StarBox::TickGravity() {
    bool moved = false;
    for (int y = 0; y < row(); ++y) {
        for (int x = 0; x < col(); ++x) {
            if (!m_data[y][x].isFallObj()) continue;
            Vector2Int to{x + m_gravity.x, y + m_gravity.y};
            if (Inside(to) && CanMove({x, y}, to)) {
                Move({x, y}, to);
                moved = true;
            }
        }
    }
    return moved;
}

TickResult StarBox::Tick() {
    m_moveFromPositions.clear();
    m_moveToPositions.clear();
    // Ends because each move brings a piece one cell nearer the edge gravity points to. One pass
    // is not enough: with two loose pieces above a gap, the lower drops in the first pass and the
    // upper, already scanned, in the second.
    while (TickGravity()) {
    }
    TickResult result;
    result.winningNodeType = CheckWinning();
    result.moveFromPos.assign(m_moveFromPositions.begin(), m_moveFromPositions.end());
    result.moveTowordPos.assign(m_moveToPositions.begin(), m_moveToPositions.end());
    return result;
}

// Only cells reached in this tick are tested, so with nothing moved the answer is Unknown even if
// a line already stands. Cells a piece merely passed through are listed too and may be empty by
// now. If several lines are found, the earliest recorded move decides.
NodeType StarBox::CheckWinning() const {
    std::vector<int> winners;
    for (Vector2Int p : m_moveToPositions) {
        NodeType type = TypeAt(p.x, p.y);
        if (IsWinning(p.x, p.y, type)) winners.push_back(GetTeamNumber(type));
    }
    return winners.empty() ? NodeType::Unknown : static_cast<NodeType>(winners.front());
}

// Obstacle and Enemy count as one team, so a line that mixes them is reported as Enemy.
int StarBox::GetTeamNumber(NodeType type) {
    return type == NodeType::Obstacle ? static_cast<int>(NodeType::Enemy) : static_cast<int>(type);
}

bool StarBox::IsWinning(int x, int y, NodeType type) const {
    const int n = std::min(row(), col());
    const int team = GetTeamNumber(type);
    // A line of empty cells is no line: a falling piece leaves its cell empty, and that must
    // never hide the line it completed elsewhere.
    if (team == static_cast<int>(NodeType::Empty) || n <= 0) return false;
    if (x < 0 || y < 0 || x >= col() || y >= row()) return false;
    auto teamAt = [&](int cx, int cy) { return GetTeamNumber(TypeAt(cx, cy)) == team; };
    auto line = [&](auto cell) {
        for (int k = 0; k < n; ++k) {
            auto [cx, cy] = cell(k);
            if (!teamAt(cx, cy)) return false;
        }
        return true;
    };
    if (line([&](int k) { return std::pair{k, y}; })) return true;
    if (line([&](int k) { return std::pair{x, k}; })) return true;
    // A diagonal counts only if the cell lies on it. On a 3 by 3 board (1, 1) is on both, while
    // (2, 0) is only on the second, as 2 + 0 = 3 - 1.
    if (x == y && line([](int k) { return std::pair{k, k}; })) return true;
    if (x + y == n - 1 && line([&](int k) { return std::pair{n - 1 - k, k}; })) return true;
    return false;
}

std::string StarBox::ToString() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& line : m_data) {
        nlohmann::json cells = nlohmann::json::array();
        for (const Node& node : line) cells.push_back(node.ToNumber());
        rows.push_back(std::move(cells));
    }
    std::string text = rows.dump();
    std::string out;
    out.reserve(text.size() + static_cast<size_t>(row()));
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Cells are numbers, so a comma before a bracket occurs only between rows: [[1,2],[3,4]]
        // breaks once. The break is JSON white space, so the text still parses.
        if (text[i] == ',' && i + 1 < text.size() && text[i + 1] == '[') out += '\n';
    }
    return out;
}

}  // namespace Tarn::Puzzles::StarBox
