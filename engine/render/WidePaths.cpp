/*
 * Answers whether AVX2 loops may run: the processor is asked once, on the first call, while the
 * switch is read afresh later.
 */
#include "engine/render/WidePaths.h"

#include <atomic>

namespace Engine::WidePaths {

namespace {
std::atomic<bool> g_enabled{true};
}  // namespace

bool Avx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_enabled.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void SetEnabled(bool on) {
    g_enabled.store(on, std::memory_order_relaxed);
}

}  // namespace Engine::WidePaths
