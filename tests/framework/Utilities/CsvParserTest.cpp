#include <gtest/gtest.h>

#include <sstream>

#include "framework/Utilities/CsvColumnAttribute.h"
#include "framework/Utilities/CsvParser.h"

namespace Demo {

enum class Voice { None = 0, English = 1, Japanese = 2 };

struct TextBase {
    std::string key = "base";
    std::string note;
    static void Reflect(Engine::TypeBuilder<TextBase>& t) {
        t.Field("key", &TextBase::key);
        t.Field("note", &TextBase::note);
    }
};

struct TextRow : TextBase {
    std::string key;  // hides TextBase::key
    int count = 7;
    float seconds = 1.5f;
    Voice voice = Voice::None;
    static void Reflect(Engine::TypeBuilder<TextRow>& t) {
        t.Base<TextBase>();
        t.Field("key", &TextRow::key).Attribute<Basalt::CsvColumnAttribute>();
        t.Field("count", &TextRow::count);
        t.Field("seconds", &TextRow::seconds);
        t.Field("voice", &TextRow::voice);
    }
};

}  // namespace Demo

namespace Engine {
template <>
struct EnumInfo<Demo::Voice> {
    using enum Demo::Voice;
    static constexpr EnumEntry<Demo::Voice> entries[] = {
        {"None", None}, {"English", English}, {"Japanese", Japanese}};
};
}  // namespace Engine

using Basalt::CsvParser::DeserializeToList;
using Demo::TextRow;

TEST(CsvParserTest, RowsBecomeObjectsByHeaderLabel) {
    const std::string text =
        "key,count,seconds,voice,unknown,note\n"
        "greeting, 42 ,2.5,Japanese,ignored,\"多行\n說明\"\n"
        "short,,\n"
        "extra,1,0.5,1,x,n,beyond the header\n";
    auto rows = DeserializeToList<TextRow>(text);
    ASSERT_EQ(rows.size(), 3u);

    EXPECT_EQ(rows[0].key, "greeting");  // the row type's own field wins over the base's
    EXPECT_EQ(rows[0].TextBase::key, "base");
    EXPECT_EQ(rows[0].count, 42);
    EXPECT_EQ(rows[0].seconds, 2.5f);
    EXPECT_EQ(rows[0].voice, Demo::Voice::Japanese);
    EXPECT_EQ(rows[0].note, "多行\n說明");

    EXPECT_EQ(rows[1].key, "short");
    EXPECT_EQ(rows[1].count, 7);  // blank cell: constructed value kept
    EXPECT_EQ(rows[1].seconds, 1.5f);
    EXPECT_EQ(rows[1].voice, Demo::Voice::None);  // column beyond a short row

    EXPECT_EQ(rows[2].voice, Demo::Voice::English);  // enumeration by number
    EXPECT_EQ(rows[2].note, "n");
    EXPECT_TRUE(Engine::TypeOf<TextRow>().FindField("key")->HasAttribute<Basalt::CsvColumnAttribute>());
}

TEST(CsvParserTest, HeaderOnlyGivesNoObjectsAndEmptyTextFails) {
    EXPECT_TRUE(DeserializeToList<TextRow>("key,count\n").empty());
    try {
        DeserializeToList<TextRow>("");
        ADD_FAILURE() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Rows not enough.");
    }
}

TEST(CsvParserTest, ConversionFailureNamesFieldValueAndCause) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"count\n4x\n",
         "Value convert failed. field:Int32 count value:4x exception:Input string was not in a correct "
         "format."},
        {"voice\n Japanese,\nFrench\n",
         "Value convert failed. field:Voice voice value:French exception:Requested value 'French' was not "
         "found."},
        {"seconds\n\" 1e99 \"\n",
         "Value convert failed. field:Single seconds value: 1e99  exception:Value was either too large or "
         "too small "
         "for a Single."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            DeserializeToList<TextRow>(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const Engine::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(CsvParserTest, SetValueKeepsTextAsIsAndTrimsNumbers) {
    const auto& type = Engine::TypeOf<TextRow>();
    TextRow row;
    Basalt::CsvParser::SetValue(&row, *type.FindField("key"), "  spaced  ");
    Basalt::CsvParser::SetValue(&row, *type.FindField("count"), " 42 ");
    Basalt::CsvParser::SetValue(&row, *type.FindField("seconds"), "   ");
    Basalt::CsvParser::SetValue(&row, *type.FindField("voice"), " English ");
    EXPECT_EQ(row.key, "  spaced  ");
    EXPECT_EQ(row.count, 42);
    EXPECT_EQ(row.seconds, 1.5f);
    EXPECT_EQ(row.voice, Demo::Voice::English);
}

TEST(CsvParserTest, SelectorAndStreamForms) {
    // A selector that maps upper-case labels and leaves the rest unused.
    Basalt::CsvParser::FieldSelector upper = [](const Engine::TypeInfo& type, std::string_view label) {
        std::string lower(label);
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return lower == std::string(label) ? nullptr : type.FindField(lower);
    };
    std::istringstream in("KEY,count\nk,5\n");
    auto rows = DeserializeToList<TextRow>(in, upper);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "k");
    EXPECT_EQ(rows[0].count, 7);
    std::istringstream plain("count\n3\n");
    EXPECT_EQ(DeserializeToList<TextRow>(plain)[0].count, 3);
}
