#pragma once
// A pool of reusable objects (UI rows, effects): Get hands out the last one released, or makes
// a new one; Release hands it back, or destroys it when the pool already keeps maxSize. The
// callbacks run on create, get, release and destroy. With collectionCheck, releasing an object
// the pool already holds throws InvalidOperationException instead of handing it out twice.
//
//   Engine::ObjectPool<Row*> rows([&] { return MakeRow(); }, [](Row* r) { r->Show(); },
//                                 [](Row* r) { r->Hide(); });
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Engine {

template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> createFunc, std::function<void(T)> actionOnGet = nullptr,
               std::function<void(T)> actionOnRelease = nullptr,
               std::function<void(T)> actionOnDestroy = nullptr, bool collectionCheck = true,
               int defaultCapacity = 10, int maxSize = 10000)
        : m_create(std::move(createFunc)),
          m_onGet(std::move(actionOnGet)),
          m_onRelease(std::move(actionOnRelease)),
          m_onDestroy(std::move(actionOnDestroy)),
          m_collectionCheck(collectionCheck),
          m_maxSize(maxSize) {
        if (maxSize <= 0) throw ArgumentException("ObjectPool: the maximum size must be greater than 0.");
        m_free.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get() {
        T item;
        if (m_free.empty()) {
            item = m_create();
            ++m_countAll;
        } else {
            item = std::move(m_free.back());
            m_free.pop_back();
        }
        if (m_onGet) m_onGet(item);
        return item;
    }

    void Release(T item) {
        if (m_collectionCheck && std::find(m_free.begin(), m_free.end(), item) != m_free.end())
            throw InvalidOperationException(
                "Trying to release an object that has already been released to the pool.");
        if (m_onRelease) m_onRelease(item);
        if (static_cast<int>(m_free.size()) < m_maxSize) {
            m_free.push_back(std::move(item));
        } else {
            --m_countAll;
            if (m_onDestroy) m_onDestroy(item);
        }
    }

    // Destroys every object the pool keeps (those handed out are no longer counted).
    void Clear() {
        if (m_onDestroy)
            for (T& item : m_free) m_onDestroy(item);
        m_free.clear();
        m_countAll = 0;
    }

    int CountAll() const { return m_countAll; }
    int CountInactive() const { return static_cast<int>(m_free.size()); }
    int CountActive() const { return m_countAll - CountInactive(); }

private:
    std::function<T()> m_create;
    std::function<void(T)> m_onGet, m_onRelease, m_onDestroy;
    bool m_collectionCheck;
    int m_maxSize;
    std::vector<T> m_free;
    int m_countAll = 0;
};

}  // namespace Engine
