#include "framework/Utilities/CsvReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Basalt::CsvReader {

const Config& DefaultConfig() {
    static const Config config;
    return config;
}

int CountQuotation(std::string_view fragment) {
    return static_cast<int>(std::count(fragment.begin(), fragment.end(), Quotation));
}

int CheckQuotation(std::string_view fragment) {
    if (fragment.empty() || fragment.front() != Quotation) return 0;
    return CountQuotation(fragment);
}

std::string Normalize(std::string_view word, enum QuotationEscape quotationEscape) {
    // Drop the opening mark and everything from the last mark on. A word without a closing mark
    // (only reachable by calling this directly) keeps all of its text after the opening one.
    size_t last = word.rfind(Quotation);
    std::string_view inner = (last == std::string_view::npos || last == 0)
                                 ? word.substr(std::min<size_t>(1, word.size()))
                                 : word.substr(1, last - 1);
    bool doubled = quotationEscape == QuotationEscape::Double || quotationEscape == QuotationEscape::Both;
    bool backslash =
        quotationEscape == QuotationEscape::BackSlash || quotationEscape == QuotationEscape::Both;
    if (!doubled && !backslash) return std::string(inner);
    std::string out;
    out.reserve(inner.size());
    // Every escape ends in a quotation mark: copy the text up to the next mark in one piece.
    size_t i = 0;
    while (i < inner.size()) {
        size_t q = inner.find(Quotation, i);
        if (q == std::string_view::npos) {
            out.append(inner.substr(i));
            break;
        }
        if (backslash && q > i && inner[q - 1] == '\\') {
            // A backslash escape starts one position earlier than a pair ending at q.
            out.append(inner.substr(i, q - 1 - i));
            out += Quotation;
            i = q + 1;
        } else if (doubled && q + 1 < inner.size() && inner[q + 1] == Quotation) {
            out.append(inner.substr(i, q - i + 1));
            i = q + 2;
        } else {
            out.append(inner.substr(i, q - i + 1));
            i = q + 1;
        }
    }
    return out;
}

namespace {
// The characters that end a piece or count as a quotation mark; everything else is skipped.
constexpr auto kStops = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(Separator)] = true;
    stops[static_cast<unsigned char>(Quotation)] = true;
    stops['\n'] = true;
    stops['\r'] = true;
    return stops;
}();

// Whether any of the next eight bytes is a stop character (a word-at-a-time zero-byte test).
inline bool HasStop8(const char* p) {
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    auto zero = [](uint64_t x) { return (x - ones) & ~x & highs; };
    return (zero(v ^ (ones * static_cast<unsigned char>(Separator))) |
            zero(v ^ (ones * static_cast<unsigned char>(Quotation))) | zero(v ^ (ones * '\n')) |
            zero(v ^ (ones * '\r'))) != 0;
}

std::vector<Row> ReadAll(std::string_view text, const Config& config) {
    std::vector<Row> result;
    bool haveRow = false;  // the last row of `result` is still being filled
    bool open = false;     // a quoted field runs on
    int quotes = 0;
    std::string field;
    size_t lineNumber = 0, openedOnLine = 0;

    size_t lastRowSize = 1;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        ++lineNumber;
        // Pieces of one line: up to a comma, or to LF, CR or CRLF (terminator excluded).
        while (true) {
            const char* pieceStart = p;
            int pieceQuotes = 0;
            while (true) {
                while (end - p >= 8 && !HasStop8(p)) p += 8;
                while (p < end && !kStops[static_cast<unsigned char>(*p)]) ++p;
                if (p == end || *p != Quotation) break;
                ++pieceQuotes;
                ++p;
            }
            char c = p < end ? *p : 0;
            std::string_view piece(pieceStart, static_cast<size_t>(p - pieceStart));
            bool lastPiece = p == end || c != Separator;
            if (!lastPiece) ++p;  // the comma
            bool plain = false;
            if (!open) {
                quotes = piece.empty() || piece.front() != Quotation ? 0 : pieceQuotes;
                if (quotes == 0)
                    plain = true;
                else
                    field.assign(piece);
            } else {
                field.append(piece);
                quotes += pieceQuotes;
            }
            if (quotes % 2 == 0) {
                if (!haveRow) {
                    result.emplace_back().reserve(lastRowSize);
                    haveRow = true;
                }
                if (plain)
                    result.back().emplace_back(piece);
                else
                    result.back().push_back(Normalize(field, config.QuotationEscape()));
                open = false;
                quotes = 0;
            } else {
                if (!open) openedOnLine = lineNumber;
                open = true;
                if (!lastPiece) field += Separator;
            }
            if (lastPiece) break;
        }
        if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
        if (open) {
            field += ReturnCode;
        } else {
            lastRowSize = result.back().size();
            haveRow = false;
        }
    }
    if (open) {
        Engine::Debug::LogWarning(Engine::Format(
            "[CsvReader] A quoted field opened on line {0} is never closed; it and the rest of the text are "
            "dropped.",
            openedOnLine));
    }
    return result;
}
}  // namespace

std::vector<Row> Read(std::string_view text, const Config* config) {
    return ReadAll(text, config ? *config : DefaultConfig());
}

std::vector<Row> Read(std::istream& stream, const Config* config) {
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return ReadAll(text, config ? *config : DefaultConfig());
}

}  // namespace Basalt::CsvReader
