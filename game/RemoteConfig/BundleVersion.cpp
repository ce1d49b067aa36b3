/*
 * Turns dotted text into three integers and orders two versions by the leftmost part that differs.
 * The constructor splits the text and hands each piece to ParsePiece. Malformed input becomes
 * zeros instead of an error, which IsEmpty can then detect when all three parts are zero.
 */
#include "game/RemoteConfig/BundleVersion.h"

#include <cctype>
#include <limits>
#include <vector>

namespace Tarn::RemoteConfig {

int32_t BundleVersion::ParsePiece(std::string_view piece) {
    // std::isspace is undefined for negative char values, so bytes above 127 need the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) return 0;
    int64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // The bound is one above the int32_t maximum so that -2147483648 gets through; a positive
        // 2147483648 also passes here and is refused by the range test below. Stopping early keeps
        // long digit runs from overflowing int64_t.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return 0;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(value);
}

BundleVersion::BundleVersion(std::string_view text) {
    if (text.empty()) return;
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == text.npos ? text.npos : dot - start));
        if (dot == text.npos) break;
        start = dot + 1;
    }
    // "1.2" gives two pieces and "1.2.3." gives four, the last one empty; both leave the version
    // at 0.0.0.
    if (pieces.size() != 3) return;
    Major = ParsePiece(pieces[0]);
    Version = ParsePiece(pieces[1]);
    Number = ParsePiece(pieces[2]);
}

CompareResult BundleVersion::Compare(const BundleVersion& target) const {
    auto compare = [](int32_t a, int32_t b) {
        return a > b ? CompareResult::Larger : a < b ? CompareResult::Smaller : CompareResult::Equal;
    };
    // Parts compare as numbers, not text: 1.10.0 is larger than 1.9.5 because 10 > 9 settles it
    // before Number is read.
    if (Major != target.Major) return compare(Major, target.Major);
    if (Version != target.Version) return compare(Version, target.Version);
    return compare(Number, target.Number);
}

}  // namespace Tarn::RemoteConfig
