#pragma once
// JSON text of a list: an object whose one member "Items" holds the array.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace Tarn::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;
    static void Reflect(Engine::TypeBuilder<Wrapper>& t) { t.Field("Items", &Wrapper::Items); }
};

// The Items of the text; empty (with an error logged) when the text is malformed.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return Engine::JsonUtility::FromJson<Wrapper<T>>(json).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Wrapper<T> wrapper;
    wrapper.Items = array;
    return Engine::JsonUtility::ToJson(wrapper, prettyPrint);
}

}  // namespace Tarn::JsonHelper
