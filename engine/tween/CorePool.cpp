/*
 * Serves small requests from a free list for their exact rounded size, or else from the front of
 * the current block, and passes large ones to operator new. Free puts small slots back on those
 * lists; blocks themselves are never returned. Nothing here locks.
 */
#include "engine/tween/CorePool.h"

#include <cstdlib>
#include <unordered_map>

namespace Engine::detail {

namespace {
constexpr size_t kBlockBytes = 64 * 1024;
constexpr size_t kAlign = alignof(std::max_align_t);

struct Pool {
    std::vector<void*> blocks;
    char* next = nullptr;
    size_t left = 0;
    std::unordered_map<size_t, std::vector<void*>> freeBySize;
};

Pool& ThePool() {
    static Pool* pool = new Pool();  // never destroyed: cores may outlive static destruction
    return *pool;
}

size_t Rounded(size_t bytes) {
    // Rounding up keeps next aligned after every carve: with an alignment of 16, 40 bytes become
    // 48.
    return (bytes + kAlign - 1) / kAlign * kAlign;
}
}  // namespace

void* CorePool::Allocate(size_t bytes) {
    bytes = Rounded(bytes);
    // Free repeats this test on the same rounded size, so a caller must pass the byte count it
    // allocated with, or the memory goes back to the wrong place.
    if (bytes > kBlockBytes / 4) return ::operator new(bytes);
    Pool& pool = ThePool();
    auto it = pool.freeBySize.find(bytes);
    if (it != pool.freeBySize.end() && !it->second.empty()) {
        void* p = it->second.back();
        it->second.pop_back();
        return p;
    }
    // What remains of the old block is left unused; it is smaller than this request, so under 16
    // KiB.
    if (pool.left < bytes) {
        pool.next = static_cast<char*>(::operator new(kBlockBytes));
        pool.blocks.push_back(pool.next);
        pool.left = kBlockBytes;
    }
    void* p = pool.next;
    pool.next += bytes;
    pool.left -= bytes;
    return p;
}

void CorePool::Free(void* p, size_t bytes) noexcept {
    if (!p) return;
    bytes = Rounded(bytes);
    if (bytes > kBlockBytes / 4) {
        ::operator delete(p);
        return;
    }
    try {
        ThePool().freeBySize[bytes].push_back(p);
    } catch (...) {
        // Out of memory for the free list: the slot is lost, nothing else.
    }
}

}  // namespace Engine::detail
