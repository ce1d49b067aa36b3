#pragma once
// Matrix tools for board tooling (the game's own flow does not use them). Rows are as long as
// row 0; a cell a short row lacks reads as T's default, so nothing indexes outside a row.
#include <cstddef>
#include <vector>

namespace Tarn::Puzzles::StarBox::MartixHelper {

template <class T>
std::vector<std::vector<T>> ReverseRow(const std::vector<std::vector<T>>& matrix) {
    const size_t cols = matrix.empty() ? 0 : matrix[0].size();
    std::vector<std::vector<T>> out;
    out.reserve(matrix.size());
    for (size_t k = matrix.size(); k-- > 0;) {
        std::vector<T> line(cols, T{});
        for (size_t j = 0; j < cols && j < matrix[k].size(); ++j) line[j] = matrix[k][j];
        out.push_back(std::move(line));
    }
    return out;
}

template <class T>
std::vector<std::vector<T>> Transpose(const std::vector<std::vector<T>>& matrix) {
    const size_t rows = matrix.size();
    const size_t cols = rows == 0 ? 0 : matrix[0].size();
    std::vector<std::vector<T>> out(cols, std::vector<T>(rows, T{}));
    for (size_t j = 0; j < cols; ++j)
        for (size_t k = 0; k < rows; ++k)
            if (j < matrix[k].size()) out[j][k] = matrix[k][j];
    return out;
}

}  // namespace Tarn::Puzzles::StarBox::MartixHelper
