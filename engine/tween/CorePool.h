#pragma once
// Storage for tween cores (with their shared-pointer control blocks): blocks of 64 KiB carved
// in order, freed slots reused by size, so cores made together lie together and one frame walks
// them nearly in address order. One thread, like the rest of the tween piece; the pool lives as
// long as the process, like the tween manager.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Engine::detail {

class CorePool {
public:
    static void* Allocate(size_t bytes);
    static void Free(void* p, size_t bytes) noexcept;
};

template <class T>
struct CorePoolAllocator {
    using value_type = T;
    CorePoolAllocator() = default;
    template <class U>
    CorePoolAllocator(const CorePoolAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(CorePool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { CorePool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const CorePoolAllocator<U>&) const noexcept {
        return true;
    }
};

// std::make_shared for cores, from the pool.
template <class T, class... Args>
std::shared_ptr<T> MakeCore(Args&&... args) {
    return std::allocate_shared<T>(CorePoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Engine::detail
