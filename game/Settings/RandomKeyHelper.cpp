/*
 * Resolves a message key through an installed lookup function, falling back to the key itself. The
 * function sits in one shared slot that the world reset callback empties, so it has to be
 * installed again afterwards.
 */
#include "game/Settings/RandomKeyHelper.h"

#include "engine/loop/WorldReset.h"
#include "engine/random/Random.h"

namespace Tarn::Settings::RandomKeyHelper {

namespace {
TextKeySource& Source() {
    static TextKeySource source;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { source = TextKeySource(); });
    return source;
}
}  // namespace

void SetTextKeySource(TextKeySource source) {
    Source() = std::move(source);
}

std::string GetRandomKey(std::string_view key) {
    std::vector<std::string> keys;
    if (Source()) keys = Source()(key);
    // Covers both an absent source and a source that found no match.
    if (keys.empty()) return std::string(key);
    // A single match is returned without drawing a random number.
    if (keys.size() == 1) return keys.front();
    return keys[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
}

}  // namespace Tarn::Settings::RandomKeyHelper
