#pragma once
// The questions most often asked of the ends of an indexable list (anything with a size and an
// indexer). Each reads the count and at most one element; First and Last of an empty list throw
// the indexer's ArgumentOutOfRangeException.
#include <cstddef>
#include <iterator>
#include <ranges>

#include "engine/core/Exceptions.h"

template <class L>
concept IndexableList = requires(const L& l, std::size_t i) {
    std::size(l);
    l[i];
};

namespace QueryExtension {

namespace detail {
[[noreturn]] inline void IndexOutOfRange() {
    throw Engine::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
        "'index')");
}
template <class L>
using Element = std::remove_cvref_t<decltype(std::declval<const L&>()[std::size_t{}])>;
}  // namespace detail

template <IndexableList L>
bool Any(const L& list) {
    return std::size(list) > 0;
}

template <IndexableList L>
detail::Element<L> First(const L& list) {
    if (std::size(list) == 0) detail::IndexOutOfRange();
    return list[0];
}

template <IndexableList L>
detail::Element<L> FirstOrDefault(const L& list) {
    if (std::size(list) < 1) return {};
    return list[0];
}

template <IndexableList L>
detail::Element<L> Last(const L& list) {
    const std::size_t count = std::size(list);
    if (count == 0) detail::IndexOutOfRange();
    return list[count - 1];
}

template <IndexableList L>
detail::Element<L> LastOrDefault(const L& list) {
    if (std::size(list) < 1) return {};
    return list[std::size(list) - 1];
}

}  // namespace QueryExtension
