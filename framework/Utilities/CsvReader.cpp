#include "framework/Utilities/CsvReader.h"

#include <algorithm>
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
    for (size_t i = 0; i < inner.size();) {
        if (i + 1 < inner.size() && inner[i + 1] == Quotation &&
            ((doubled && inner[i] == Quotation) || (backslash && inner[i] == '\\'))) {
            out += Quotation;
            i += 2;
        } else {
            out += inner[i++];
        }
    }
    return out;
}

namespace {
std::vector<Row> ReadAll(std::string_view text, const Config& config) {
    std::vector<Row> result;
    bool haveRow = false;  // the last row of `result` is still being filled
    bool open = false;     // a quoted field runs on
    int quotes = 0;
    std::string field;
    size_t lineNumber = 0, openedOnLine = 0;

    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        // One line: up to LF, CR or CRLF, terminator excluded.
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r') ++lineEnd;
        std::string_view line(p, static_cast<size_t>(lineEnd - p));
        p = lineEnd;
        if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
        ++lineNumber;

        size_t start = 0;
        while (true) {
            size_t comma = line.find(Separator, start);
            bool lastPiece = comma == std::string_view::npos;
            std::string_view piece = line.substr(start, lastPiece ? std::string_view::npos : comma - start);
            bool plain = false;
            if (!open) {
                quotes = CheckQuotation(piece);
                if (quotes == 0)
                    plain = true;
                else
                    field.assign(piece);
            } else {
                field.append(piece);
                quotes += CountQuotation(piece);
            }
            if (quotes % 2 == 0) {
                if (!haveRow) {
                    result.emplace_back();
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
            start = comma + 1;
        }
        if (open)
            field += ReturnCode;
        else
            haveRow = false;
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
