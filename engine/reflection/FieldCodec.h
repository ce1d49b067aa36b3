#pragma once
// How one value type reads text and reads and writes JSON. The registry's fields, the text
// conversion and the JSON utility all go through FieldCodec<V>, so a new kind of value (an asset
// reference by address, a polymorphic list with a type field) is added in one place by
// specialising it:
//
//   template <> struct Engine::FieldCodec<MyRef> {
//       static constexpr FieldKind kind = FieldKind::ObjectRef;
//       static std::string DisplayName();
//       static void FromText(MyRef& value, std::string_view text);  // throws on bad text
//       static void ToJson(const MyRef& value, Json& out);
//       static void FromJson(MyRef& value, const Json& in);         // throws on a bad value
//       // optional: static const TypeInfo* NestedType();  using Element = X; (containers)
//   };
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

using Json = nlohmann::ordered_json;

class TypeInfo;
template <class T>
class TypeBuilder;
template <class T>
const TypeInfo& TypeOf();

enum class FieldKind { String, Enum, Int, Float, Double, Bool, Array, Nested, ObjectRef };

// Non-intrusive registration: specialise with `static void Reflect(TypeBuilder<T>& t)` when the
// type cannot carry its own static Reflect.
template <class T>
struct Reflection {};

template <class T>
concept Reflectable = std::is_class_v<T> &&(
    requires(TypeBuilder<T>& b) { T::Reflect(b); } ||
    requires(TypeBuilder<T> & b) { Reflection<T>::Reflect(b); });

template <class V>
struct FieldCodec {};

template <class V>
concept HasFieldCodec = requires {
    FieldCodec<V>::kind;
};

namespace detail {
// JSON access kept out of line so that nlohmann/json.hpp stays inside the engine's sources.
void JsonSetString(Json& out, std::string_view v);
void JsonSetInt(Json& out, int64_t v);
void JsonSetUInt(Json& out, uint64_t v);
void JsonSetBool(Json& out, bool v);
void JsonSetFloat(Json& out, float v);
void JsonSetDouble(Json& out, double v);
void JsonSetArray(Json& out);
Json& JsonAppend(Json& array);
bool JsonIsString(const Json& in);
bool JsonIsNumber(const Json& in);
bool JsonIsArray(const Json& in);
size_t JsonSize(const Json& in);
const Json& JsonAt(const Json& in, size_t index);
std::string JsonGetString(const Json& in);
int64_t JsonGetInt(const Json& in, int64_t min, int64_t max, std::string_view typeName);
uint64_t JsonGetUInt(const Json& in, uint64_t max, std::string_view typeName);
bool JsonGetBool(const Json& in);
float JsonGetFloat(const Json& in);
double JsonGetDouble(const Json& in);
void WriteObjectJson(const TypeInfo& type, const void* obj, Json& out);
void ReadObjectJson(const TypeInfo& type, void* obj, const Json& in);

// Compact JSON text written straight from the values, byte for byte what JsonUtility::Dump
// writes for the tree the ToJson functions build (saves write it without building the tree).
void AppendJsonString(std::string& out, std::string_view v);
void AppendJsonInt(std::string& out, int64_t v);
void AppendJsonUInt(std::string& out, uint64_t v);
void AppendJsonFloat(std::string& out, float v);
void AppendJsonDouble(std::string& out, double v);
// A value whose codec only builds a tree: the text of the tree `toJson` builds.
void AppendJsonVia(std::string& out, const void* value, void (*toJson)(const void*, Json&));
void AppendObjectJson(const TypeInfo& type, const void* obj, std::string& out);

// Switches of the JSON write or read in progress on this thread (see EnumsAsNumbers and
// JsonUtility::TryFromJsonStrict); each scope restores the previous setting.
bool WriteEnumsAsNumbers();
bool StrictJsonRead();
class JsonSwitchScope {
public:
    enum Switch { EnumsAsNumbers, StrictRead };
    JsonSwitchScope(Switch which, bool on);
    ~JsonSwitchScope();
    JsonSwitchScope(const JsonSwitchScope&) = delete;
    JsonSwitchScope& operator=(const JsonSwitchScope&) = delete;

private:
    Switch m_which;
    bool m_previous;
};

// Invariant text rules: integers are trimmed, optionally signed decimals.
int64_t ParseInteger(std::string_view text, int64_t min, int64_t max, std::string_view typeName);
uint64_t ParseUnsigned(std::string_view text, uint64_t max, std::string_view typeName);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);
std::string IntegerTypeName(size_t bytes, bool isSigned);
[[noreturn]] void ThrowInvalidCastFromString(std::string_view typeName);
[[noreturn]] void ThrowJsonExpected(const Json& in, std::string_view expected);
}  // namespace detail

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string DisplayName() { return "String"; }
    static void FromText(std::string& v, std::string_view text) { v.assign(text); }
    static void ToJson(const std::string& v, Json& out) { detail::JsonSetString(out, v); }
    static void AppendJson(const std::string& v, std::string& out) { detail::AppendJsonString(out, v); }
    static void FromJson(std::string& v, const Json& in) { v = detail::JsonGetString(in); }
};

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string DisplayName() { return "Boolean"; }
    static void FromText(bool& v, std::string_view text) { v = detail::ParseBool(text); }
    static void ToJson(const bool& v, Json& out) { detail::JsonSetBool(out, v); }
    static void AppendJson(const bool& v, std::string& out) { out += v ? "true" : "false"; }
    static void FromJson(bool& v, const Json& in) { v = detail::JsonGetBool(in); }
};

