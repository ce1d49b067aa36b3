#pragma once
// The element with the least key in one pass, without sorting; of equal least keys the earliest.
// A comparer returns <0, 0 or >0 like a three-way compare of its two keys.
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace SmartEnumerableExtension {

namespace detail {
struct DefaultComparer {
    template <class K>
    int operator()(const K& a, const K& b) const {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};
}  // namespace detail

template <std::ranges::input_range R, class KeySelector, class Comparer>
std::ranges::range_value_t<R> FirstOrderElementOrDefault(R&& source, KeySelector keySelector,
                                                         Comparer comparer) {
    using T = std::ranges::range_value_t<R>;
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        // Indexed pass; the count is read again before every step.
        if (std::ranges::size(source) == 0) return T{};
        T best = std::ranges::begin(source)[0];
        auto bestKey = std::invoke(keySelector, best);
        for (std::size_t i = 1; i < std::ranges::size(source); ++i) {
            T e = std::ranges::begin(source)[static_cast<std::ptrdiff_t>(i)];
            auto k = std::invoke(keySelector, e);
            if (std::invoke(comparer, bestKey, k) > 0) {
                best = std::move(e);
                bestKey = std::move(k);
            }
        }
        return best;
    } else {
        auto it = std::ranges::begin(source);
        auto end = std::ranges::end(source);
        if (it == end) return T{};
        T best = *it;
        auto bestKey = std::invoke(keySelector, best);
        for (++it; it != end; ++it) {
            T e = *it;
            auto k = std::invoke(keySelector, e);
            if (std::invoke(comparer, bestKey, k) > 0) {
                best = std::move(e);
                bestKey = std::move(k);
            }
        }
        return best;
    }
}

template <std::ranges::input_range R, class KeySelector>
std::ranges::range_value_t<R> FirstOrderElementOrDefault(R&& source, KeySelector keySelector) {
    return FirstOrderElementOrDefault(std::forward<R>(source), std::move(keySelector),
                                      detail::DefaultComparer{});
}

}  // namespace SmartEnumerableExtension
