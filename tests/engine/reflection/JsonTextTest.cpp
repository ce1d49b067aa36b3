// Compact JSON is written straight from the values (saves are written this way); it must be
// the very text the library writes for the tree the same codecs build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflection/MathCodecs.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/Reflection.h"

namespace JsonTextDemo {

enum class Tone { Soft = 1, Loud = 2 };

// Leaves the choice of names or numbers for tone to whichever field holds the Part; written alone,
// it uses the name.
struct Part {
    std::string label;
    Tone tone = Tone::Soft;
    static void Reflect(Engine::TypeBuilder<Part>& t) {
        t.Field("label", &Part::label);
        t.Field("tone", &Part::tone);
    }
};

// The virtual destructor makes Base polymorphic, so the real type of an object behind a
// shared_ptr<Base> can be found at run time.
struct Base {
    virtual ~Base() = default;
    std::string name = "base";
    static void Reflect(Engine::TypeBuilder<Base>& t) { t.Field("name", &Base::name); }
};

struct Derived : Base {
    int level = 3;
    static void Reflect(Engine::TypeBuilder<Derived>& t) {
        t.Base<Base>();
        t.Field("level", &Derived::level);
    }
};

// Two fields under one key: the tree keeps one slot, at the first one's place.
struct Shadow : Base {
    std::string name = "shadow";
    static void Reflect(Engine::TypeBuilder<Shadow>& t) {
        t.Base<Base>();
        t.Field("name", &Shadow::name);
    }
};

// Gathers the kinds of value the two writers must agree on. named and number share a type and a
// default and differ only in EnumsAsNumbers, so both enum forms occur in one text.
struct Record {
    std::string text;
    float f = 0;
    double d = 0;
    int64_t i = 0;
    uint64_t u = 0;
    bool flag = false;
    Tone named = Tone::Loud;
    Tone number = Tone::Loud;
    std::vector<Part> parts;
    std::vector<float> floats;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so it
    // cannot be read like the other vectors.
    std::vector<bool> flags{true, false};
    std::shared_ptr<Base> shared;
    std::vector<std::shared_ptr<Base>> shapes;
    Engine::Vector3 position;
    static void Reflect(Engine::TypeBuilder<Record>& t) {
        t.Field("text", &Record::text);
        t.Field("f", &Record::f);
        t.Field("d", &Record::d);
        t.Field("i", &Record::i);
        t.Field("u", &Record::u);
        t.Field("flag", &Record::flag);
        t.Field("named", &Record::named);
        t.Field("number", &Record::number).EnumsAsNumbers();
        // The option sits on a vector of structs here, so both writers must agree on how it
        // reaches the tone inside each Part.
        t.Field("parts", &Record::parts).EnumsAsNumbers();
        t.Field("floats", &Record::floats);
        t.Field("flags", &Record::flags);
        t.Field("shared", &Record::shared);
        t.Field("shapes", &Record::shapes);
        t.Field("position", &Record::position);
    }
};

}  // namespace JsonTextDemo

template <>
struct Engine::EnumInfo<JsonTextDemo::Tone> {
    using enum JsonTextDemo::Tone;
    static constexpr EnumEntry<JsonTextDemo::Tone> entries[] = {{"Soft", Soft}, {"Loud", Loud}};
};

namespace {
using namespace JsonTextDemo;

// Gives the reference text: the type's codecs fill a Json tree, which is then dumped. The tests
// compare ToJson with this.
template <class T>
std::string TreeText(const T& obj) {
    Engine::Json tree;
    Engine::TypeOf<T>().WriteJson(&obj, tree);
    return Engine::JsonUtility::Dump(tree);
}

TEST(JsonTextTest, DirectTextEqualsTheTreesText) {
    Engine::TypeOf<Derived>();  // registered, so that a Base pointer to one writes its "$type"
    Engine::TypeOf<Shadow>();
    // Covers short escapes, control characters, multi-byte characters, bytes that never occur in
    // UTF-8 and a three-byte character cut after two. The last string needs its explicit length of
    // 12, since a conversion from a plain literal would stop at the nul.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quote \" and \\ slash /",
        "\b\f\n\r\t\x01\x1f\x7f",
        "鍵 and ü",
        "bad \xff\xfe utf-8",
        "cut \xe9\x8d",
        std::string("nul \0 inside", 12),
    };
    // Includes negative zero, the largest float, the smallest subnormal (1e-45f) and 2^24, beyond
    // which a float can no longer hold every whole number.
    const std::vector<float> floats = {0.0f,          -0.0f, 0.1f,         1.0f,   -2.5f, 1e-7f,
                                       3.4028235e38f, 1e20f, 123456789.0f, 1e-45f, 0.3f,  16777216.0f};
    const std::vector<double> doubles = {0.0, 0.1, 1e300, 5e-324, -1e-5, 1e15, 1e16, 123.456, 12345.5};
    for (const std::string& text : texts) {
        Record r;
        r.text = text;
        // The same text is also written inside a nested struct in a vector, next to a default
        // Part.
        r.parts = {Part{text, Tone::Loud}, Part{}};
        EXPECT_EQ(Engine::JsonUtility::ToJson(r), TreeText(r)) << text;
    }
    Record r;
    // Runs for the longer list and wraps the shorter one: with 12 floats and 9 doubles, k = 9
    // pairs 1e-45f with doubles[0].
    for (size_t k = 0; k < std::max(floats.size(), doubles.size()); ++k) {
        r.f = floats[k % floats.size()];
        r.d = doubles[k % doubles.size()];
        r.floats = floats;
        EXPECT_EQ(Engine::JsonUtility::ToJson(r), TreeText(r)) << k;
    }
    // The two extremes need separate signed and unsigned handling: the largest uint64_t does not
    // fit an int64_t, and a double could not hold it exactly.
    r.i = std::numeric_limits<int64_t>::min();
    r.u = std::numeric_limits<uint64_t>::max();
    r.flag = true;
    r.named = static_cast<Tone>(7);  // no name: written as its number
    r.position = Engine::Vector3(1.5f, -2, 0.1f);
    r.shared = std::make_shared<Derived>();
    // A null, an object of the declared type and two derived ones, so the text depends on what
    // each pointer really refers to.
    r.shapes = {nullptr, std::make_shared<Base>(), std::make_shared<Derived>(), std::make_shared<Shadow>()};
    EXPECT_EQ(Engine::JsonUtility::ToJson(r), TreeText(r));
    Shadow shadow;
    // The qualified name reaches the base's own member, so the two fields under the one key hold
    // different text.
    shadow.Base::name = "hidden";
    EXPECT_EQ(Engine::JsonUtility::ToJson(shadow), TreeText(shadow));
    // Pins the literal text as well, because comparing the two writers would not notice a change
    // that both of them share.
    EXPECT_EQ(Engine::JsonUtility::ToJson(Part{}), R"({"label":"","tone":"Soft"})");
}

}  // namespace
