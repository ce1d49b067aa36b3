/*
 * Implements the scalar conversions that the FieldCodec specialisations call: setting and reading
 * JSON tree nodes, appending compact JSON text directly, and parsing plain text. The Set and
 * Append functions for one value kind must agree, since the text written directly has to match a
 * dump of the tree. Readers take the target range and type name from the codec and throw
 * JsonException for a wrong shape or OverflowException for a value out of range; text parsers
 * throw FormatException for malformed input. The only shared state is a pair of per-thread
 * switches, changed through JsonSwitchScope.
 */
#include "engine/reflection/FieldCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/reflection/JsonUtility.h"

namespace Engine::detail {

namespace {
const char* kBadFormat = "Input string was not in a correct format.";

// U is left out of the vowels on purpose: messages read "an Int32" but "a UInt32". An empty name
// gets "a".
std::string Article(std::string_view typeName) {
    bool vowel = !typeName.empty() && std::string_view("AEIO").find(typeName[0]) != std::string_view::npos;
    return vowel ? "an" : "a";
}

[[noreturn]] void ThrowOverflow(std::string_view typeName) {
    throw OverflowException(
        Format("Value was either too large or too small for {0} {1}.", Article(typeName), typeName));
}

// Digits only, accumulated as an unsigned magnitude; false on any other character or overflow.
bool Magnitude(std::string_view digits, uint64_t& out, bool& overflow) {
    if (digits.empty()) return false;
    uint64_t v = 0;
    overflow = false;
    for (char c : digits) {
        // The scan goes on after an overflow, so a bad character later in the text still makes the
        // result false. Callers therefore report a format error ahead of an overflow.
        if (c < '0' || c > '9') return false;
        unsigned d = static_cast<unsigned>(c - '0');
        // Tests before multiplying, so v never wraps. With v = 1844674407370955161, a next digit
        // of 5 gives exactly UINT64_MAX and passes, while 6 sets the flag. Once set, v stops
        // growing and the function still returns true, so callers must check overflow before using
        // out.
        if (v > (UINT64_MAX - d) / 10) overflow = true;
        if (!overflow) v = v * 10 + d;
    }
    out = v;
    return true;
}
}  // namespace

namespace {
// Per thread, so a write on one thread does not change how another stores its enumerations.
thread_local bool t_enumsAsNumbers = false;
thread_local bool t_strictRead = false;
}  // namespace

bool WriteEnumsAsNumbers() {
    return t_enumsAsNumbers;
}
bool StrictJsonRead() {
    return t_strictRead;
}
// Saves the current setting before replacing it, so scopes can nest as long as they end in reverse
// order. Fields nested inside one written with EnumsAsNumbers inherit the switch, because a field
// without the option opens no scope of its own.
JsonSwitchScope::JsonSwitchScope(Switch which, bool on) : m_which(which) {
    bool& flag = which == EnumsAsNumbers ? t_enumsAsNumbers : t_strictRead;
    m_previous = flag;
    flag = on;
}
JsonSwitchScope::~JsonSwitchScope() {
    (m_which == EnumsAsNumbers ? t_enumsAsNumbers : t_strictRead) = m_previous;
}

void JsonSetString(Json& out, std::string_view v) {
    out = std::string(v);
}
void JsonSetInt(Json& out, int64_t v) {
    out = v;
}
void JsonSetUInt(Json& out, uint64_t v) {
    out = v;
}
void JsonSetBool(Json& out, bool v) {
    out = v;
}
// JSON has no infinity or NaN (the library would write null, which no number field reads
// back): they are written as the nearest finite value, with an error for the developer.
template <class T>
T Finite(T v) {
    if (std::isfinite(v)) return v;
    // NaN is tested first because copysign would turn it into a huge number. Infinities keep their
    // sign, so negative infinity becomes the lowest finite value.
    T finite = std::isnan(v) ? T(0) : std::copysign(std::numeric_limits<T>::max(), v);
    Debug::LogError(
        Format("[JsonUtility] {0} cannot be stored as a JSON number; {1} is written instead.", v, finite));
    return finite;
}

void JsonSetDouble(Json& out, double v) {
    out = Finite(v);
}
void JsonSetFloat(Json& out, float v) {
    v = Finite(v);
    // Store the shortest decimal of the float so 0.1f reads "0.1", not 0.10000000149011612.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // The plain widening is a fallback: from_chars leaves d untouched if it fails.
    double d = v;
    std::from_chars(buf, r.ptr, d);
    out = d;
}
namespace {
// What a byte of a text needs in compact JSON: nothing, an escape, or (beyond ASCII) the
// library's writer.
enum : uint8_t { kPlainByte, kEscapedByte, kWideByte };
constexpr std::array<uint8_t, 256> MakeByteClasses() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= 0x80 ? kWideByte : (c < 0x20 || c == '"' || c == '\\') ? kEscapedByte : kPlainByte;
    return t;
}
constexpr auto kByteClasses = MakeByteClasses();
}  // namespace

