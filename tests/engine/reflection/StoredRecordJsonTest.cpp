// Records kept in save files: enumerations written as numbers where a field asks for it, and a
// strict, quiet read that reports damage instead of logging and patching over it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/reflection/Reflection.h"

namespace StoredDemo {

// The values differ from the positions in the entry list, so a written 20 can only be the enum's
// value and not an index.
enum class Level { Low = 1, High = 20 };

// Does not ask for numbers itself. When Record writes its leaf, the option comes from Record's
// field.
struct Leaf {
    Level level = Level::High;
    static void Reflect(Engine::TypeBuilder<Leaf>& t) { t.Field("level", &Leaf::level); }
};

// named is the unmarked control. The marked fields try the option on a single enum, on a vector
// and on a nested struct whose own field is unmarked.
struct Record {
    Level named = Level::Low;
    Level number = Level::High;
    std::vector<Level> list{Level::Low, Level::High};
    Leaf leaf;
    int count = 0;
    float volume = 0.5f;
    double total = 0;
    static void Reflect(Engine::TypeBuilder<Record>& t) {
        t.Field("named", &Record::named);
        t.Field("number", &Record::number).EnumsAsNumbers();
        t.Field("list", &Record::list).EnumsAsNumbers();
        t.Field("leaf", &Record::leaf).EnumsAsNumbers();
        t.Field("count", &Record::count);
        t.Field("volume", &Record::volume);
        t.Field("total", &Record::total);
    }
};

}  // namespace StoredDemo

template <>
struct Engine::EnumInfo<StoredDemo::Level> {
    using enum StoredDemo::Level;
    static constexpr EnumEntry<StoredDemo::Level> entries[] = {{"Low", Low}, {"High", High}};
};

using StoredDemo::Level;
using StoredDemo::Record;

TEST(StoredRecordJsonTest, FieldsMarkedEnumsAsNumbersWriteNumbersAndReadBoth) {
    Record r;
    EXPECT_EQ(
        Engine::JsonUtility::ToJson(r),
        R"({"named":"Low","number":20,"list":[1,20],"leaf":{"level":20},"count":0,"volume":0.5,"total":0.0})");
    // The switch ends with its field: a later write of the nested type alone uses names.
    EXPECT_EQ(Engine::JsonUtility::ToJson(r.leaf), R"({"level":"High"})");

    // The option affects writing alone: the unmarked named accepts 20 here, and the marked number
    // accepts "Low".
    auto back = Engine::JsonUtility::TryFromJsonStrict<Record>(
        R"({"named":20,"number":"Low","list":[20],"leaf":{"level":1}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->named, Level::High);
    EXPECT_EQ(back->number, Level::Low);
    // The list that was read replaces the two default elements; it is not appended to them.
    EXPECT_EQ(back->list, std::vector<Level>{Level::High});
    EXPECT_EQ(back->leaf.level, Level::Low);
}

TEST(StoredRecordJsonTest, StrictReadRefusesDamageQuietly) {
    struct Case {
        const char* json;
        // An empty string is found in any text, so for those cases only the later check that error
        // is not empty demands a reason.
        const char* why;  // a piece of the reported reason
    };
    // 1e39 is a valid double but lies beyond the largest float, about 3.4e38, so volume refuses it
    // instead of turning it into infinity. 1e400 is too large even for a double.
    const Case cases[] = {
        {R"({"count":1)", "not valid JSON"}, {R"([1,2])", "expected an object"},
        {R"({"count":"many"})", ""},         {R"({"leaf":{"level":[1]}})", ""},
        {R"({"list":{"a":1}})", "array"},    {R"({"volume":null})", "a number"},
        {R"({"volume":1e39})", "Single"},    {R"({"volume":-3.5e38})", "Single"},
        {R"({"volume":1e400})", ""},         {R"({"total":1e400})", ""},
    };
    // Stays active for the whole test: it must still be empty after all the strict reads, and the
    // lenient read at the end then adds the one warning that is counted.
    Engine::LogCapture log;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Engine::JsonUtility::TryFromJsonStrict<Record>(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.json << " -> " << error;
        EXPECT_FALSE(error.empty()) << c.json;
    }
    EXPECT_TRUE(log.Entries().empty());

    // Absent keys keep their defaults and unknown keys are ignored, as in the lenient read.
    auto partial = Engine::JsonUtility::TryFromJsonStrict<Record>(R"({"count":7,"other":true})");
    // Without an error pointer the strict read still works; the result alone tells whether it
    // succeeded.
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->count, 7);
    EXPECT_EQ(partial->number, Level::High);

    // The lenient read still patches over a bad field with a warning.
    Record lenient = Engine::JsonUtility::FromJson<Record>(R"({"count":"many","named":20})");
    // One unusable field does not discard the rest: named is read although count was not.
    EXPECT_EQ(lenient.named, Level::High);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST(StoredRecordJsonTest, NonFiniteNumbersAreWrittenAsFiniteOnesThatReadBack) {
    // volume and total are what gets written, volumeBack and totalBack what a read must return.
    struct Case {
        float volume;
        double total;
        float volumeBack;
        double totalBack;
    };
    // Infinity becomes the largest finite number of the field's own type with the same sign, so
    // volume ends at FLT_MAX and total at -DBL_MAX. NaN becomes 0. In the last row total is finite
    // and must come through unchanged beside a replaced volume.
    const Case cases[] = {
        {INFINITY, -INFINITY, FLT_MAX, -DBL_MAX},
        {NAN, NAN, 0, 0},
        {-INFINITY, 2.5, -FLT_MAX, 2.5},
    };
    for (const auto& c : cases) {
        Record r;
        r.volume = c.volume;
        r.total = c.total;
        // A new capture for each case keeps the errors of one row from satisfying the next.
        Engine::LogCapture log;
        const std::string json = Engine::JsonUtility::ToJson(r);
        // JSON has no literal for infinity or NaN, and the JSON library writes null for them. The
        // strict read refuses null for a number, so such a record could not be loaded again.
        EXPECT_EQ(json.find("null"), std::string::npos) << json;
        // At least one, since a row can hold one or two non-finite fields.
        EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
        std::string error;
        auto back = Engine::JsonUtility::TryFromJsonStrict<Record>(json, &error);
        ASSERT_TRUE(back) << json << " -> " << error;
        EXPECT_EQ(back->volume, c.volumeBack);
        EXPECT_EQ(back->total, c.totalBack);
    }
}
