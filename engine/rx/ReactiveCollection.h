/*
 * Wraps a vector so that changes to its contents pass through Insert or RemoveAt. Both check the
 * index, change the vector, publish the add or remove event, then publish the count, so observers
 * already see the changed list.
 */
#pragma once
// A list that publishes every add and remove with the index and the element.
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/Subject.h"

namespace Engine::Rx {

template <class T>
struct CollectionAddEvent {
    int Index = 0;
    T Value{};
};

template <class T>
struct CollectionRemoveEvent {
    int Index = 0;
    T Value{};
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    virtual ~ReactiveCollection() = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    const T& operator[](int index) const {
        Check(index, Count());
        return m_items[static_cast<size_t>(index)];
    }
    // Refers to the live list: an Add or RemoveAt during iteration can invalidate iterators.
    const std::vector<T>& Items() const { return m_items; }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        // The limit is one past the count so that index == Count() appends; with 3 items, 0 to 3
        // are accepted.
        Check(index, Count() + 1);
        // Copied here because the original is moved into the event below.
        m_items.insert(m_items.begin() + index, item);
        m_add.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        m_count.OnNext(Count());
    }
    void RemoveAt(int index) {
        Check(index, Count());
        // Taken out before the erase destroys its slot. Removing index 1 from [a, b, c] publishes
        // {1, b}, then count 2.
        T item = std::move(m_items[static_cast<size_t>(index)]);
        m_items.erase(m_items.begin() + index);
        m_remove.OnNext(CollectionRemoveEvent<T>{index, std::move(item)});
        m_count.OnNext(Count());
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return m_add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return m_remove.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return m_count.AsObservable(); }

private:
    // The limit is exclusive. Throwing before any change leaves the list intact and publishes
    // nothing.
    static void Check(int index, int limit) {
        if (index < 0 || index >= limit)
            throw ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of "
                "the collection. index:" +
                std::to_string(index));
    }
    std::vector<T> m_items;
    Subject<CollectionAddEvent<T>> m_add;
    Subject<CollectionRemoveEvent<T>> m_remove;
    Subject<int> m_count;
};

}  // namespace Engine::Rx
