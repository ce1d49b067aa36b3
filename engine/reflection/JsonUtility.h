#pragma once
// Registered objects to and from JSON text. Reading makes the fields' defaults the starting point
// and overwrites only the keys present; a malformed text is logged and leaves the defaults, so
// a corrupt stored object never stops the game.
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/TypeBuilder.h"

namespace Engine::JsonUtility {

// Compact ({"a":1}) or indented by four spaces; invalid UTF-8 in texts is replaced, not fatal.
std::string ToJson(const TypeInfo& type, const void* obj, bool prettyPrint = false);

// Overwrites the fields of `obj` named in `json`. False, with an error logged and `obj`
// untouched, when the text is not a JSON object.
bool FromJsonOverwrite(std::string_view json, const TypeInfo& type, void* obj);

template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false) {
    return ToJson(TypeOf<T>(), &obj, prettyPrint);
}

template <class T>
bool FromJsonOverwrite(std::string_view json, T& obj) {
    return FromJsonOverwrite(json, TypeOf<T>(), &obj);
}

// A new T with its defaults, overwritten by the keys present; the defaults alone (and an error
// in the log) when the text is malformed.
template <class T>
T FromJson(std::string_view json) {
    T obj{};
    FromJsonOverwrite(json, obj);
    return obj;
}

// As FromJson, but nothing when the text is malformed (still logged).
template <class T>
std::optional<T> TryFromJson(std::string_view json) {
    T obj{};
    if (!FromJsonOverwrite(json, obj)) return std::nullopt;
    return obj;
}

// The text of any JSON value, as ToJson writes it.
std::string Dump(const Json& value, bool prettyPrint = false);

}  // namespace Engine::JsonUtility
