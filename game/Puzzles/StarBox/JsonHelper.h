#pragma once
// JSON tools for board tooling: tree comparison of two texts and compact writing of a value
// (registered types through their fields, so no property can lead back into a loop).
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/JsonUtility.h"

namespace Tarn::Puzzles::StarBox::JsonHelper {

// Deep equality of the two parsed texts (object members in any order); false when either text
// is not JSON.
bool JsonEqual(std::string_view a, std::string_view b);

template <class T>
std::string Serialize(const T& value) {
    return Engine::JsonUtility::ToJson(value);
}
std::string Serialize(const std::vector<std::vector<int>>& rows);

}  // namespace Tarn::Puzzles::StarBox::JsonHelper
