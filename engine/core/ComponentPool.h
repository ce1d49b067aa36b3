#pragma once
// Memory for script components, by size: components of one size come from the same blocks, so
// those made one after another (a level's enemies, a scene's spinners) sit side by side and the
// frame loop walks them as one stretch of memory instead of a scatter over the heap. Freed slots
// are reused by the next component of that size. One thread, never returned to the system; under
// the address sanitizer every component gets its own allocation so misuse stays visible.
#include <cstddef>

namespace Engine {

class ComponentPool {
public:
    static void* Allocate(std::size_t size);
    // `size` is the one asked of Allocate.
    static void Free(void* p, std::size_t size) noexcept;
};

}  // namespace Engine
