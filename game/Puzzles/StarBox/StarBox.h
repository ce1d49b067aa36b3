#pragma once
// The star box's rules: a board of rows of nodes, sticks, and gravity that the box's quarter
// turns swing round. A tick lets every loose piece fall cell by cell and then looks for a full
// line through the cells the falls reached. Row 0 is the pattern's first row (the top while the
// box stands upright); gravity (0, 1) points toward larger rows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Puzzles/StarBox/Node.h"
#include "game/Puzzles/StarBox/Stick.h"
#include "game/Puzzles/StarBox/TickResult.h"
#include "game/Puzzles/StarBox/Vector2Int.h"

namespace Tarn::Puzzles::StarBox {

using Sticks = std::vector<std::shared_ptr<Stick>>;

class StarBox {
public:
    StarBox(int col, int row);

    // Null, with an error logged, when the rows make no board: none at all, an empty first row,
    // or a row shorter than the first (longer rows are cut to the first's length).
    static std::shared_ptr<StarBox> Create(const std::vector<std::vector<int>>& rows, Sticks sticks);
    // The pattern text (a JSON array of integer rows) and an optional stick list; null, logged,
    // when either is not what it should be.
    static std::shared_ptr<StarBox> CreateWithJson(std::string_view boxJson,
                                                   std::string_view sticksJson = {});
    // The integer rows of a pattern text; nothing (logged) when it is not an array of rows of
    // 32-bit integers. Row lengths are checked by Create.
    static bool ParsePattern(std::string_view boxJson, std::vector<std::vector<int>>& rows);

    int row() const { return static_cast<int>(m_data.size()); }
    int col() const { return m_data.empty() ? 0 : static_cast<int>(m_data[0].size()); }
    std::vector<std::vector<Node>>& data() { return m_data; }
    const std::vector<std::vector<Node>>& data() const { return m_data; }
    const Sticks& sticks() const { return m_sticks; }
    void SetSticks(Sticks sticks) { m_sticks = std::move(sticks); }
    Vector2Int gravity() const { return m_gravity; }

    void RotateClockwise();
    void RotateCounterClockwise();
    TickResult Tick();
    void TriggerAuto(int index);

    bool CanMove(Vector2Int from, Vector2Int to) const;
    void Move(Vector2Int from, Vector2Int to);
    bool TickGravity();
    NodeType CheckWinning() const;
    bool IsWinning(int x, int y, NodeType type) const;
    static int GetTeamNumber(NodeType type);

    // The board's types as pattern text, one row per line.
    std::string ToString() const;

private:
    void RotateGravity(float degrees);
    bool Inside(Vector2Int p) const { return p.x >= 0 && p.x < col() && p.y >= 0 && p.y < row(); }
    NodeType TypeAt(int x, int y) const { return m_data[y][x].type; }

    std::vector<std::vector<Node>> m_data;
    Sticks m_sticks;
    Vector2Int m_gravity{0, 1};
    std::vector<Vector2Int> m_moveFromPositions;
    std::vector<Vector2Int> m_moveToPositions;
};

}  // namespace Tarn::Puzzles::StarBox
