#pragma once
// Wrap-around steps, batch removal, add-if-absent and remove-if-present on lists, and cutting a
// list into chunks lazily. Element identity is the element type's ==.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/Extensions/QueryExtension.h"

namespace ContainerExtension {

namespace detail {
template <class L, class T>
std::ptrdiff_t IndexOf(const L& list, const T& item) {
    auto it = std::find(std::begin(list), std::end(list), item);
    return it == std::end(list) ? -1 : std::distance(std::begin(list), it);
}
}  // namespace detail

// The element after `now` (the first one when `now` is last or absent).
template <IndexableList L, class T>
QueryExtension::detail::Element<L> CircularNext(const L& list, const T& now) {
    const std::ptrdiff_t i = detail::IndexOf(list, now);
    if (i + 1 < static_cast<std::ptrdiff_t>(std::size(list))) return list[static_cast<std::size_t>(i + 1)];
    return QueryExtension::First(list);
}

// The element before `now` (the last one when `now` is first or absent).
template <IndexableList L, class T>
QueryExtension::detail::Element<L> CircularPrev(const L& list, const T& now) {
    const std::ptrdiff_t i = detail::IndexOf(list, now);
    if (i - 1 < 0) return QueryExtension::Last(list);
    return list[static_cast<std::size_t>(i - 1)];
}

// Each entry of `removeList` removes at most one occurrence from `list`. The two must be
// different lists (InvalidOperationException otherwise, as for a list changed while walked).
template <class L, class R>
void Remove(L& list, const R& removeList) {
    if (static_cast<const void*>(&list) == static_cast<const void*>(&removeList))
        throw Engine::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
    for (const auto& e : removeList) {
        auto it = std::find(list.begin(), list.end(), e);
        if (it != list.end()) list.erase(it);
    }
}

template <class L, class T>
bool TryAdd(L& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <class L, class T>
bool TryRemove(L& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Chunks of `size` elements (the last one holds the rest), each copied when its step comes. The
// list's count is read at every step, so a list that grows meanwhile is chunked by its new
// count. The list must outlive the sequence. A size below 1 on a non-empty list throws
// ArgumentOutOfRangeException at the first step: such a size could never advance.
template <class L>
class SplitSequence {
public:
    using Chunk = std::vector<typename L::value_type>;

    class iterator {
    public:
        using value_type = Chunk;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        const Chunk& operator*() const { return m_chunk; }
        const Chunk* operator->() const { return &m_chunk; }
        iterator& operator++() {
            m_position += static_cast<std::size_t>(m_size);
            Step();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_done; }

    private:
        friend class SplitSequence;
        iterator(const L* list, int size) : m_list(list), m_size(size) { Step(); }
        void Step() {
            const std::size_t count = std::size(*m_list);
            if (m_position >= count) {
                m_done = true;
                m_chunk.clear();
                return;
            }
            if (m_size < 1)
                throw Engine::ArgumentOutOfRangeException(
                    "Split needs a chunk size of at least 1 (Parameter 'size')");
            const std::size_t k = std::min(static_cast<std::size_t>(m_size), count - m_position);
            auto first = std::begin(*m_list) + static_cast<std::ptrdiff_t>(m_position);
            m_chunk.assign(first, first + static_cast<std::ptrdiff_t>(k));
            m_done = false;
        }

        const L* m_list = nullptr;
        int m_size = 0;
        std::size_t m_position = 0;
        bool m_done = true;
        Chunk m_chunk;
    };

    SplitSequence(const L& list, int size) : m_list(&list), m_size(size) {}
    iterator begin() const { return iterator(m_list, m_size); }
    std::default_sentinel_t end() const { return {}; }

private:
    const L* m_list;
    int m_size;
};

template <class L>
SplitSequence<L> Split(const L& list, int size) {
    return SplitSequence<L>(list, size);
}

}  // namespace ContainerExtension