template <>
struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string DisplayName() { return "Single"; }
    static void FromText(float& v, std::string_view text) { v = detail::ParseFloat(text); }
    static void ToJson(const float& v, Json& out) { detail::JsonSetFloat(out, v); }
    static void AppendJson(const float& v, std::string& out) { detail::AppendJsonFloat(out, v); }
    static void FromJson(float& v, const Json& in) { v = detail::JsonGetFloat(in); }
};

template <>
struct FieldCodec<double> {
    static constexpr FieldKind kind = FieldKind::Double;
    static std::string DisplayName() { return "Double"; }
    static void FromText(double& v, std::string_view text) { v = detail::ParseDouble(text); }
    static void ToJson(const double& v, Json& out) { detail::JsonSetDouble(out, v); }
    static void AppendJson(const double& v, std::string& out) { detail::AppendJsonDouble(out, v); }
    static void FromJson(double& v, const Json& in) { v = detail::JsonGetDouble(in); }
};

template <class V>
requires std::integral<V> &&(!std::same_as<V, bool>)struct FieldCodec<V> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string DisplayName() { return detail::IntegerTypeName(sizeof(V), std::is_signed_v<V>); }
    static void FromText(V& v, std::string_view text) {
        if constexpr (std::is_signed_v<V>)
            v = static_cast<V>(detail::ParseInteger(text, std::numeric_limits<V>::min(),
                                                    std::numeric_limits<V>::max(), DisplayName()));
        else
            v = static_cast<V>(detail::ParseUnsigned(text, std::numeric_limits<V>::max(), DisplayName()));
    }
    static void ToJson(const V& v, Json& out) {
        if constexpr (std::is_signed_v<V>)
            detail::JsonSetInt(out, v);
        else
            detail::JsonSetUInt(out, v);
    }
    static void AppendJson(const V& v, std::string& out) {
        if constexpr (std::is_signed_v<V>)
            detail::AppendJsonInt(out, v);
        else
            detail::AppendJsonUInt(out, v);
    }
    static void FromJson(V& v, const Json& in) {
        if constexpr (std::is_signed_v<V>)
            v = static_cast<V>(detail::JsonGetInt(in, std::numeric_limits<V>::min(),
                                                  std::numeric_limits<V>::max(), DisplayName()));
        else
            v = static_cast<V>(detail::JsonGetUInt(in, std::numeric_limits<V>::max(), DisplayName()));
    }
};

// Enumerations are stored by name ("Click, Drag" for flags) and read from a name, a comma list
// or a number; a value without a name, or any value inside a field registered with
// EnumsAsNumbers(), is stored as its number.
template <RegisteredEnum E>
struct FieldCodec<E> {
    using U = std::underlying_type_t<E>;
    static constexpr FieldKind kind = FieldKind::Enum;
    static std::string DisplayName() { return std::string(TypeName<E>()); }
    static void FromText(E& v, std::string_view text) { v = EnumParse<E>(text); }
    static void ToJson(const E& v, Json& out) {
        std::optional<std::string> text;
        if (!detail::WriteEnumsAsNumbers()) text = EnumTryFormat(v);
        if (text)
            detail::JsonSetString(out, *text);
        else if constexpr (std::is_signed_v<U>)
            detail::JsonSetInt(out, static_cast<U>(v));
        else
            detail::JsonSetUInt(out, static_cast<U>(v));
    }
    static void AppendJson(const E& v, std::string& out) {
        std::optional<std::string> text;
        if (!detail::WriteEnumsAsNumbers()) text = EnumTryFormat(v);
        if (text)
            detail::AppendJsonString(out, *text);
        else if constexpr (std::is_signed_v<U>)
            detail::AppendJsonInt(out, static_cast<U>(v));
        else
            detail::AppendJsonUInt(out, static_cast<U>(v));
    }
    static void FromJson(E& v, const Json& in) {
        if (detail::JsonIsString(in)) {
            v = EnumParse<E>(detail::JsonGetString(in));
        } else if constexpr (std::is_signed_v<U>) {
            v = static_cast<E>(static_cast<U>(detail::JsonGetInt(
                in, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), DisplayName())));
        } else {
            v = static_cast<E>(
                static_cast<U>(detail::JsonGetUInt(in, std::numeric_limits<U>::max(), DisplayName())));
        }
    }
};

