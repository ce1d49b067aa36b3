#pragma once
// Temporary lists for per-frame work (hit lists, component lookups) without an allocation each
// time: Get hands out an empty list that goes back to the pool, cleared but with its capacity,
// when its handle is dropped or reset.
//
//   auto hits = Engine::ListPool<Collider2D*>::Get();
//   go->GetComponents(*hits);
//   ...                         // back to the pool at the end of the scope
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/loop/WorldReset.h"

namespace Engine {

template <class T>
class ListPool {
    struct Return {
        void operator()(std::vector<T>* list) const { ListPool::Put(list); }
    };

public:
    using Handle = std::unique_ptr<std::vector<T>, Return>;
    // Lists kept for reuse at most; more are freed.
    static constexpr size_t kMaxKept = 64;

    static Handle Get() {
        auto& free = Free();
        if (free.empty()) return Handle(new std::vector<T>());
        std::vector<T>* list = free.back().release();
        free.pop_back();
        return Handle(list);
    }
    // Lists waiting to be reused.
    static size_t CountFree() { return Free().size(); }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Free() {
        static std::vector<std::unique_ptr<std::vector<T>>> free;
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { free.clear(); });
        return free;
    }
    static void Put(std::vector<T>* list) {
        std::unique_ptr<std::vector<T>> owned(list);
        auto& free = Free();
        if (free.size() >= kMaxKept) return;
        owned->clear();
        free.push_back(std::move(owned));
    }
};

}  // namespace Engine