void AppendJsonString(std::string& out, std::string_view v) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Remembered so that a byte beyond ASCII found midway can drop the opening quote and
    // everything appended so far, while keeping the text the caller already had in out.
    const size_t start = out.size();
    out += '"';
    size_t run = 0;  // start of the bytes not yet copied
    for (size_t i = 0; i < v.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(v[i]);
        const uint8_t kind = kByteClasses[c];
        if (kind == kPlainByte) continue;
        if (kind == kWideByte) {
            // Texts beyond ASCII go through the library's writer, which also replaces invalid UTF-8.
            out.resize(start);
            out += JsonUtility::Dump(Json(std::string(v)));
            return;
        }
        // Plain bytes are copied in runs, not one by one. The pending run must go out before the
        // escape to keep the order, and the next run starts after the escaped byte.
        out.append(v.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(v.data() + run, v.size() - run);
    out += '"';
}
void AppendJsonInt(std::string& out, int64_t v) {
    // Large enough for the longest value, -9223372036854775808, at 20 characters, so to_chars
    // cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
void AppendJsonUInt(std::string& out, uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
void AppendJsonDouble(std::string& out, double v) {
    v = Finite(v);
    // The library's own shortest round-trip text, as its writer produces it.
    char buf[64];
    // The library keeps a fraction on whole values: 1.0 is written as "1.0", where std::to_chars
    // would give "1". Its routine requires a finite number, which the call to Finite above
    // ensures.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}
void AppendJsonFloat(std::string& out, float v) {
    v = Finite(v);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // Takes the same route through the shortest decimal as JsonSetFloat, so both ways of writing a
    // float give the same digits.
    double d = v;
    std::from_chars(buf, r.ptr, d);
    AppendJsonDouble(out, d);
}
void AppendJsonVia(std::string& out, const void* value, void (*toJson)(const void*, Json&)) {
    Json tree;
    toJson(value, tree);
    out += JsonUtility::Dump(tree);
}

void JsonSetArray(Json& out) {
    out = Json::array();
}
Json& JsonAppend(Json& array) {
    // Adds a null placeholder for the caller to fill in. The returned reference holds only until
    // the next append to the same array, which may move the elements.
    array.push_back(nullptr);
    return array.back();
}
bool JsonIsString(const Json& in) {
    return in.is_string();
}
bool JsonIsNumber(const Json& in) {
    return in.is_number();
}
bool JsonIsArray(const Json& in) {
    return in.is_array();
}
// The library reports 1 for a scalar and 0 for null, so check JsonIsArray before treating this as
// an element count.
size_t JsonSize(const Json& in) {
    return in.size();
}
const Json& JsonAt(const Json& in, size_t index) {
    return in.at(index);
}

void ThrowJsonExpected(const Json& in, std::string_view expected) {
    throw JsonException(Format("expected {0}, found {1}", expected, in.type_name()));
}

std::string JsonGetString(const Json& in) {
    // Null reads as an empty string; the number and boolean readers refuse it.
    if (in.is_null()) return {};
    if (!in.is_string()) ThrowJsonExpected(in, "a string");
    return in.get<std::string>();
}

int64_t JsonGetInt(const Json& in, int64_t min, int64_t max, std::string_view typeName) {
    // Must come before the signed test, because is_number_integer is also true for unsigned values
    // and reading a large one as int64_t would wrap. Only max is checked here, which relies on min
    // being zero or less and max not being negative.
    if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        if (v > static_cast<uint64_t>(max)) ThrowOverflow(typeName);
        return static_cast<int64_t>(v);
    }
    int64_t v = 0;
    if (in.is_number_integer()) {
        v = in.get<int64_t>();
    } else if (in.is_number_float()) {
        double d = in.get<double>();
        // Accepts 3.0 and refuses 3.5. NaN is refused here too, since it differs from itself;
        // infinity passes and is caught by the range test below.
        if (d != std::floor(d)) ThrowJsonExpected(in, "a whole number");
        // The bound lies just under 2^63, about 9.223e18, so the cast that follows is always
        // defined.
        if (d < -9.2e18 || d > 9.2e18) ThrowOverflow(typeName);
        v = static_cast<int64_t>(d);
    } else {
        ThrowJsonExpected(in, "a number");
    }
    if (v < min || v > max) ThrowOverflow(typeName);
    return v;
}

uint64_t JsonGetUInt(const Json& in, uint64_t max, std::string_view typeName) {
    if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        if (v > max) ThrowOverflow(typeName);
        return v;
    }
    // Negative integers and floats take the signed path, where a minimum of 0 turns -1 into an
    // overflow. Its upper bound is INT64_MAX, so the real max is checked afterwards: 300.0 read as
    // a Byte passes the call and fails against 255.
    int64_t v = JsonGetInt(in, 0, INT64_MAX, typeName);
    if (static_cast<uint64_t>(v) > max) ThrowOverflow(typeName);
    return static_cast<uint64_t>(v);
}

bool JsonGetBool(const Json& in) {
    if (!in.is_boolean()) ThrowJsonExpected(in, "true or false");
    return in.get<bool>();
}

double JsonGetDouble(const Json& in) {
    if (!in.is_number()) ThrowJsonExpected(in, "a number");
    double v = in.get<double>();
    if (!std::isfinite(v)) ThrowOverflow("Double");
    return v;
}

float JsonGetFloat(const Json& in) {
    if (!in.is_number()) ThrowJsonExpected(in, "a number");
    double v = in.get<double>();
    // Up to half a float step above the largest float still rounds to it (its shortest text
    // "3.4028235e+38" reads back as slightly more).
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // Written as a negated comparison so that NaN is refused as well. The limit itself is excluded
    // because a value exactly halfway would round to infinity.
    if (!(std::fabs(v) < limit)) ThrowOverflow("Single");
    return static_cast<float>(v);
}

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max, std::string_view typeName) {
    std::string_view t = TrimSpaces(text);
    bool negative = false;
    // At most one sign is removed. A lone "-" leaves no digits and "+-5" leaves a non-digit, so
    // both are format errors.
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    if (!Magnitude(t, magnitude, overflow)) throw FormatException(kBadFormat);
    if (overflow) ThrowOverflow(typeName);
    if (negative) {
        // A negative value may reach 2^63, one more than the largest positive one. That magnitude
        // is mapped straight to INT64_MIN, because it does not fit int64_t before negation.
        if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1) ThrowOverflow(typeName);
        int64_t v =
            magnitude == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
        if (v < min) ThrowOverflow(typeName);
        return v;
    }
    if (magnitude > static_cast<uint64_t>(max)) ThrowOverflow(typeName);
    return static_cast<int64_t>(magnitude);
}

