#include "engine/core/ComponentPool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TARN_POOL_COMPONENTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARN_POOL_COMPONENTS 0
#endif
#endif
#ifndef TARN_POOL_COMPONENTS
#define TARN_POOL_COMPONENTS 1
#endif

namespace Engine {
namespace {

constexpr std::size_t kGrain = 16;      // slot sizes are multiples of this (and aligned to it)
constexpr std::size_t kLargest = 1024;  // bigger components go to the heap directly
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* next = nullptr;  // bump pointer into the newest block
    char* end = nullptr;
};

struct Pools {
    SizeClass classes[kClasses];
};

Pools& GetPools() {
    // Never destroyed: components may be freed during static destruction.
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* ComponentPool::Allocate(std::size_t size) {
    if (!TARN_POOL_COMPONENTS || size == 0 || size > kLargest) return ::operator new(size);
    std::size_t slot = (ClassOf(size) + 1) * kGrain;
    SizeClass& c = GetPools().classes[ClassOf(size)];
    if (FreeSlot* f = c.free) {
        c.free = f->next;
        return f;
    }
    if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
        std::size_t bytes = kBlockBytes - kBlockBytes % slot;
        c.next = static_cast<char*>(::operator new(bytes));  // kept for the process
        c.end = c.next + bytes;
    }
    void* p = c.next;
    c.next += slot;
    return p;
}

void ComponentPool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!TARN_POOL_COMPONENTS || size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    auto* f = static_cast<FreeSlot*>(p);
    SizeClass& c = GetPools().classes[ClassOf(size)];
    f->next = c.free;
    c.free = f;
}

}  // namespace Engine
