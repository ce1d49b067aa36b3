#pragma once
// Operations over the declared values of an enumeration, listed afresh at each call: one entry
// per declared name (aliases listed twice), sorted by the value read as unsigned so negative
// values such as All = -1 come last. Positions use the first entry equal to a value.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"
#include "engine/reflection/EnumInfo.h"

namespace Basalt::EnumHelper {

template <Engine::RegisteredEnum T>
std::vector<T> GetValues() {
    auto entries = Engine::EnumEntries<T>();
    std::vector<Engine::EnumEntry<T>> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return Engine::EnumBits(a.value) < Engine::EnumBits(b.value);
    });
    std::vector<T> values;
    values.reserve(sorted.size());
    for (const auto& e : sorted) values.push_back(e.value);
    return values;
}

template <Engine::RegisteredEnum T>
std::vector<std::string> GetStrings() {
    auto entries = Engine::EnumEntries<T>();
    std::vector<Engine::EnumEntry<T>> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return Engine::EnumBits(a.value) < Engine::EnumBits(b.value);
    });
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (const auto& e : sorted) names.emplace_back(e.name);
    return names;
}

template <Engine::RegisteredEnum T>
int Count() {
    return static_cast<int>(Engine::EnumEntries<T>().size());
}

// The entry at a position drawn uniformly from [0, count) by the engine's random generator.
template <Engine::RegisteredEnum T>
T CreateRandom() {
    auto values = GetValues<T>();
    if (values.empty()) return T{};
    return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
}

// The first entry; the value 0 when T declares nothing.
template <Engine::RegisteredEnum T>
T First() {
    auto values = GetValues<T>();
    return values.empty() ? T{} : values.front();
}

// The last entry; the value 0 when T declares nothing.
template <Engine::RegisteredEnum T>
T Last() {
    auto values = GetValues<T>();
    return values.empty() ? T{} : values.back();
}

// The entry at `index`; the value 0 when `index` is negative or not below the count.
template <Engine::RegisteredEnum T>
T GetEnumByIndex(int index) {
    auto values = GetValues<T>();
    if (index < 0 || index >= static_cast<int>(values.size())) return T{};
    return values[static_cast<size_t>(index)];
}

// The position of the first entry equal to `type`; the count when none is.
template <Engine::RegisteredEnum T>
int IndexOf(T type) {
    auto values = GetValues<T>();
    return static_cast<int>(std::find(values.begin(), values.end(), type) - values.begin());
}

// The entry after `now`; `now` itself when it is the last entry or not declared.
template <Engine::RegisteredEnum T>
T Next(T now) {
    auto values = GetValues<T>();
    auto it = std::find(values.begin(), values.end(), now);
    if (it == values.end() || it + 1 == values.end()) return now;
    return *(it + 1);
}

// The entry after `now`, the first after the last; `now` itself when it is not declared.
template <Engine::RegisteredEnum T>
T CircularNext(T now) {
    auto values = GetValues<T>();
    auto it = std::find(values.begin(), values.end(), now);
    if (it == values.end()) return now;
    return it + 1 == values.end() ? values.front() : *(it + 1);
}

// The entry before `now`, the last before the first; `now` itself when it is not declared.
template <Engine::RegisteredEnum T>
T CircularPrev(T now) {
    auto values = GetValues<T>();
    auto it = std::find(values.begin(), values.end(), now);
    if (it == values.end()) return now;
    return it == values.begin() ? values.back() : *(it - 1);
}

// The checking form: true when `value` is exactly a declared name (case-sensitive, no numbers,
// no lists, no trimming), and then `enumValue` holds it; otherwise `enumValue` is untouched.
template <Engine::RegisteredEnum T>
bool Parse(std::string_view value, T& enumValue) {
    for (const auto& e : Engine::EnumEntries<T>()) {
        if (e.name == value) {
            enumValue = e.value;
            return true;
        }
    }
    return false;
}

// The standard enumeration parse (names, numbers, comma lists, white space around them); an
// Engine::ArgumentException for text that names no value.
template <Engine::RegisteredEnum T>
T Parse(std::string_view value) {
    return Engine::EnumParse<T>(value);
}

}  // namespace Basalt::EnumHelper