uint64_t ParseUnsigned(std::string_view text, uint64_t max, std::string_view typeName) {
    std::string_view t = TrimSpaces(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    if (!Magnitude(t, magnitude, overflow)) throw FormatException(kBadFormat);
    // A minus sign is valid syntax here: "-0" gives 0, while "-1" is an overflow and not a format
    // error.
    if (overflow || magnitude > max || (negative && magnitude != 0)) ThrowOverflow(typeName);
    return magnitude;
}

namespace {
template <class F>
F ParseFloating(std::string_view text, std::string_view typeName) {
    std::string_view t = TrimSpaces(text);
    // from_chars does not accept a leading plus, so it is removed by hand. The check for a
    // following minus is then needed, or "+-1" would parse as -1.
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t[0] == '-') throw FormatException(kBadFormat);
    }
    if (t.empty()) throw FormatException(kBadFormat);
    F v{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc::result_out_of_range) ThrowOverflow(typeName);
    // from_chars stops at the first character it cannot use, so the end pointer must be compared
    // to refuse "1.5x". Texts such as "inf" and "nan" do parse, although the JSON writers replace
    // those values with finite ones.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw FormatException(kBadFormat);
    return v;
}
}  // namespace

float ParseFloat(std::string_view text) {
    return ParseFloating<float>(text, "Single");
}
double ParseDouble(std::string_view text) {
    return ParseFloating<double>(text, "Double");
}

bool ParseBool(std::string_view text) {
    std::string_view t = TrimSpaces(text);
    if (EqualsIgnoreCase(t, "True")) return true;
    if (EqualsIgnoreCase(t, "False")) return false;
    // The message quotes the text as given, before trimming.
    throw FormatException(Format("String '{0}' was not recognized as a valid Boolean.", text));
}

std::string IntegerTypeName(size_t bytes, bool isSigned) {
    // One-byte types have names of their own; the others are built from the bit count, so 4 signed
    // bytes give "Int32" and 8 unsigned bytes give "UInt64".
    if (bytes == 1) return isSigned ? "SByte" : "Byte";
    return (isSigned ? "Int" : "UInt") + std::to_string(bytes * 8);
}

void ThrowInvalidCastFromString(std::string_view typeName) {
    throw InvalidCastException(Format("Invalid cast from 'String' to '{0}'.", typeName));
}

}  // namespace Engine::detail
