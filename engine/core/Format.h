#pragma once
// Composite formatting with the original's format strings: "{0}/{1}/{2}", "{0:D2}", "{0:F1}",
// "{0,5}", "{1,-8:X4}", custom numeric patterns such as "{0:00}" or "{0:#,##0.0}", and "{{" / "}}"
// escapes. Booleans print "True"/"False"; floats print their shortest round-trip form; enums
// print their name once they are registered (EnumTraits), else their number.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Specialised by the reflection registry for registered enumerations.
template <class E>
struct EnumTraits {
    static constexpr bool registered = false;
};

class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, double, float, std::string, bool, char>;

    FormatArg(bool v) : m_value(v) {}
    FormatArg(char v) : m_value(v) {}
    FormatArg(float v) : m_value(v) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(const std::string& v) : m_value(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> &&
                                            !std::is_same_v<T, char> && !std::is_same_v<T, bool>,
                                        int> = 0>
    FormatArg(T v) : m_value(static_cast<int64_t>(v)) {}
    template <
        class T,
        std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : m_value(static_cast<uint64_t>(v)) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    FormatArg(E v) {
        if constexpr (EnumTraits<E>::registered)
            m_value = EnumTraits<E>::ToString(v);
        else if constexpr (std::is_signed_v<std::underlying_type_t<E>>)
            m_value = static_cast<int64_t>(v);
        else
            m_value = static_cast<uint64_t>(v);
    }

    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

// Formats one value with a .NET-style format string ("D2", "F1", "X", "N0", "00.0", "" ...).
std::string FormatValue(const FormatArg& arg, std::string_view format = {});

std::string FormatV(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatV(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatV(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

// Shortest text that reads back as the same value ("0.1", "1E+20" style exponents avoided).
std::string ToString(double v);
std::string ToString(float v);

}  // namespace Engine
