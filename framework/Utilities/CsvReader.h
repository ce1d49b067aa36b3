#pragma once
// Comma-separated text to rows of text fields, with the reader's own quoting rules: a field is
// quoted only when its very first character is a quotation mark, quotation marks are counted
// rather than paired, and a quoted field is cut at its last quotation mark. A quoted field may
// span lines (joined by one line feed); fields are never trimmed.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/CsvTable.h"

namespace Basalt::CsvReader {

inline constexpr char Quotation = '"';
inline constexpr char Separator = ',';
inline constexpr char ReturnCode = '\n';

// How a quotation mark is written inside a quoted field: "" , \" or either.
enum class QuotationEscape { Double = 0, BackSlash = 1, Both = 2 };

class Config {
public:
    enum QuotationEscape QuotationEscape() const { return m_quotationEscape; }
    void SetQuotationEscape(enum QuotationEscape value) { m_quotationEscape = value; }

private:
    enum QuotationEscape m_quotationEscape = QuotationEscape::Double;
};

// The configuration used when a caller passes none (Double).
const Config& DefaultConfig();

using Row = RowView;

// Reads the whole text. A quoted field still open at the end of the text is dropped, with a
// warning in the log; the fields before it stay. A text of 4 GiB or more is refused (an error in
// the log and no rows).
Table Read(std::string_view text, const Config* config = nullptr);
Table Read(std::istream& stream, const Config* config = nullptr);

// The steps of reading, exposed for the parser and tests.
// Number of quotation marks in the fragment.
int CountQuotation(std::string_view fragment);
// 0 unless the fragment starts with a quotation mark; then its CountQuotation.
int CheckQuotation(std::string_view fragment);
// The text between the opening and the last quotation mark, escapes replaced.
std::string Normalize(std::string_view word, enum QuotationEscape quotationEscape);

}  // namespace Basalt::CsvReader
