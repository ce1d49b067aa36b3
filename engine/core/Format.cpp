/*
 * Formats values as text and fills the numbered items of a format string. FormatV splits the
 * string and gives each item to FormatValue, which settles text, bools, chars and non-finite
 * numbers itself. Other numbers become a Number and go to Standard (a letter with an optional
 * digit count) or Custom (a pattern of '0' and '#'). Both take their rounded decimals from
 * FixedAbs. Bad formats end in a FormatException, and no state is kept between calls.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

std::string ShortestDouble(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// Kept apart from the double version: 0.1f widened to double would print as 0.10000000149011612
// instead of 0.1.
std::string ShortestFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Widths, precisions and pattern digit counts at or above this are refused: they would only
// ever come from a broken format string and would allocate without bound.
constexpr long long kMaxFormatCount = 1000000;

// Tests both signs because an alignment can be negative. 999999 is the largest count that passes.
void CheckCount(long long count) {
    if (count >= kMaxFormatCount || count <= -kMaxFormatCount)
        throw FormatException("Format specifier was invalid.");
}

// Fixed-point digits of |v| (finite) with `decimals` places, halves rounded away from zero as
// the original's number formatting does (printf would round exact halves to even).
std::string FixedAbs(double v, int decimals) {
    v = std::fabs(v);
    // The 25 extra digits keep to_chars from rounding at the wanted place, so the code below can
    // do it: 2.5 with no decimals becomes "3", where to_chars alone would give "2".
    const int extra = 25;
    // The integer part of a double has at most 309 digits.
    std::string buf(static_cast<size_t>(decimals) + extra + 320, '\0');
    auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals + extra);
    if (r.ec != std::errc()) throw FormatException("Format specifier was invalid.");
    std::string s(buf.data(), r.ptr);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // Cut to one digit more than is kept; that last digit alone decides the rounding. 0.125 with 2
    // places keeps "12", sees '5' and rounds up to 0.13.
    frac.resize(static_cast<size_t>(decimals) + 1, '0');
    std::string kept = frac.substr(0, decimals);
    bool roundUp = frac[decimals] >= '5';
    std::string digits = intPart + kept;
    // The carry runs over the digits with the point taken out, so it can pass from fraction to
    // integer part. 9.99 with 1 place: "99" turns to "00", a '1' goes in front, and "100" splits
    // into "10.0".
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    std::string ip = digits.substr(0, digits.size() - decimals);
    std::string fp = digits.substr(digits.size() - decimals);
    return decimals > 0 ? ip + "." + fp : ip;
}

// |v| * 100 with `decimals` places: the digits of |v| with two more places and the point moved,
// so a value near the top of the double range does not overflow.
std::string PercentAbs(double v, int decimals) {
    // 0.1234 with 1 place: FixedAbs gives "0.123", the digits are "0123", and the point moves two
    // places right to "012" and "3". Dropping the leading zero leaves "12.3". The two added places
    // ensure that there is a point to find.
    std::string s = FixedAbs(v, decimals + 2);
    size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1);
    size_t point = dot + 2;
    std::string ip = digits.substr(0, point);
    while (ip.size() > 1 && ip.front() == '0') ip.erase(ip.begin());
    std::string fp = digits.substr(point);
    return decimals > 0 ? ip + "." + fp : ip;
}

// Expects bare digits without sign or point. A comma follows a digit when the number of digits
// left is a multiple of 3: in "1234567" that is after the 1 (6 left) and the 4 (3 left).
std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(intDigits[i]);
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Points and commas are ignored. Used to drop the minus sign from a value that rounded to zero, so
// -0.001 with F2 prints "0.00".
bool IsZeroText(const std::string& s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// For integers the sign is held apart from the magnitude, so the lowest int64 and the highest
// uint64 both fit. `real` keeps its own sign, and `isFloat` remembers that the shortest float form
// is wanted.
struct Number {
    bool isInteger = false;
    bool negative = false;
    uint64_t magnitude = 0;  // integers
    double real = 0;         // reals
    bool isFloat = false;
};

std::string UnsignedText(uint64_t v) {
    return std::to_string(v);
}

// The letter's case only matters for X and E, where it sets the case of the output. What
// `precision` means depends on the letter: a minimum digit count for D and X, decimal places for
// F, N, P and E.
std::string Standard(const Number& n, char kind, int precision, bool hasPrecision) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
    switch (upper) {
        case 'D': {
            if (!n.isInteger) throw FormatException("Format specifier was invalid.");
            std::string d = UnsignedText(n.magnitude);
            // The sign is not counted in the width: -42 with D5 gives "-00042".
            if (hasPrecision && static_cast<int>(d.size()) < precision)
                d.insert(0, precision - d.size(), '0');
            return (n.negative ? "-" : "") + d;
        }
        case 'X': {
            if (!n.isInteger) throw FormatException("Format specifier was invalid.");
            // Unsigned subtraction gives the 64-bit two's complement without signed overflow: a
            // magnitude of 1 becomes all one bits.
            uint64_t bits = n.negative ? static_cast<uint64_t>(0) - n.magnitude : n.magnitude;
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string d(buf, r.ptr);
            if (n.negative) {
                // negative values print as 32-bit two's complement when they fit, as Int32 would
                if (n.magnitude <= 0x80000000ULL) {
                    auto r32 = std::to_chars(buf, buf + sizeof buf, static_cast<uint32_t>(bits), 16);
                    d.assign(buf, r32.ptr);
                }
            }
            if (kind == 'X')
                for (auto& c : d) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (hasPrecision && static_cast<int>(d.size()) < precision)
                d.insert(0, precision - d.size(), '0');
            return d;
        }
        case 'F':
        case 'N': {
            int p = hasPrecision ? precision : 2;
            std::string body;
            bool neg = n.negative;
            if (n.isInteger) {
                // Integers do not pass through a double here, so large ones keep every digit; the
                // decimals are plain zeros.
                body = UnsignedText(n.magnitude);
                if (p > 0) body += "." + std::string(p, '0');
            } else {
                if (std::isnan(n.real)) return "NaN";
                if (std::isinf(n.real)) return n.real > 0 ? "Infinity" : "-Infinity";
                body = FixedAbs(n.real, p);
                neg = std::signbit(n.real) && !IsZeroText(body);
            }
            // Only the integer part is grouped, and before the sign is added: 1234567.891 with N2
            // gives "1,234,567.89".
            if (upper == 'N') {
                size_t dot = body.find('.');
                std::string ip = body.substr(0, dot);
                body = Group(ip) + (dot == std::string::npos ? "" : body.substr(dot));
            }
            return (neg ? "-" : "") + body;
        }
        case 'P': {
            int p = hasPrecision ? precision : 2;
            double v = n.isInteger ? (n.negative ? -static_cast<double>(n.magnitude)
                                                 : static_cast<double>(n.magnitude))
                                   : n.real;
            std::string body = PercentAbs(v, p);
            size_t dot = body.find('.');
            body = Group(body.substr(0, dot)) + (dot == std::string::npos ? "" : body.substr(dot));
            // The sign is decided on the rounded text, so a tiny negative value prints as "0.00 %"
            // without a minus.
            bool neg = v < 0 && !IsZeroText(body);
            return (neg ? "-" : "") + body + " %";
        }
        case 'E': {
            int p = hasPrecision ? precision : 6;
            double v = n.isInteger ? (n.negative ? -static_cast<double>(n.magnitude)
                                                 : static_cast<double>(n.magnitude))
                                   : n.real;
            // Room for p decimals plus sign, leading digit, point and exponent. A negative value
            // gets its minus from to_chars, so none is added below.
            std::string buf(static_cast<size_t>(p) + 32, '\0');
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, p);
            if (r.ec != std::errc()) throw FormatException("Format specifier was invalid.");
            std::string s(buf.data(), r.ptr);
            // to_chars writes at least two exponent digits and this format wants three: 1234.5
            // with E2 comes as "1.23e+03" and leaves as "1.23E+003".
            size_t e = s.find('e');
            std::string mant = s.substr(0, e);
            std::string ex = s.substr(e + 1);
            char sign = '+';
            if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) {
                sign = ex[0];
                ex = ex.substr(1);
            }
            while (ex.size() < 3) ex.insert(ex.begin(), '0');
            return mant + (kind == 'E' ? "E" : "e") + sign + ex;
        }
        case 'G':
        case 'R': {
            if (n.isInteger) return (n.negative ? "-" : "") + UnsignedText(n.magnitude);
            return n.isFloat ? ShortestFloat(static_cast<float>(n.real)) : ShortestDouble(n.real);
        }
        default:
            throw FormatException("Format specifier was invalid.");
    }
}

// Custom numeric patterns: '0' digit or zero, '#' digit if significant, '.' decimal point,
// ',' grouping in the integer part; other characters are literals.
std::string Custom(const Number& n, std::string_view pattern) {
    // A ';' section separator picks the negative section when present.
    std::string_view section = pattern;
    bool useNegSection = false;
    size_t semi = pattern.find(';');
    if (semi != std::string_view::npos) {
        // The negative section draws its own sign, so no minus is added for it: -5 with "0;(0)"
        // gives "(5)". Zero and positive values use the first section.
        section = n.negative ? pattern.substr(semi + 1) : pattern.substr(0, semi);
        useNegSection = n.negative;
    }
    size_t first = section.find_first_of("0#");
    size_t last = section.find_last_of("0#");
    // Without a digit place the section is plain text and the number does not show.
    if (first == std::string_view::npos) return std::string(section);
    std::string prefix(section.substr(0, first));
    std::string suffix(section.substr(last + 1));
    std::string_view core = section.substr(first, last - first + 1);
    size_t dot = core.find('.');
    // "0.": a point after the last digit place is the decimal point, shown only with fraction
    // digits, so it never shows here.
    if (dot == std::string_view::npos && !suffix.empty() && suffix.front() == '.') suffix.erase(0, 1);
    std::string_view ip = core.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view{} : core.substr(dot + 1);
    int minInt = 0;
    bool grouping = false;
    for (char c : ip) {
        if (c == '0') ++minInt;
        if (c == ',') grouping = true;
    }
    // Leading '#' count toward nothing; zeros count from the first zero to the point.
    size_t firstZero = ip.find('0');
    // From the first '0' on, each '#' is a required digit as well: "#,##0" needs 1 digit, "0###"
    // needs 4. Commas are not counted.
    if (firstZero != std::string_view::npos) {
        minInt = 0;
        for (size_t i = firstZero; i < ip.size(); ++i)
            if (ip[i] == '0' || ip[i] == '#') ++minInt;
    }
    int minFrac = 0, maxFrac = 0;
    for (char c : fp) {
        if (c == '0') {
            ++maxFrac;
            // A '0' also forces the places to its left: a fraction of "#0#" shows at least 2 and
            // at most 3 digits.
            minFrac = maxFrac;
        } else if (c == '#') {
            ++maxFrac;
        }
    }
    CheckCount(minInt);
    CheckCount(maxFrac);
    double v = n.isInteger ? static_cast<double>(n.magnitude) : std::fabs(n.real);
    std::string body;
    // A whole number without decimals skips the double, which could not hold all digits of a large
    // one.
    if (n.isInteger && maxFrac == 0) {
        body = UnsignedText(n.magnitude);
    } else {
        body = FixedAbs(v, maxFrac);
    }
    size_t bdot = body.find('.');
    std::string intDigits = body.substr(0, bdot);
    std::string fracDigits = bdot == std::string::npos ? "" : body.substr(bdot + 1);
    // Optional places lose their trailing zeros, required ones stay: with "0.0##", 1.5 goes from
    // "1.500" to "1.5", and 2 ends as "2.0".
    while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    // A lone zero is dropped and comes back only if the pattern requires a digit: 0.5 gives ".5"
    // with "#.##" but "0.5" with "0.##".
    if (intDigits == "0") intDigits.clear();
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    // Grouping comes after padding so that the added zeros are grouped too: 7 with "0,000" gives
    // "0,007".
    if (grouping && !intDigits.empty()) intDigits = Group(intDigits);
    std::string out = intDigits;
    if (!fracDigits.empty()) out += "." + fracDigits;
    bool neg = n.negative && !useNegSection && !IsZeroText(out);
    // The minus goes in front of the literal prefix: -5 with "$0" gives "-$5".
    return (neg ? "-" : "") + prefix + out + suffix;
}

// `ok` turns false when the argument holds none of the four number types.
Number ToNumber(const FormatArg::Value& v, bool& ok) {
    Number n;
    ok = true;
    if (auto p = std::get_if<int64_t>(&v)) {
        n.isInteger = true;
        n.negative = *p < 0;
        // Negated as unsigned, because the lowest int64 has no positive counterpart and negating
        // it as signed would overflow.
        n.magnitude =
            n.negative ? static_cast<uint64_t>(0) - static_cast<uint64_t>(*p) : static_cast<uint64_t>(*p);
    } else if (auto u = std::get_if<uint64_t>(&v)) {
        n.isInteger = true;
        n.magnitude = *u;
    } else if (auto d = std::get_if<double>(&v)) {
        n.real = *d;
        n.negative = std::signbit(*d);
    } else if (auto f = std::get_if<float>(&v)) {
        n.real = *f;
        n.isFloat = true;
        n.negative = std::signbit(*f);
    } else {
        ok = false;
    }
    return n;
}

}  // namespace

std::string ToString(double v) {
    return ShortestDouble(v);
}
std::string ToString(float v) {
    return ShortestFloat(v);
}

// Strings, bools and chars ignore the format altogether.
std::string FormatValue(const FormatArg& arg, std::string_view format) {
    const auto& v = arg.Get();
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (auto c = std::get_if<char>(&v)) return std::string(1, *c);
    bool ok = false;
    Number n = ToNumber(v, ok);
    // Whatever the pattern, a non-finite value prints its name.
    if (!n.isInteger && !std::isfinite(n.real)) {
        if (std::isnan(n.real)) return "NaN";
        return n.real > 0 ? "Infinity" : "-Infinity";
    }
    if (format.empty()) return Standard(n, 'G', 0, false);
    char kind = format[0];
    bool standard = std::isalpha(static_cast<unsigned char>(kind)) != 0;
    int precision = 0;
    bool hasPrecision = false;
    // A letter followed only by digits is a standard format; anything else after the letter makes
    // the whole text a custom pattern. "F2" is standard, while "kg" is a pattern.
    if (standard && format.size() > 1) {
        auto rest = format.substr(1);
        bool digits = true;
        for (char c : rest)
            if (!std::isdigit(static_cast<unsigned char>(c))) digits = false;
        if (digits) {
            while (rest.size() > 1 && rest.front() == '0') rest.remove_prefix(1);
            // Leading zeros are gone by now, so "F0002" means 2. At most six digits remain, which
            // from_chars can read into an int without overflow.
            if (rest.size() > 6) throw FormatException("Format specifier was invalid.");
            std::from_chars(rest.data(), rest.data() + rest.size(), precision);
            CheckCount(precision);
            hasPrecision = true;
        } else {
            standard = false;
        }
    }
    if (standard) return Standard(n, kind, precision, hasPrecision);
    return Custom(n, format);
}

// Copies plain characters and replaces each {index,alignment:format} item. The alignment and
// format parts are optional, and an argument may be used several times or not at all.
std::string FormatV(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < n && format[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            // The first '}' ends the item, so an item's format cannot contain one.
            size_t close = format.find('}', i);
            if (close == std::string_view::npos)
                throw FormatException("Input string was not in a correct format.");
            std::string_view item = format.substr(i + 1, close - i - 1);
            i = close + 1;
            std::string_view itemFormat;
            // The format is split off before the comma is looked for; otherwise the comma in
            // "{0:#,##0}" would be taken for an alignment.
            size_t colon = item.find(':');
            if (colon != std::string_view::npos) {
                itemFormat = item.substr(colon + 1);
                item = item.substr(0, colon);
            }
            long long align = 0;
            size_t comma = item.find(',');
            if (comma != std::string_view::npos) {
                std::string_view a = item.substr(comma + 1);
                while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
                auto r = std::from_chars(a.data(), a.data() + a.size(), align);
                if (r.ec != std::errc()) throw FormatException("Input string was not in a correct format.");
                CheckCount(align);
                item = item.substr(0, comma);
            }
            while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
            size_t index = 0;
            auto r = std::from_chars(item.data(), item.data() + item.size(), index);
            // The index must fill the whole item: "{}", "{0x}" and "{-1}" are all refused.
            if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size())
                throw FormatException("Input string was not in a correct format.");
            if (index >= args.size())
                throw FormatException(
                    "Index (zero based) must be greater than or equal to zero and less than the size of the "
                    "argument list.");
            std::string text = FormatValue(args[index], itemFormat);
            // A positive alignment pads on the left, a negative one on the right: "abc" gives "
            // abc" for 5 and "abc  " for -5. Text longer than the width is not cut.
            size_t width = static_cast<size_t>(align < 0 ? -align : align);
            if (text.size() < width) {
                if (align > 0)
                    out.append(width - text.size(), ' ').append(text);
                else
                    out.append(text).append(width - text.size(), ' ');
            } else {
                out += text;
            }
        } else if (c == '}') {
            // "}}" prints one brace; a single '}' outside an item is an error.
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatException("Input string was not in a correct format.");
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

}  // namespace Engine
