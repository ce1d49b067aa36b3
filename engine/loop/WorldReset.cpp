#include "engine/loop/WorldReset.h"

#include <vector>

namespace Engine::WorldReset {

namespace {
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>();  // registered from static storage
    return *resets;
}
}  // namespace

bool Register(std::function<void()> reset) {
    if (reset) Resets().push_back(std::move(reset));
    return true;
}

void RunAll() {
    auto& resets = Resets();
    // A reset may make state that registers a reset of its own: by index, the list may grow.
    for (size_t i = 0; i < resets.size(); ++i) {
        auto reset = resets[i];
        reset();
    }
}

}  // namespace Engine::WorldReset
