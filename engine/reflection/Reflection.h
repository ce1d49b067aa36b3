#pragma once
// The reflection registry in one include: enumeration tables, value codecs, type and field
// descriptions, registration, and by-name helpers.
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

// The field `name` of `obj` (its own or a base's); ArgumentException when T has no such field,
// InvalidCastException when it does not hold a V.
template <class V, class T>
V& FieldRef(T& obj, std::string_view name) {
    const FieldInfo* f = TypeOf<T>().FindField(name);
    if (!f) throw ArgumentException(Format("{0} has no field {1}.", TypeOf<T>().Name(), name));
    return f->Value<V>(&obj);
}

// Sets the field `name` of `obj` from text (FromText rules).
template <class T>
void SetFieldFromText(T& obj, std::string_view name, std::string_view text) {
    const FieldInfo* f = TypeOf<T>().FindField(name);
    if (!f) throw ArgumentException(Format("{0} has no field {1}.", TypeOf<T>().Name(), name));
    f->SetFromText(&obj, text);
}

// Calls the registered method `name` of `obj` with an optional constant argument.
template <class T>
void InvokeMethod(T& obj, std::string_view name, const MethodArg& arg = {}) {
    const MethodInfo* m = TypeOf<T>().FindMethod(name);
    if (!m) throw ArgumentException(Format("{0} has no method {1}.", TypeOf<T>().Name(), name));
    m->Invoke(&obj, arg);
}

}  // namespace Engine
