#pragma once
// The text of an object's registered fields, for debugging.
#include <string>
#include <type_traits>

#include "engine/reflection/Reflection.h"

namespace ObjectHelper {

// "[Full::Name: field=>value ,...]" over the instance fields (own first, then the bases'); each
// value as its JSON text, a null value as nothing.
std::string ToString(const Engine::TypeInfo& type, const void* obj);

// "(null)" for a null object. A polymorphic object is described by its registered run-time type.
template <class T>
std::string ToString(const T* obj) {
    if (!obj) return "(null)";
    if constexpr (std::is_polymorphic_v<T>) {
        if (const Engine::TypeInfo* actual = Engine::FindType(typeid(*obj)))
            return ToString(*actual, dynamic_cast<const void*>(obj));
    }
    return ToString(Engine::TypeOf<T>(), obj);
}

// ToString, also written to the engine log.
std::string PrintMeAll(const Engine::TypeInfo& type, const void* obj);

namespace detail {
void WriteToLog(const std::string& text);
}

template <class T>
std::string PrintMeAll(const T* obj) {
    std::string text = ToString(obj);
    detail::WriteToLog(text);
    return text;
}

}  // namespace ObjectHelper
