/*
 * Draws numbers, index lists, letters and positions from the engine's one shared generator. Number
 * and the two Float functions make sure that it is seeded, and the other draws go through them.
 * The remembered seed is dropped on a world reset, so the next use seeds afresh. Because all draws
 * share one sequence, changing how many draws a function makes, or their order, changes what later
 * calls return for the same seed.
 */
#include "framework/Utilities/RandomHelper.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/app/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/loop/WorldReset.h"
#include "engine/random/Random.h"

namespace Basalt::RandomHelper {
namespace {

struct SeedState {
    int seed = 0;
    bool initialised = false;
};

// The reset handler is registered once, on the first call, and puts the state back to unseeded.
SeedState& Seed() {
    static SeedState state;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { state = SeedState(); });
    return state;
}

int FreshSeed() {
    // A hash of a fresh random 128-bit identifier.
    std::random_device device;
    uint64_t hi = (static_cast<uint64_t>(device()) << 32) | device();
    uint64_t lo = (static_cast<uint64_t>(device()) << 32) | device();
    uint64_t h = hi ^ (lo * 0x9E3779B97F4A7C15ull);
    // The upper half is folded into the lower before the cut to 32 bits, so that it affects the
    // seed too.
    return static_cast<int>(static_cast<uint32_t>(h ^ (h >> 32)));
}

void Apply(int value) {
    Seed().seed = value;
    Seed().initialised = true;
    Engine::Random::InitState(value);
}

void EnsureSeeded() {
    if (!Seed().initialised) Apply(FreshSeed());
}

// Truncation toward zero that stays defined for every float: NaN gives 0, values beyond the
// int range give its ends.
int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    // 2147483648 is exact as a float while INT_MAX is not, so the test is made against the power
    // of two. Casting a float outside the int range would be undefined.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// One weighted pick among `indexes`; the pick is removed from them.
int IndexFromWeightList(const std::vector<int>& weights, std::vector<int>& indexes) {
    if (indexes.empty()) return 0;
    int64_t total = 0;
    // Summed in 64 bits, since a few large int weights already pass the int range.
    for (int c : indexes) total += weights[static_cast<size_t>(c)];
    int64_t r;
    if (total <= INT_MAX) {
        r = Number(0, static_cast<int>(total));
    } else {
        // A sum past the int range: draw the point as a fraction of it instead.
        r = std::min<int64_t>(static_cast<int64_t>(static_cast<double>(Float()) * static_cast<double>(total)),
                              total - 1);
    }
    // Walks the running sum until it passes r. Weights 2, 3 and 5 give a total of 10; r = 4 is not
    // passed by 2 but is by 5, so the second entry is picked. If all remaining weights are 0, no
    // sum passes r and the first remaining entry is taken.
    size_t picked = 0;
    int64_t running = 0;
    for (size_t k = 0; k < indexes.size(); ++k) {
        running += weights[static_cast<size_t>(indexes[k])];
        if (running > r) {
            picked = k;
            break;
        }
    }
    int index = indexes[picked];
    indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(picked));
    return index;
}

}  // namespace

int RandomSeed() {
    EnsureSeeded();
    return Seed().seed;
}

void SetRandomSeed(int value) {
    EnsureSeeded();
    Apply(value);
}

void ResetSeedRandomly() {
    Apply(FreshSeed());
}

int Number(int num1, int num2) {
    EnsureSeeded();
    // Equal bounds return without a draw, so the shared sequence does not advance.
    if (num1 == num2) return num1;
    // Number(5, 2) draws from 2 to 4, just as Number(2, 5) does.
    return Engine::Random::Range(std::min(num1, num2), std::max(num1, num2));
}

int Next(int minimal, int maximal) {
    return Number(minimal, maximal);
}

int Number(int number) {
    return Number(0, number);
}

std::vector<int> List(int count) {
    std::vector<int> list;
    for (int i = 0; i < count; ++i) list.push_back(i);
    Shuffle(list);
    return list;
}

std::vector<int> List(int num1, int num2, int count) {
    std::vector<int> list;
    // Each draw is independent, so values can repeat, unlike in the overload above.
    for (int i = 0; i < count; ++i) list.push_back(Number(num1, num2));
    if (num2 < num1)
        std::sort(list.begin(), list.end(), std::greater<>());
    else
        std::sort(list.begin(), list.end());
    return list;
}

