#include "framework/Utilities/CsvReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {
// Appends to a std::string.
struct StringOut {
    std::string& out;
    void Append(const char* p, size_t n) { out.append(p, n); }
    void Put(char c) { out += c; }
};

// Writes over the text being read, never ahead of it: the output of a normalization is never
// longer than what it has read, so the source is always at or after the write position.
struct InPlaceOut {
    char* w;
    void Append(const char* p, size_t n) {
        if (p != w) std::memmove(w, p, n);
        w += n;
    }
    void Put(char c) { *w++ = c; }
};

// Drop the opening mark and everything from the last mark on, then replace the escapes. A word
// without a closing mark (only reachable by calling Normalize directly) keeps all of its text
// after the opening one.
template <class Out>
void NormalizeTo(std::string_view word, enum QuotationEscape quotationEscape, Out& out) {
    size_t last = word.rfind(Quotation);
    std::string_view inner = (last == std::string_view::npos || last == 0)
                                 ? word.substr(std::min<size_t>(1, word.size()))
                                 : word.substr(1, last - 1);
    bool doubled = quotationEscape == QuotationEscape::Double || quotationEscape == QuotationEscape::Both;
    bool backslash =
        quotationEscape == QuotationEscape::BackSlash || quotationEscape == QuotationEscape::Both;
    if (!doubled && !backslash) {
        out.Append(inner.data(), inner.size());
        return;
    }
    // Every escape ends in a quotation mark: copy the text up to the next mark in one piece.
    size_t i = 0;
    while (i < inner.size()) {
        size_t q = inner.find(Quotation, i);
        if (q == std::string_view::npos) {
            out.Append(inner.data() + i, inner.size() - i);
            break;
        }
        if (backslash && q > i && inner[q - 1] == '\\') {
            // A backslash escape starts one position earlier than a pair ending at q.
            out.Append(inner.data() + i, q - 1 - i);
            out.Put(Quotation);
            i = q + 1;
        } else if (doubled && q + 1 < inner.size() && inner[q + 1] == Quotation) {
            out.Append(inner.data() + i, q - i + 1);
            i = q + 2;
        } else {
            out.Append(inner.data() + i, q - i + 1);
            i = q + 1;
        }
    }
}
}  // namespace

std::string Normalize(std::string_view word, enum QuotationEscape quotationEscape) {
    std::string out;
    out.reserve(word.size());
    StringOut writer{out};
    NormalizeTo(word, quotationEscape, writer);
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

// The first stop character at or after p, or end.
inline const char* NextStop(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(Separator), quote = _mm_set1_epi8(Quotation);
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, quote)),
                                   _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (int bits = _mm_movemask_epi8(hit)) return p + __builtin_ctz(static_cast<unsigned>(bits));
        p += 16;
    }
#else
    // Eight bytes at a time, by the zero-byte test on the text xor each stop.
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto zero = [](uint64_t x) { return (x - ones) & ~x & highs; };
    while (end - p >= 8) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        if ((zero(v ^ (ones * static_cast<unsigned char>(Separator))) |
             zero(v ^ (ones * static_cast<unsigned char>(Quotation))) | zero(v ^ (ones * '\n')) |
             zero(v ^ (ones * '\r'))) != 0)
            break;
        p += 8;
    }
