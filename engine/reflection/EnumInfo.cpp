/*
 * Holds the non-template part of enumeration parsing: trimming, name comparison, decimal numbers
 * and the exceptions. EnumParseCore trims the text, tries ParseEnumNumber when it starts with a
 * digit or sign, and falls back to names on NotFound, while Overflow ends the parse.
 */
#include "engine/reflection/EnumInfo.h"

namespace Engine::detail {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// `t` must not be empty, since its first character is read unchecked. `out` is written only on
// success.
EnumParseError ParseEnumNumber(std::string_view t, int64_t min, int64_t max, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    if (t[0] == '-' || t[0] == '+') {
        negative = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return EnumParseError::NotFound;
    // Accumulate as a negative number so that the minimum of the range fits.
    int64_t value = 0;
    bool overflow = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c < '0' || c > '9') return EnumParseError::NotFound;
        // Scanning goes on after an overflow, so a later non-digit still yields NotFound and the
        // text is tried as names.
        if (!overflow) {
            // Tests before multiplying: at -922337203685477580 a digit 8 still fits and reaches
            // INT64_MIN, while 9 overflows.
            if (value < (INT64_MIN + (c - '0')) / 10)
                overflow = true;
            else
                value = value * 10 - (c - '0');
        }
    }
    if (overflow) return EnumParseError::Overflow;
    if (!negative) {
        // INT64_MIN has no positive counterpart, so negating it would overflow.
        if (value == INT64_MIN) return EnumParseError::Overflow;
        value = -value;
    }
    if (value < min || value > max) return EnumParseError::Overflow;
    out = value;
    return EnumParseError::None;
}

void ThrowEnumParse(EnumParseError error, std::string_view text, std::string_view typeName) {
    switch (error) {
        case EnumParseError::Empty:
            throw ArgumentException("Must specify valid information for parsing in the string.");
        case EnumParseError::Overflow:
            throw ArgumentException(Format("Value '{0}' is outside the range of {1}.", text, typeName));
        default:
            throw ArgumentException(Format("Requested value '{0}' was not found.", text));
    }
}

}  // namespace Engine::detail