std::vector<int> IndexesFromWeightList(const std::vector<int>& weights, int count) {
    if (count < 0) throw Engine::ArgumentOutOfRangeException("count must not be negative");
    if (weights.size() < static_cast<size_t>(count))
        throw Engine::ArgumentOutOfRangeException("Index was out of range: fewer weights than count");
    std::vector<int> indexes;
    // Only the first `count` weights take part. All their indices end up in the result, so the
    // weights decide the order, with heavier entries tending to come earlier.
    for (int i = 0; i < count; ++i) indexes.push_back(i);
    std::vector<int> result;
    for (int i = 0; i < count; ++i) result.push_back(IndexFromWeightList(weights, indexes));
    return result;
}

std::string String(int size, bool lowerCase) {
    if (size < 0) throw Engine::ArgumentOutOfRangeException("size must not be negative");
    std::string s;
    s.reserve(static_cast<size_t>(size));
    const char first = lowerCase ? 'a' : 'A';
    // The upper bound is excluded, so the largest offset is 25, which gives 'Z' or 'z'.
    for (int i = 0; i < size; ++i) s.push_back(static_cast<char>(first + Number(0, 26)));
    return s;
}

int GaussianNumber(int lower, int upper) {
    // In 64 bits, so the sum of two large bounds cannot overflow.
    const int64_t mean = (static_cast<int64_t>(lower) + upper) / 2;
    // For 0 and 100 the mean is 50 and sigma is 50 / 3 = 16 in whole numbers. A half-width below 3
    // gives sigma 0, and the result is then always the mean.
    const int64_t sigma = (upper - mean) / 3;
    float u1 = Float();
    float u2 = Float();
    // ln(0) has no finite value; a zero draw is drawn again.
    while (u1 == 0.0f) u1 = Float();
    // The Box-Muller transform turns two uniform draws into one standard normal value; with the
    // bounds 0 and 100, z = 1 gives 66.
    const float z = std::sqrt(-2.0f * std::log(u1)) * std::cos(u2 * 6.2831855f);
    return TruncateToInt(z * static_cast<float>(sigma) + static_cast<float>(mean));
}

bool Bool() {
    return Float() > 0.5f;
}

float Float() {
    EnsureSeeded();
    return Engine::Random::value();
}

float Float(float minimal, float maximal) {
    EnsureSeeded();
    return Engine::Random::Range(minimal, maximal);
}

Engine::Vector3 Vector3(Engine::Vector3 range) {
    // Separate statements fix the order of the draws, so a given seed yields the same vector.
    const float x = Float(-range.x, range.x);
    const float y = Float(-range.y, range.y);
    const float z = Float(-range.z, range.z);
    return {x, y, z};
}

Engine::Vector3 Vector3(Engine::Vector3 min, Engine::Vector3 max) {
    const float x = Float(min.x, max.x);
    const float y = Float(min.y, max.y);
    const float z = Float(min.z, max.z);
    return {x, y, z};
}

Engine::Vector3 Vector3(float xRange, float yRange, float zRange) {
    return Vector3(Engine::Vector3(xRange, yRange, zRange));
}

Engine::Vector3 OutScreenPosition(float offsetW, float offsetH, float multiplier) {
    // The first draw chooses the pair of edges. On a 1920 by 1080 screen with offsets 80 and 20
    // and multiplier 0.5, w is 1000 and h is 550, so a point on the top or bottom edge has x
    // between -1000 and 1000 and y at 550 or -550.
    const float u = Float();
    const float w = (static_cast<float>(Engine::Screen::width()) + offsetW) * multiplier;
    const float h = (static_cast<float>(Engine::Screen::height()) + offsetH) * multiplier;
    float x, y;
    if (u > 0.5f) {
        x = Float(-w, w);
        y = Float() > 0.5f ? -h : h;
    } else {
        x = Float() > 0.5f ? -w : w;
        y = Float(-h, h);
    }
    return {x, y, 0};
}

}  // namespace Basalt::RandomHelper
