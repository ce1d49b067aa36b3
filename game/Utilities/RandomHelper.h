#pragma once
// The game's array shuffle (Fisher-Yates) on a private generator of its own, seeded the same
// way on every run.
#include <ranges>
#include <span>
#include <utility>

namespace Tarn::Utilities::RandomHelper {

namespace detail {
// Uniform in [0, n) from the private generator.
int NextBelow(int n);
}  // namespace detail

template <class T>
void Shuffle(std::span<T> array) {
    using std::swap;
    int n = static_cast<int>(array.size());
    while (n > 1) {
        int k = detail::NextBelow(n);
        --n;
        swap(array[static_cast<size_t>(n)], array[static_cast<size_t>(k)]);
    }
}

template <std::ranges::contiguous_range C>
void Shuffle(C& array) {
    Shuffle(std::span<std::ranges::range_value_t<C>>(array));
}

}  // namespace Tarn::Utilities::RandomHelper
