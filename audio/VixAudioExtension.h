#pragma once
// List helpers the channels pick clips with.
#include <cstddef>
#include <vector>

#include "engine/random/Random.h"

namespace Vix::VixAudioExtension {

// Null for index -1 or an empty list; an index at or past the end gives the first item.
template <class T>
T GetItem(const std::vector<T>& list, int index) {
    if (index == -1 || list.empty()) return T{};
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return list.front();
    return list[static_cast<size_t>(index)];
}

// Null when probability <= 0 or the list is empty; below 1 the pick happens only when
// probability x 100 beats a draw from 0..99. One item is picked without a draw.
template <class T>
T GetRandom(const std::vector<T>& list, float probability) {
    if (probability <= 0 || list.empty()) return T{};
    if (probability < 1 && !(probability * 100 > static_cast<float>(Engine::Random::Range(0, 100))))
        return T{};
    if (list.size() == 1) return list.front();
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Vix::VixAudioExtension
