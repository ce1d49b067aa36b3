#pragma once
// The pipe pad of the toy box: a grid of tiles, each with pipe openings toward some of its four
// neighbours. Pipe tiles slide into empty cells; the pad is solved once a chain of matching
// openings joins the start tile to the end tile.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/ToyBox/Vector2Int.h"

namespace Tarn::Puzzles::ToyBox {

class ToyBoxSetting;

class ToyBoxGamePad {
public:
    enum class BoxType { Empty = 0, Start = 1, End = 2, Normal = 3, Lock = 4 };

    struct BoxData {
        bool Up = false;  // toward grid -y
        bool Down = false;
        bool Left = false;
        bool Right = false;
        BoxType Type = BoxType::Empty;

        bool IsStartBox() const { return Type == BoxType::Start; }
        bool IsEndBox() const { return Type == BoxType::End; }
        bool IsEmptyBox() const { return Type == BoxType::Empty; }
        bool IsLockBox() const { return Type == BoxType::Lock; }
        bool Equals(const BoxData& other) const {
            return Up == other.Up && Down == other.Down && Left == other.Left && Right == other.Right &&
                   Type == other.Type;
        }
        friend bool operator==(const BoxData& a, const BoxData& b) { return a.Equals(b); }
        int GetHashCode() const;
        void Print() const;

        static void Reflect(Engine::TypeBuilder<BoxData>& t);
    };
    using Box = std::shared_ptr<BoxData>;

    class GamePadData {
    public:
        // A map of width x height empty references, indexed [x, y].
        void Create(int width, int height);
        // The size of the map's second dimension (y) and of its first (x).
        int Width() const { return m_dim1; }
        int Height() const { return m_dim0; }
        // Null outside the map.
        BoxData* GetBox(Vector2Int p) const;
        Box GetBoxRef(Vector2Int p) const;
        // False (nothing stored) outside the map.
        bool SetBoxData(Vector2Int p, Box tile);
        void SetStart(Vector2Int p) { StartBox = p; }
        void SetEnd(Vector2Int p) { EndBox = p; }
        void SetEmpty(Vector2Int p) { SetBoxData(p, std::make_shared<BoxData>()); }
        // Exchanges two references; false when either cell lies outside the map.
        bool Swap(Vector2Int a, Vector2Int b);

        // Whether the end tile is reached from p through matching openings. `from` is the step
        // that led into p (0 right, 1 left, 2 up, 3 down, -1 none), which the first step does
        // not reverse; a depth beyond the map's cell count answers false. Every cell is entered
        // at most once, so the search is linear in the cells and allocates nothing.
        bool FindRoute(Vector2Int p, int from, int depth) const;
        bool HasRouteToEnd() const { return FindRoute(StartBox, -1, 0); }

        Vector2Int StartBox;
        Vector2Int EndBox;

    private:
        size_t Index(Vector2Int p) const {
            return static_cast<size_t>(p.x) * static_cast<size_t>(m_dim1) + static_cast<size_t>(p.y);
        }
        bool Inside(Vector2Int p) const { return p.x >= 0 && p.x < m_dim0 && p.y >= 0 && p.y < m_dim1; }

        int m_dim0 = 0;
        int m_dim1 = 0;
        std::vector<Box> m_map;
        // The search's own scratch, sized with the map.
        mutable std::vector<uint32_t> m_seen;
        mutable uint32_t m_stamp = 0;
        mutable std::vector<int> m_stack;
    };

    GamePadData PadData;
    bool IsGameOver = false;
    std::shared_ptr<ToyBoxSetting> m_setting;

    // A fresh 5 x 5 pad, not over.
    void Reset();
    void SetDatabase(std::shared_ptr<ToyBoxSetting> setting) { m_setting = std::move(setting); }
    // A tile exists there, it is a pipe (or of an unknown type) and the game is not over.
    bool IsMovable(Vector2Int p) const;
    void MoveTo(Vector2Int from, Vector2Int to);
    bool HasRouteToEnd() const { return PadData.HasRouteToEnd(); }
    // The empty neighbours of p: left, right, up, down.
    std::vector<Vector2Int> MovableBoxs(Vector2Int p) const;
    void Move(Vector2Int p);

    // The built-in layout: start (3, 4) open up, end (1, 0) open left.
    void CreatePreDefinePad();

    // ---- tools
    void Shuffle();
    void CreateTestPad();
    void SetupTestEmptyBox(Vector2Int p, const Box& empty);
    void MoveTest();
};

}  // namespace Tarn::Puzzles::ToyBox

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::ToyBox::ToyBoxGamePad::BoxType> {
    using enum Tarn::Puzzles::ToyBox::ToyBoxGamePad::BoxType;
    static constexpr EnumEntry<Tarn::Puzzles::ToyBox::ToyBoxGamePad::BoxType> entries[] = {
        {"Empty", Empty}, {"Start", Start}, {"End", End}, {"Normal", Normal}, {"Lock", Lock},
    };
};
}  // namespace Engine
