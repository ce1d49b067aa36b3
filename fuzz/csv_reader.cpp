// CSV text to rows, and rows to typed objects.
#include <string>
#include <vector>

#include "framework/Utilities/CsvParser.h"
#include "fuzz/FuzzSupport.h"

namespace {
// The gap makes value and position differ: Rare is entry 1 in the table below but has the value 7.
enum class Kind { Plain = 0, Rare = 7 };
// One column for each kind of conversion: text, integer, float, bool, enum and list.
struct Row {
    std::string key;
    int count = 0;
    float weight = 0;
    bool flag = false;
    Kind kind = Kind::Plain;
    std::vector<int> list;
    static void Reflect(Engine::TypeBuilder<Row>& t) {
        t.Field("key", &Row::key);
        t.Field("count", &Row::count);
        t.Field("weight", &Row::weight);
        t.Field("flag", &Row::flag);
        t.Field("kind", &Row::kind);
        t.Field("list", &Row::list);
    }
};
}  // namespace

// Must come before DeserializeToList<Row> is used below, because a specialization has to be
// declared before the first use that would instantiate the template.
template <>
struct Engine::EnumInfo<Kind> {
    using enum Kind;
    static constexpr EnumEntry<Kind> entries[] = {{"Plain", Plain}, {"Rare", Rare}};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same text is read under each escape rule, since a quote or backslash can end a field
    // under one and not another.
    for (auto escape :
         {Basalt::CsvReader::QuotationEscape::Double, Basalt::CsvReader::QuotationEscape::BackSlash,
          Basalt::CsvReader::QuotationEscape::Both}) {
        Basalt::CsvReader::Config config;
        config.SetQuotationEscape(escape);
        (void)Basalt::CsvReader::Read(text, &config);
    }
    try {
        (void)Basalt::CsvParser::DeserializeToList<Row>(text);
    } catch (const std::exception&) {
        // Refused input is reported by an exception; only a crash is a finding.
    }
    return 0;
}