// Lists: a JSON array; from text, the comma-separated pieces (empty pieces kept).
template <HasFieldCodec X>
struct FieldCodec<std::vector<X>> {
    using Element = X;
    static constexpr FieldKind kind = FieldKind::Array;
    static std::string DisplayName() { return FieldCodec<X>::DisplayName() + "[]"; }
    static void FromText(std::vector<X>& v, std::string_view text) {
        std::vector<X> items;
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            X item{};
            FieldCodec<X>::FromText(item, text.substr(start, comma == text.npos ? text.npos : comma - start));
            items.push_back(std::move(item));
            if (comma == text.npos) break;
            start = comma + 1;
        }
        v = std::move(items);
    }
    static void ToJson(const std::vector<X>& v, Json& out) {
        detail::JsonSetArray(out);
        for (const auto& item : v) FieldCodec<X>::ToJson(item, detail::JsonAppend(out));
    }
    static void AppendJson(const std::vector<X>& v, std::string& out);
    static void FromJson(std::vector<X>& v, const Json& in) {
        if (!detail::JsonIsArray(in)) detail::ThrowJsonExpected(in, "an array");
        std::vector<X> items;
        items.reserve(detail::JsonSize(in));
        for (size_t i = 0; i < detail::JsonSize(in); ++i) {
            X item{};
            FieldCodec<X>::FromJson(item, detail::JsonAt(in, i));
            items.push_back(std::move(item));
        }
        v = std::move(items);
    }
};

// Registered types nest as JSON objects; reading overwrites the keys present.
template <Reflectable V>
struct FieldCodec<V> {
    static constexpr FieldKind kind = FieldKind::Nested;
    static std::string DisplayName() { return std::string(TypeName<V>()); }
    static const TypeInfo* NestedType() { return &TypeOf<V>(); }
    static void FromText(V&, std::string_view) { detail::ThrowInvalidCastFromString(TypeName<V>()); }
    static void ToJson(const V& v, Json& out) { detail::WriteObjectJson(TypeOf<V>(), &v, out); }
    static void AppendJson(const V& v, std::string& out) { detail::AppendObjectJson(TypeOf<V>(), &v, out); }
    static void FromJson(V& v, const Json& in) { detail::ReadObjectJson(TypeOf<V>(), &v, in); }
};

// The type-erased form of one codec, shared by every field of that value type.
struct ValueOps {
    FieldKind kind;
    const std::type_info* type;
    std::string (*displayName)();
    void (*fromText)(void* value, std::string_view text);
    void (*toJson)(const void* value, Json& out);
    void (*fromJson)(void* value, const Json& in);
    const TypeInfo* (*valueType)();  // the registered type of a nested value or of list elements
    const ValueOps* element;         // lists only
    void (*appendJson)(const void* value, std::string& out);  // compact text, as toJson + Dump
    // Assigns one value to another of the same type; null for a type that cannot be assigned.
    void (*copy)(void* to, const void* from);
};

template <HasFieldCodec V>
const ValueOps& OpsOf() {
    using C = FieldCodec<V>;
    static const ValueOps ops{
        C::kind,
        &typeid(V),
        &C::DisplayName,
        [](void* p, std::string_view text) { C::FromText(*static_cast<V*>(p), text); },
        [](const void* p, Json& out) { C::ToJson(*static_cast<const V*>(p), out); },
        [](void* p, const Json& in) { C::FromJson(*static_cast<V*>(p), in); },
        []() -> const TypeInfo* {
            if constexpr (requires { C::NestedType(); })
                return C::NestedType();
            else if constexpr (requires { typename C::Element; })
                return OpsOf<typename C::Element>().valueType();
            else
                return nullptr;
        },
        [] {
            if constexpr (requires { typename C::Element; })
                return &OpsOf<typename C::Element>();
            else
                return static_cast<const ValueOps*>(nullptr);
        }(),
        [](const void* p, std::string& out) {
            if constexpr (requires(std::string & o) { C::AppendJson(*static_cast<const V*>(p), o); }) {
                C::AppendJson(*static_cast<const V*>(p), out);
            } else {
                detail::AppendJsonVia(
                    out, p, [](const void* q, Json& tree) { C::ToJson(*static_cast<const V*>(q), tree); });
            }
        },
        [] {
            if constexpr (std::is_copy_assignable_v<V>)
                return +[](void* to, const void* from) {
                    *static_cast<V*>(to) = *static_cast<const V*>(from);
                };
            else
                return static_cast<void (*)(void*, const void*)>(nullptr);
        }(),
    };
    return ops;
}

template <HasFieldCodec X>
void FieldCodec<std::vector<X>>::AppendJson(const std::vector<X>& v, std::string& out) {
    const ValueOps& element = OpsOf<X>();
    out += '[';
    bool first = true;
    for (const auto& item : v) {  // by value for std::vector<bool>
        if (!first) out += ',';
        first = false;
        const X& value = item;
        element.appendJson(&value, out);
    }
    out += ']';
}

// Text to value with the invariant rules: integers trimmed with an optional sign, floats by
// from_chars, "True"/"False" in any letter case, text as is, enumerations by the standard parse.
// Throws FormatException, OverflowException or ArgumentException.
template <HasFieldCodec V>
V FromText(std::string_view text) {
    V value{};
    FieldCodec<V>::FromText(value, text);
    return value;
}

}  // namespace Engine
