#include "game/Utilities/RandomHelper.h"

#include <random>

namespace Tarn::Utilities::RandomHelper::detail {

int NextBelow(int n) {
    static std::mt19937 globalRng;  // the standard default seed
    return std::uniform_int_distribution<int>(0, n - 1)(globalRng);
}

}  // namespace Tarn::Utilities::RandomHelper::detail
