#pragma once
// Find, find-all, exists and index-of on read-only lists, and swapping two elements.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/Extensions/QueryExtension.h"

namespace ListExtensionMethods {

// The first element the predicate accepts, else the element type's default.
template <IndexableList L, class P>
QueryExtension::detail::Element<L> Find(const L& self, P match) {
    for (const auto& e : self)
        if (match(e)) return e;
    return {};
}

template <IndexableList L, class P>
std::vector<QueryExtension::detail::Element<L>> FindAll(const L& self, P match) {
    std::vector<QueryExtension::detail::Element<L>> found;
    for (const auto& e : self)
        if (match(e)) found.push_back(e);
    return found;
}

template <IndexableList L, class P>
bool Exists(const L& self, P match) {
    for (const auto& e : self)
        if (match(e)) return true;
    return false;
}

template <IndexableList L, class T>
int IndexOf(const L& self, const T& item) {
    for (std::size_t i = 0; i < std::size(self); ++i)
        if (self[i] == item) return static_cast<int>(i);
    return -1;
}

// Any index outside the list throws ArgumentOutOfRangeException; equal indices change nothing.
template <class L>
void Swap(L& list, int index1, int index2) {
    const auto count = static_cast<long long>(std::size(list));
    if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count)
        QueryExtension::detail::IndexOutOfRange();
    if (index1 == index2) return;
    using std::swap;
    swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
}

}  // namespace ListExtensionMethods