#endif
    while (p < end && !kStops[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// Turns every CR and CRLF of the text into one LF, in place; returns the new length. A quoted
// field that ran over lines ended by CR holds them, as one LF each.
size_t JoinWithLineFeeds(char* s, size_t n) {
    char* w = s;
    for (size_t r = 0; r < n; ++r) {
        if (s[r] == '\r') {
            *w++ = ReturnCode;
            if (r + 1 < n && s[r + 1] == '\n') ++r;
        } else {
            *w++ = s[r];
        }
    }
    return static_cast<size_t>(w - s);
}
}  // namespace

// Fills a table from its own copy of the text: plain fields are views of it as it stands, and
// quoted fields are rewritten in place (joined lines, escapes replaced) over their raw text.
class TableBuilder {
public:
    static Table Build(std::string text, const Config& config) {
        Table table;
        if (text.size() >= UINT32_MAX) {
            Engine::Debug::LogError(Engine::Format(
                "[CsvReader] A text of {0} bytes is too long to read; no rows are read.", text.size()));
            return table;
        }
        table.m_buffer = std::move(text);
        table.m_fields.reserve(table.m_buffer.size() / 16 + 1);
        TableBuilder b(table, config);
        b.Run();
        return table;
    }

private:
    TableBuilder(Table& table, const Config& config) : m_table(table), m_escape(config.QuotationEscape()) {}

    void Emit(size_t begin, size_t size) {
        if (!m_haveRow) {
            m_table.m_rowStarts.push_back(static_cast<uint32_t>(m_table.m_fields.size()));
            m_haveRow = true;
        }
        m_table.m_fields.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(size)});
    }

    void Run() {
        char* base = m_table.m_buffer.data();
        const char* p = base;
        const char* end = p + m_table.m_buffer.size();
        bool open = false;    // a quoted field runs on
        bool openCR = false;  // ... over a line ended by CR or CRLF
        int quotes = 0;
        size_t fieldStart = 0, lineNumber = 0, openedOnLine = 0;
        while (p < end) {
            ++lineNumber;
            // Pieces of one line: up to a comma, or to LF, CR or CRLF (terminator excluded).
            while (true) {
                const char* pieceStart = p;
                int pieceQuotes = 0;
                while (true) {
                    p = NextStop(p, end);
                    if (p == end || *p != Quotation) break;
                    ++pieceQuotes;
                    ++p;
                }
                const char* pieceEnd = p;
                bool lastPiece = p == end || *p != Separator;
                if (!lastPiece) ++p;  // the comma, kept in a quoted field's raw text
                if (!open) {
                    quotes = pieceStart == pieceEnd || *pieceStart != Quotation ? 0 : pieceQuotes;
                    if (quotes == 0) {
                        Emit(static_cast<size_t>(pieceStart - base),
                             static_cast<size_t>(pieceEnd - pieceStart));
                        if (lastPiece) break;
                        continue;
                    }
                    fieldStart = static_cast<size_t>(pieceStart - base);
                    openCR = false;
                } else {
                    quotes += pieceQuotes;
                }
                if (quotes % 2 == 0) {
                    char* s = base + fieldStart;
                    size_t n = static_cast<size_t>(pieceEnd - s);
                    if (openCR) n = JoinWithLineFeeds(s, n);
                    InPlaceOut out{s};
                    NormalizeTo(std::string_view(s, n), m_escape, out);
                    Emit(fieldStart, static_cast<size_t>(out.w - s));
                    open = false;
                    quotes = 0;
                } else if (!open) {
                    openedOnLine = lineNumber;
                    open = true;
                }
                if (lastPiece) break;
            }
            if (p < end) {
                if (*p == '\r') {
                    openCR |= open;
                    p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
                } else {
                    ++p;
                }
            }
            if (!open) m_haveRow = false;
        }
        if (open) {
            Engine::Debug::LogWarning(Engine::Format(
                "[CsvReader] A quoted field opened on line {0} is never closed; it and the rest of the text "
                "are dropped.",
                openedOnLine));
        }
    }

    Table& m_table;
    enum QuotationEscape m_escape;
    bool m_haveRow = false;  // the last row of the table is still being filled
};

Table Read(std::string_view text, const Config* config) {
    return TableBuilder::Build(std::string(text), config ? *config : DefaultConfig());
}

Table Read(std::istream& stream, const Config* config) {
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return TableBuilder::Build(std::move(text), config ? *config : DefaultConfig());
}

// The table's own parts.
RowView Table::at(size_t row) const {
    if (row >= size()) throw std::out_of_range("CSV row index out of range");
    return (*this)[row];
}

std::string_view RowView::at(size_t i) const {
    if (i >= m_count) throw std::out_of_range("CSV field index out of range");
    return (*this)[i];
}

std::vector<std::string> RowView::ToStrings() const {
    return std::vector<std::string>(begin(), end());
}

bool RowView::operator==(const RowView& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool RowView::operator==(const std::vector<std::string>& other) const {
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](std::string_view a, const std::string& b) { return a == b; });
}

bool Table::operator==(const Table& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if (!((*this)[i] == other[i])) return false;
    return true;
}

bool Table::operator==(const std::vector<std::vector<std::string>>& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if (!((*this)[i] == other[i])) return false;
    return true;
}

void PrintTo(const RowView& row, std::ostream* os) {
    *os << "{";
    bool first = true;
    for (std::string_view f : row) {
        *os << (first ? "\"" : ", \"") << f << "\"";
        first = false;
    }
    *os << "}";
}

void PrintTo(const Table& table, std::ostream* os) {
    *os << "{";
    for (size_t i = 0; i < table.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(table[i], os);
    }
    *os << "}";
}

}  // namespace Basalt::CsvReader
