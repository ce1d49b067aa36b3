#include "game/Utilities/RandomHelper.h"

#include <random>

#include "engine/loop/WorldReset.h"

namespace Tarn::Utilities::RandomHelper::detail {

int NextBelow(int n) {
    static std::mt19937 globalRng;  // the standard default seed
    // Each reset world draws the same sequence again.
    [[maybe_unused]] static const bool reset =
        Engine::WorldReset::Register([] { globalRng = std::mt19937(); });
    return std::uniform_int_distribution<int>(0, n - 1)(globalRng);
}

}  // namespace Tarn::Utilities::RandomHelper::detail
