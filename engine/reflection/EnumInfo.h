#pragma once
// Enumeration tables: every declared name with its value, in declaration order, aliases allowed.
// An enumeration registers once, right after its declaration:
//
//   template <>
//   struct Engine::EnumInfo<Tarn::Inputs::LockType> {
//       using enum Tarn::Inputs::LockType;
//       static constexpr bool flags = true;  // optional: bit flags format as "Click, Drag"
//       static constexpr EnumEntry<Tarn::Inputs::LockType> entries[] = {{"None", None}, ...};
//   };
//
// A registered enumeration formats by name through Engine::Format and parses with the standard
// rules (trimmed names, decimal numbers, comma lists ORed together).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/reflection/ReflectionExceptions.h"

namespace Engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

template <class E>
struct EnumInfo {};

template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::entries;
};

namespace detail {
std::string_view TrimSpaces(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class EnumParseError { None, Empty, NotFound, Overflow };
// A trimmed text that starts like a number ("12", "-1", "+4"): its value, or Overflow/NotFound.
EnumParseError ParseEnumNumber(std::string_view trimmed, int64_t min, int64_t max, int64_t& out);
[[noreturn]] void ThrowEnumParse(EnumParseError error, std::string_view text, std::string_view typeName);
}  // namespace detail

// The value as an unsigned number of the enumeration's width: -1 of a 32-bit enum is 0xFFFFFFFF.
template <class E>
constexpr uint64_t EnumBits(E v) {
    using U = std::underlying_type_t<E>;
    return static_cast<uint64_t>(static_cast<std::make_unsigned_t<U>>(static_cast<U>(v)));
}

template <class E>
constexpr E EnumFromBits(uint64_t bits) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(static_cast<std::make_unsigned_t<U>>(bits)));
}

template <RegisteredEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return EnumInfo<E>::entries;
}

template <RegisteredEnum E>
constexpr bool EnumIsFlags() {
    if constexpr (requires { EnumInfo<E>::flags; })
        return EnumInfo<E>::flags;
    else
        return false;
}

// The first declared name of a value.
template <RegisteredEnum E>
std::optional<std::string_view> EnumName(E v) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == v) return e.name;
    return std::nullopt;
}

template <RegisteredEnum E>
bool EnumIsDefined(E v) {
    return EnumName(v).has_value();
}

// The name of a value; for bit flags also a combination of names ("Click, Drag"), built from
// the largest declared values down as the standard enumeration formatting does. Nothing when
// the value has no such form.
template <RegisteredEnum E>
std::optional<std::string> EnumTryFormat(E v) {
    if (auto name = EnumName(v)) return std::string(*name);
    if constexpr (!EnumIsFlags<E>()) {
        return std::nullopt;
    } else {
        uint64_t rest = EnumBits(v);
        if (rest == 0) return std::nullopt;
        // Distinct values (first name wins), ascending as unsigned.
        std::vector<EnumEntry<E>> distinct;
        for (const auto& e : EnumEntries<E>()) {
            bool seen = false;
            for (const auto& d : distinct) seen = seen || d.value == e.value;
            if (!seen) distinct.push_back(e);
        }
        std::stable_sort(distinct.begin(), distinct.end(),
                         [](const auto& a, const auto& b) { return EnumBits(a.value) < EnumBits(b.value); });
        std::vector<std::string_view> names;
        for (auto it = distinct.rbegin(); it != distinct.rend() && rest != 0; ++it) {
            uint64_t bits = EnumBits(it->value);
            if (bits != 0 && (rest & bits) == bits) {
                rest &= ~bits;
                names.insert(names.begin(), it->name);
            }
        }
        if (rest != 0) return std::nullopt;
        std::string text;
        for (auto n : names) {
            if (!text.empty()) text += ", ";
            text += n;
        }
        return text;
    }
}

// The name (or flag combination) of a value, else its number.
template <RegisteredEnum E>
std::string EnumToString(E v) {
    if (auto text = EnumTryFormat(v)) return *text;
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<int64_t>(static_cast<U>(v)));
    else
        return std::to_string(static_cast<uint64_t>(static_cast<U>(v)));
}

namespace detail {
template <RegisteredEnum E>
EnumParseError EnumParseCore(std::string_view text, bool ignoreCase, E& out) {
    using U = std::underlying_type_t<E>;
    std::string_view t = TrimSpaces(text);
    if (t.empty()) return EnumParseError::Empty;
    char c = t.front();
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
        int64_t n = 0;
        int64_t min = std::is_signed_v<U> ? static_cast<int64_t>(std::numeric_limits<U>::min()) : 0;
        int64_t max = static_cast<int64_t>(
            std::min<uint64_t>(static_cast<uint64_t>(std::numeric_limits<U>::max()), INT64_MAX));
        auto error = ParseEnumNumber(t, min, max, n);
        if (error == EnumParseError::None) {
            out = static_cast<E>(static_cast<U>(n));
            return error;
        }
        if (error == EnumParseError::Overflow) return error;
        // Not a number after all: read it as names, like the standard parser.
    }
    uint64_t bits = 0;
    size_t start = 0;
    while (true) {
        size_t comma = t.find(',', start);
        std::string_view piece =
            TrimSpaces(t.substr(start, comma == std::string_view::npos ? t.npos : comma - start));
        bool found = false;
        for (const auto& e : EnumEntries<E>()) {
            if (ignoreCase ? EqualsIgnoreCase(e.name, piece) : e.name == piece) {
                bits |= EnumBits(e.value);
                found = true;
                break;
            }
        }
        if (!found) return EnumParseError::NotFound;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    out = EnumFromBits<E>(bits);
    return EnumParseError::None;
}
}  // namespace detail

// The standard enumeration parse; false (and `out` untouched) when the text names no value.
template <RegisteredEnum E>
bool EnumTryParse(std::string_view text, E& out, bool ignoreCase = false) {
    E value{};
    if (detail::EnumParseCore(text, ignoreCase, value) != detail::EnumParseError::None) return false;
    out = value;
    return true;
}

// The standard enumeration parse; an ArgumentException for text that names no value.
template <RegisteredEnum E>
E EnumParse(std::string_view text, bool ignoreCase = false) {
    E value{};
    auto error = detail::EnumParseCore(text, ignoreCase, value);
    if (error != detail::EnumParseError::None) detail::ThrowEnumParse(error, text, TypeName<E>());
    return value;
}

// Registered enumerations format by name (engine/core/Format.h).
template <class E>
requires RegisteredEnum<E>
struct EnumTraits<E> {
    static constexpr bool registered = true;
    static std::string ToString(E v) { return EnumToString(v); }
};

}  // namespace Engine
