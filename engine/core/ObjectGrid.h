#pragma once
// A two-dimensional grid of scene references authored as rows of references
// ([[{"$object": "Pivots/A1"}, null], ...]) and read by cell (x the column, y the row). Its size
// is the first row's length by the number of rows; a cell outside the grid, or missing from a
// short row, reads as none.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ObjectCodecs.h"

namespace Engine {

template <class T>
struct ObjectGrid {
    std::vector<std::vector<Ref<T>>> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int height() const { return static_cast<int>(rows.size()); }
    T* Get(int x, int y) const {
        if (y < 0 || y >= height() || x < 0 || x >= width()) return nullptr;
        const auto& line = rows[static_cast<size_t>(y)];
        return x < static_cast<int>(line.size()) ? line[static_cast<size_t>(x)].get() : nullptr;
    }
};

template <class T>
struct FieldCodec<ObjectGrid<T>> {
    using Rows = std::vector<std::vector<Ref<T>>>;
    static constexpr FieldKind kind = FieldKind::Array;
    static std::string DisplayName() { return FieldCodec<Rows>::DisplayName(); }
    static void FromText(ObjectGrid<T>&, std::string_view) {
        detail::ThrowInvalidCastFromString(DisplayName());
    }
    static void ToJson(const ObjectGrid<T>& v, Json& out) { FieldCodec<Rows>::ToJson(v.rows, out); }
    static void FromJson(ObjectGrid<T>& v, const Json& in) { FieldCodec<Rows>::FromJson(v.rows, in); }
};

}  // namespace Engine
