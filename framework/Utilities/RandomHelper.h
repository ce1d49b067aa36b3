#pragma once
// Random utilities over the engine's shared generator. The first use of any of them reseeds
// that generator with a fresh unpredictable seed; set RandomSeed for a repeatable sequence.
#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace Basalt::RandomHelper {

int RandomSeed();
void SetRandomSeed(int value);
void ResetSeedRandomly();

// The smaller number included, the larger excluded, in either order; the number itself when
// both are equal.
int Number(int num1, int num2);
int Next(int minimal, int maximal);
int Number(int number);

// 0 .. count - 1 in a random order (the swap pass below).
std::vector<int> List(int count);
// `count` draws of Number(num1, num2), ascending, or descending when num2 < num1.
std::vector<int> List(int num1, int num2, int count);

// `count` distinct indices of 0 .. count - 1, each pick weighted by its entry in `weights`.
// Throws ArgumentOutOfRangeException for a negative count or fewer weights than `count`.
std::vector<int> IndexesFromWeightList(const std::vector<int>& weights, int count);

// `size` letters A-Z (a-z when lowerCase); ArgumentOutOfRangeException for a negative size.
std::string String(int size, bool lowerCase);

// A normally distributed integer around the middle of [lower, upper] with sigma a third of the
// half-width; not clamped to the range.
int GaussianNumber(int lower, int upper);

bool Bool();
float Float();
float Float(float minimal, float maximal);

// Components drawn x first, each in [-range, range] or between the matching bounds.
Engine::Vector3 Vector3(Engine::Vector3 range);
Engine::Vector3 Vector3(Engine::Vector3 min, Engine::Vector3 max);
Engine::Vector3 Vector3(float xRange, float yRange, float zRange);

// A point on the border of a rectangle of half-size (screen + offset) × multiplier around the
// screen: on the top or bottom edge or on the left or right edge, with even chance.
Engine::Vector3 OutScreenPosition(float offsetW, float offsetH, float multiplier = 1);

// The swap pass: for each position i in order, exchange it with a position drawn from the whole
// list (not Fisher-Yates).
template <class L>
void Shuffle(L& list) {
    using std::swap;
    const int n = static_cast<int>(std::size(list));
    for (int i = 0; i < n; ++i) {
        int j = Number(0, n);
        swap(list[i], list[j]);
    }
}

template <class T>
std::vector<T> List(const std::vector<T>& list) {
    std::vector<T> copy = list;
    Shuffle(copy);
    return copy;
}

// An element at a uniformly drawn position; the default value for an empty sequence.
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> Pick(const R& sequence) {
    const int count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0) return {};
    auto it = std::ranges::begin(sequence);
    std::ranges::advance(it, Number(0, count));
    return *it;
}

// Shuffles `list` in place, then copies its first `amount` elements.
template <class T>
std::vector<T> Pick(std::vector<T>& list, int amount) {
    Shuffle(list);
    const size_t n = amount <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(amount));
    return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace Basalt::RandomHelper
