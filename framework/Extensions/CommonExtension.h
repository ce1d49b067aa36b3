#pragma once
// Copies of objects. Types that are deep-cloned hold values (or deep-copying members), never
// shared handles, so a copy is fully independent of its source.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflection/Reflection.h"
#include "framework/Extensions/ObjectHelper.h"

namespace CommonExtension {

// An independent copy of a value-semantic object.
template <class T>
T DeepClone(const T& a) {
    static_assert(std::is_copy_constructible_v<T>, "DeepClone needs a copyable value type");
    return T(a);
}

// A new object holding a copy of *a; null for null.
template <class T>
std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& a) {
    return a ? std::make_shared<T>(DeepClone(*a)) : nullptr;
}

// A copy through JSON: only the registered fields are copied, everything else has T's defaults.
template <class T>
T DeepJsonClone(const T& a) {
    return Engine::JsonUtility::FromJson<T>(Engine::JsonUtility::ToJson(a));
}

// ObjectHelper::PrintMeAll of the object.
template <class T>
std::string DebugDump(const T* obj) {
    return ObjectHelper::PrintMeAll(obj);
}

}  // namespace CommonExtension
