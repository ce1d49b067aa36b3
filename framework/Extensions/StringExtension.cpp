#include "framework/Extensions/StringExtension.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf16.h"

namespace StringExtension {
namespace {
using Engine::Utf16::FromUtf8;
using Engine::Utf16::IsHighSurrogate;
using Engine::Utf16::IsLowSurrogate;
using Engine::Utf16::ToUtf8;

// The units from `start` on, without a low surrogate whose high half was cut away.
std::string Tail(const std::u16string& u, size_t start) {
    if (start > 0 && start < u.size() && IsLowSurrogate(u[start]) && IsHighSurrogate(u[start - 1])) ++start;
    return ToUtf8(std::u16string_view(u).substr(start));
}

// The first `count` units, without a high surrogate whose low half was cut away.
std::string Head(const std::u16string& u, size_t count) {
    if (count > 0 && count < u.size() && IsHighSurrogate(u[count - 1]) && IsLowSurrogate(u[count])) --count;
    return ToUtf8(std::u16string_view(u).substr(0, count));
}

bool IsAsciiUpper(char16_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLowerOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
}  // namespace

std::string PadLeftWithZero(std::string_view s, int length) {
    if (length < 0)
        throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'totalWidth')");
    std::u16string u = FromUtf8(s);
    const size_t n = static_cast<size_t>(length);
    if (u.size() < n) u.insert(0, n - u.size(), u'0');
    return Tail(u, u.size() - n);
}

std::string Right(std::string_view s, int length) {
    std::u16string u = FromUtf8(s);
    if (length <= 0) return {};
    if (static_cast<size_t>(length) >= u.size()) return std::string(s);
    return Tail(u, u.size() - static_cast<size_t>(length));
}

std::string ToTitleUpper(std::string_view s) {
    std::u16string u = FromUtf8(s);
    if (u.size() < 2) {
        for (auto& c : u) c = Engine::Unicode::ToUpperInvariant(c);
    } else {
        u[0] = Engine::Unicode::ToUpperInvariant(u[0]);
    }
    return ToUtf8(u);
}

std::string ToTitleUpper(std::string_view s, char16_t splitter) {
    const std::u16string u = FromUtf8(s);
    std::u16string out;
    size_t start = 0;
    while (start <= u.size()) {
        size_t end = u.find(splitter, start);
        if (end == std::u16string::npos) end = u.size();
        if (end > start) {
            out.push_back(Engine::Unicode::ToUpperInvariant(u[start]));
            out.append(u, start + 1, end - start - 1);
        }
        start = end + 1;
    }
    return ToUtf8(out);
}

Engine::DateTime ToDateTime(std::string_view s, std::string_view format) {
    Engine::DateTime result;
    if (!Engine::DateTime::TryParseExact(s, format, result)) return Engine::DateTime::MinValue();
    return result;
}

bool IsInDateFormat(std::string_view s, std::string_view format) {
    Engine::DateTime result;
    return Engine::DateTime::TryParseExact(s, format, result);
}

std::string ToUnderscoreCase(std::string_view str) {
    const std::u16string u = FromUtf8(str);
    std::u16string out;
    for (size_t i = 0; i < u.size(); ++i) {
        if (i > 0 && IsAsciiUpper(u[i]) && IsAsciiLowerOrDigit(u[i - 1])) out.push_back(u'_');
        out.push_back(Engine::Unicode::ToLowerInvariant(u[i]));
    }
    return ToUtf8(out);
}

std::string CamelCaseWithSpace(std::string_view originString) {
    const std::u16string u = FromUtf8(originString);
    std::u16string out;
    for (size_t i = 0; i < u.size(); ++i) {
        // Not at a word boundary: the capital (a word character) follows another word character.
        if (i > 0 && IsAsciiUpper(u[i]) && Engine::Unicode::IsWordCharacter(u[i - 1])) out.push_back(u' ');
        out.push_back(u[i]);
    }
    return ToUtf8(out);
}

std::string Join(std::string_view firstValue, const std::vector<std::string>& joinValues) {
    std::string out(firstValue);
    for (const auto& v : joinValues) out += v;
    return out;
}

std::string SplitStringByWidth(std::string_view orignalString, int fixWidth, std::string_view endWith) {
    const std::u16string u = FromUtf8(orignalString);
    auto width = [](char16_t c) { return c < 256 ? 1 : 2; };
    long long total = 0;
    for (char16_t c : u) total += width(c);
    if (total <= fixWidth) return std::string(orignalString);
    size_t keep = 0;
    long long used = 0;
    while (keep < u.size() && used + width(u[keep]) <= fixWidth) used += width(u[keep++]);
    return Head(u, keep) + std::string(endWith);
}

}  // namespace StringExtension
