#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Debug.h"
#include "framework/Utilities/CsvReader.h"

using Basalt::CsvReader::Config;
using Basalt::CsvReader::QuotationEscape;
using Basalt::CsvReader::Read;
using Rows = std::vector<std::vector<std::string>>;

namespace {

Config WithEscape(QuotationEscape e) {
    Config c;
    c.SetQuotationEscape(e);
    return c;
}

struct Case {
    const char* name;
    std::string text;
    Rows expected;
    QuotationEscape escape = QuotationEscape::Double;
    bool warns = false;
};

}  // namespace

TEST(CsvReaderTest, EdgeCaseTable) {
    const Case cases[] = {
        {"empty text has no line", "", {}},
        {"empty line is one empty field", "\n", {{""}}},
        {"empty pieces are kept", "a,,b", {{"a", "", "b"}}},
        {"trailing comma gives a last empty field", "a,b,", {{"a", "b", ""}}},
        {"comma inside quotes stays", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"doubled quotes", "\"x\"\"y\"", {{"x\"y"}}},
        {"empty quoted field", "a,\"\"", {{"a", ""}}},
        {"backslash escapes", "\"x\\\"y\\\"z\"", {{"x\"y\"z"}}, QuotationEscape::BackSlash},
        {"one backslash escape leaves an odd count open",
         "\"a\\\"b\"\nc",
         {},
         QuotationEscape::BackSlash,
         true},
        {"both escapes mixed", "\"a\"\"b\\\"c\\\"d\"", {{"a\"b\"c\"d"}}, QuotationEscape::Both},
        {"multi-line quoted Chinese cell (LF)",
         "k1,\"第一行，\n第二行「好」\",tail\nk2,x",
         {{"k1", "第一行，\n第二行「好」", "tail"}, {"k2", "x"}}},
        {"multi-line quoted cell (CRLF)", "k1,\"上\r\n下\"\r\nk2,x\r\n", {{"k1", "上\n下"}, {"k2", "x"}}},
        {"multi-line quoted cell (CR)", "k1,\"上\r下\"\rk2,x", {{"k1", "上\n下"}, {"k2", "x"}}},
        {"commas on the continued line", "\"a,\nb,c\",d", {{"a,\nb,c", "d"}}},
        {"LF, CR and CRLF all end lines", "a\rb\r\nc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a terminator at the end adds no line", "a\r\n\r\n", {{"a"}, {""}}},
        {"space before a quote makes a plain field", "a, \"b,c\"", {{"a", " \"b", "c\""}}},
        {"plain field keeps its quote", "ab\"c", {{"ab\"c"}}},
        {"text after the last quote is dropped", "\"ab\"cd", {{"ab"}}},
        {"fields are never trimmed", " x ,y", {{" x ", "y"}}},
        {"unclosed quote drops the rest",
         "a,b\nc,\"open\nmore,stuff",
         {{"a", "b"}, {"c"}},
         QuotationEscape::Double,
         true},
        {"unclosed quote on the first field creates no row", "\"never", {}, QuotationEscape::Double, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        Config config = WithEscape(c.escape);
        EXPECT_EQ(Read(c.text, &config), c.expected);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warns ? 1u : 0u);
    }
}

TEST(CsvReaderTest, UnclosedQuoteWarningNamesTheLine) {
    Engine::LogCapture log;
    auto rows = Read("key,text\nk1,\"never closed\nk2,b\n");
    EXPECT_EQ(rows, (Rows{{"key", "text"}, {"k1"}}));
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("opened on line 2"), std::string::npos);
}

TEST(CsvReaderTest, EscapeKindsOnlyReplaceTheirOwnEscape) {
    // A field with both kinds of escape (six marks, so it closes), as each configuration reads it.
    const std::string field = "\"a\"\"b\\\"c\\\"d\"";
    Config dbl = WithEscape(QuotationEscape::Double);
    Config bs = WithEscape(QuotationEscape::BackSlash);
    Config both = WithEscape(QuotationEscape::Both);
    Config none = WithEscape(static_cast<QuotationEscape>(7));
    EXPECT_EQ(Read(field, &dbl), (Rows{{"a\"b\\\"c\\\"d"}}));
    EXPECT_EQ(Read(field, &bs), (Rows{{"a\"\"b\"c\"d"}}));
    EXPECT_EQ(Read(field, &both), (Rows{{"a\"b\"c\"d"}}));
    EXPECT_EQ(Read(field, &none), (Rows{{"a\"\"b\\\"c\\\"d"}}));
}

TEST(CsvReaderTest, NormalizeScansEscapesFromTheLeft) {
    using Basalt::CsvReader::Normalize;
    EXPECT_EQ(Normalize("\"\\\"\"\"", QuotationEscape::Both), "\"\"");  // \" then a lone mark
    EXPECT_EQ(Normalize("\"\"\"\"\"", QuotationEscape::Double),
              "\"\"");                                                  // inner """: a pair, then a lone mark
    EXPECT_EQ(Normalize("\"a\"\"\"", QuotationEscape::Double), "a\"");  // the last mark closes
    EXPECT_EQ(Normalize("\"open", QuotationEscape::Double), "open");
    EXPECT_EQ(Normalize("", QuotationEscape::Double), "");
    EXPECT_EQ(Basalt::CsvReader::CheckQuotation("x\"\""), 0);
    EXPECT_EQ(Basalt::CsvReader::CheckQuotation("\"x\"\""), 3);
}

TEST(CsvReaderTest, StreamAndDefaultConfigReadAlike) {
    const std::string text = "key,value\nk,\"x\"\"y\"\n";
    std::istringstream in(text);
    EXPECT_EQ(Read(in), Read(text, &Basalt::CsvReader::DefaultConfig()));
    EXPECT_EQ(Basalt::CsvReader::DefaultConfig().QuotationEscape(), QuotationEscape::Double);
}

TEST(CsvReaderTest, LongFieldsWithStopsAtEveryOffset) {
    // Quotation marks, commas and line breaks at every position of long fields.
    std::string text;
    Rows expected;
    for (int n = 1; n < 40; ++n) {
        std::string pad(static_cast<size_t>(n), 'x');
        text += pad + ",\"" + pad + ",\"\"" + pad + "\n" + pad + "\"," + pad + "\"q\r\n";
        expected.push_back({pad, pad + ",\"" + pad + "\n" + pad, pad + "\"q"});
    }
    EXPECT_EQ(Read(text), expected);
}
