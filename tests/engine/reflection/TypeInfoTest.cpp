/*
 * Checks reflection by registering demo types and then working on their objects by name: typed
 * field access, conversion from text, JSON in both directions, base chains, factories and method
 * calls. A type registers through its own static Reflect or through a Reflection specialisation
 * outside it, and TypeOf gives the description that the helpers work from. Registration order
 * matters, since it sets the order of fields, JSON keys and read warnings. Tests that expect
 * messages hold a LogCapture while the read runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeInfo.h"

namespace Demo {

enum class Mode { Off = 0, On = 1 };

// The defaults are neither zero nor empty, so a member that kept its default can be told from one
// that was cleared. The defaulted comparison lets tests compare whole objects at once.
struct Inner {
    int count = 3;
    std::string label = "x";
    bool operator==(const Inner&) const = default;
    static void Reflect(Engine::TypeBuilder<Inner>& t) {
        t.Field("count", &Inner::count);
        t.Field("label", &Inner::label);
    }
};

// Has a field for each kind the tests distinguish. A field added or moved here also changes the
// table in FieldsByNameWithKinds and the literal JSON in the round-trip test.
struct Settings {
    std::string key = "k";
    int count = 1;
    float speed = 0.1f;
    double weight = 2.5;
    bool enabled = true;
    Mode mode = Mode::On;
    std::vector<int> ids;
    Inner inner;
    std::vector<Inner> inners;
    uint32_t uid = 0;
    bool operator==(const Settings&) const = default;
    static void Reflect(Engine::TypeBuilder<Settings>& t) {
        t.Field("key", &Settings::key);
        // The former name counts only when JSON is read. Writing uses "count", and
        // FindField("Count") finds nothing.
        t.Field("count", &Settings::count).FormerlySerializedAs("Count");
        t.Field("speed", &Settings::speed);
        t.Field("weight", &Settings::weight);
        t.Field("enabled", &Settings::enabled);
        t.Field("mode", &Settings::mode);
        t.Field("ids", &Settings::ids);
        t.Field("inner", &Settings::inner);
        t.Field("inners", &Settings::inners);
        t.Field("uid", &Settings::uid);
    }
};

// An ordinary struct used as an attribute. It needs no registration; GetAttribute finds it again
// by its type.
struct Tag {
    std::string text;
};

// Area is pure virtual, so the type can be described and serve as a base, but it cannot be created
// through its type info.
class Shape {
public:
    virtual ~Shape() = default;
    virtual double Area() const = 0;
    std::string name = "shape";
    // Registered as a static field: it appears in AllFields but is left out of JSON, since it does
    // not belong to any one object.
    static inline int s_created = 0;
    // Records the calls made through reflection, in order. It is not registered, so it shows up
    // neither in the field list nor in the JSON text.
    std::vector<std::string> calls;
    void Touch() { calls.push_back("Touch"); }
    static void Reflect(Engine::TypeBuilder<Shape>& t) {
        t.Field("name", &Shape::name).Attribute(Tag{"label"});
        t.StaticField("s_created", &Shape::s_created);
        t.Method("Touch", &Shape::Touch);
    }
};

class Square final : public Shape {
public:
    double Area() const override { return side * side; }
    std::string name = "square";  // hides Shape::name for lookups by name
    double side = 2;
    void OnEvent(const std::string& key) { calls.push_back("OnEvent:" + key); }
    void OnInt(int v) { calls.push_back("OnInt:" + std::to_string(v)); }
    // Engine::ToString gives "0.5", as the test expects; std::to_string would give "0.500000".
    void OnFloat(float v) { calls.push_back("OnFloat:" + Engine::ToString(v)); }
    void OnBool(bool v) { calls.push_back(v ? "OnBool:True" : "OnBool:False"); }
    // The pointer may be null, which is how an empty argument arrives.
    void OnTarget(Inner* target) { calls.push_back(target ? "OnTarget:" + target->label : "OnTarget:null"); }
    static void Reflect(Engine::TypeBuilder<Square>& t) {
        // Links the two descriptions, so that Shape's fields and its Touch method are reachable
        // through a Square.
        t.Base<Shape>();
        t.Field("name", &Square::name);
        t.Field("side", &Square::side);
        t.Method("OnEvent", &Square::OnEvent);
        t.Method("OnInt", &Square::OnInt);
        t.Method("OnFloat", &Square::OnFloat);
        t.Method("OnBool", &Square::OnBool);
        t.Method("OnTarget", &Square::OnTarget);
    }
};

// Registered from outside, with serialisation notifications.
struct Table {
    std::vector<int> rows;
    // Mutable because the notification before a write is const: writing takes the object as const,
    // yet the call has to be counted.
    mutable int beforeWrites = 0;
    int afterReads = 0;
    void OnBeforeSerialize() const { ++beforeWrites; }
    void OnAfterDeserialize() { ++afterReads; }
};

}  // namespace Demo

namespace Engine {
template <>
struct EnumInfo<Demo::Mode> {
    using enum Demo::Mode;
    static constexpr EnumEntry<Demo::Mode> entries[] = {{"Off", Off}, {"On", On}};
};
template <>
struct Reflection<Demo::Table> {
    static void Reflect(TypeBuilder<Demo::Table>& t) { t.Field("rows", &Demo::Table::rows); }
};
}  // namespace Engine

using namespace Demo;
using Engine::FieldKind;
using Engine::TypeOf;

TEST(TypeInfoTest, FieldsByNameWithKinds) {
    const auto& type = TypeOf<Settings>();
    EXPECT_EQ(type.Name(), "Settings");
    EXPECT_EQ(type.FullName(), "Demo::Settings");
    struct Case {
        const char* name;
        FieldKind kind;
        std::string display;
    };
    const Case cases[] = {
        {"key", FieldKind::String, "String"},    {"count", FieldKind::Int, "Int32"},
        {"speed", FieldKind::Float, "Single"},   {"weight", FieldKind::Double, "Double"},
        {"enabled", FieldKind::Bool, "Boolean"}, {"mode", FieldKind::Enum, "Mode"},
        {"ids", FieldKind::Array, "Int32[]"},    {"inner", FieldKind::Nested, "Inner"},
        {"inners", FieldKind::Array, "Inner[]"}, {"uid", FieldKind::Int, "UInt32"},
    };
    // The size is checked first, because the loop then indexes AllFields by the table's positions.
    ASSERT_EQ(type.Fields().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto& f = type.AllFields()[i];  // declaration order
        EXPECT_EQ(f.Name(), cases[i].name);
        EXPECT_EQ(f.Kind(), cases[i].kind);
        EXPECT_EQ(f.TypeDisplayName(), cases[i].display);
        // Compares addresses: the lookup by name must return the very field object that the list
        // holds.
        EXPECT_EQ(type.FindField(cases[i].name), &f);
    }
    // For a vector, Kind is Array and ElementKind describes what it holds. ValueType leads to the
    // element's description when that is a registered struct and is null for plain ints.
    EXPECT_EQ(type.FindField("inners")->ElementKind(), FieldKind::Nested);
    EXPECT_EQ(type.FindField("inners")->ValueType(), &TypeOf<Inner>());
    EXPECT_EQ(type.FindField("ids")->ValueType(), nullptr);
    EXPECT_EQ(type.FindField("Count"), nullptr);  // names are exact
    EXPECT_EQ(type.FindField("count")->ToString(), "Int32 count");

    Settings s;
    // FieldRef returns a reference into the object, so the assignment changes s itself.
    Engine::FieldRef<int>(s, "count") = 5;
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(Engine::FieldRef<Inner>(s, "inner").label, "x");
    // The requested type must be the field's own type; nothing is converted. A wrong type and an
    // unknown name raise different exceptions.
    EXPECT_THROW(Engine::FieldRef<std::string>(s, "count"), Engine::InvalidCastException);
    EXPECT_THROW(Engine::FieldRef<int>(s, "missing"), Engine::ArgumentException);
}

TEST(TypeInfoTest, SetFromTextConvertsOrFailsWithoutChangingTheField) {
    struct Case {
        const char* field;
        std::string text;
        std::string error;  // empty: converts
    };
    // Numbers and enum names may have spaces around them, while a string keeps its text as it is.
    // 2147483648 is one above the largest int, so it counts as out of range and not as badly
    // formed. A list is split at commas, and one empty piece fails all of it. A nested struct
    // cannot be set from text.
    const Case cases[] = {
        {"count", " 42 ", ""},
        {"count", "-7", ""},
        {"count", "4x", "Input string was not in a correct format."},
        {"count", "", "Input string was not in a correct format."},
        {"count", "2147483648", "Value was either too large or too small for an Int32."},
        {"uid", "-1", "Value was either too large or too small for a UInt32."},
        {"speed", "2.5e1", ""},
        {"speed", "1,5", "Input string was not in a correct format."},
        {"weight", "+0.25", ""},
        {"enabled", "FALSE", ""},
        {"enabled", "yes", "String 'yes' was not recognized as a valid Boolean."},
        {"mode", " Off ", ""},
        {"mode", "Maybe", "Requested value 'Maybe' was not found."},
        {"key", " a b ", ""},
        {"ids", "1,2,3", ""},
        {"ids", "1,,3", "Input string was not in a correct format."},
        {"inner", "x", "Invalid cast from 'String' to 'Inner'."},
    };
    const auto& type = TypeOf<Settings>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.text + "'");
        Settings s;
        Engine::Json before, after;
        // Takes a copy of the field as JSON, which lets one comparison serve every kind of field.
        type.FindField(c.field)->WriteJson(&s, before);
        try {
            type.FindField(c.field)->SetFromText(&s, c.text);
            // Reached only when nothing was thrown, so a case that expects an error fails here.
            EXPECT_EQ(c.error, "");
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
            type.FindField(c.field)->WriteJson(&s, after);
            EXPECT_EQ(before, after);
        }
    }
    // The loop above shows only that these texts convert. The values they produce are checked
    // here.
    Settings s;
    Engine::SetFieldFromText(s, "count", " 42 ");
    Engine::SetFieldFromText(s, "speed", "2.5e1");
    Engine::SetFieldFromText(s, "enabled", "FALSE");
    Engine::SetFieldFromText(s, "mode", " Off ");
    Engine::SetFieldFromText(s, "key", " a b ");
    Engine::SetFieldFromText(s, "ids", "1,2,3");
    EXPECT_EQ(s.count, 42);
    EXPECT_EQ(s.speed, 25.0f);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.mode, Mode::Off);
    EXPECT_EQ(s.key, " a b ");
    EXPECT_EQ(s.ids, (std::vector<int>{1, 2, 3}));
    // Badly formed and out-of-range numbers raise different exceptions, while an unknown enum name
    // is an argument error.
    EXPECT_THROW(Engine::FromText<int>("x"), Engine::FormatException);
    EXPECT_THROW(Engine::FromText<int>("99999999999"), Engine::OverflowException);
    EXPECT_THROW(Engine::FromText<Mode>("x"), Engine::ArgumentException);
}

TEST(TypeInfoTest, JsonRoundTripKeepsDeclaredOrder) {
    Settings s;
    s.key = "鍵";
    s.ids = {1, 2};
    s.inners = {Inner{5, "a"}, Inner{}};
    s.mode = Mode::Off;
    const std::string text = Engine::JsonUtility::ToJson(s);
    // The keys follow registration order, not the alphabet. speed is written as the shortest text
    // for the float, 0.1, and not as the longer digits it would have as a double. Default values
    // are written too.
    EXPECT_EQ(
        text,
        R"({"key":"鍵","count":1,"speed":0.1,"weight":2.5,"enabled":true,"mode":"Off","ids":[1,2],)"
        R"("inner":{"count":3,"label":"x"},"inners":[{"count":5,"label":"a"},{"count":3,"label":"x"}],"uid":0})");
    EXPECT_EQ(Engine::JsonUtility::FromJson<Settings>(text), s);
    // The second argument asks for indented text, four spaces a level.
    EXPECT_EQ(Engine::JsonUtility::ToJson(Inner{}, true), "{\n    \"count\": 3,\n    \"label\": \"x\"\n}");
}

TEST(TypeInfoTest, JsonReadKeepsDefaultsForAbsentKeys) {
    // inner is read over the existing member, so its count stays 3. An element of inners starts
    // from a default Inner, which gives {3, "z"}. mode is accepted as a number, and the unknown
    // key is skipped.
    auto s = Engine::JsonUtility::FromJson<Settings>(
        R"({"Count":9,"inner":{"label":"y"},"inners":[{"label":"z"}],"mode":1,"unknown":[1]})");
    Settings expected;
    expected.count = 9;  // read under its former name
    expected.inner.label = "y";
    expected.inners = {Inner{3, "z"}};
    expected.mode = Mode::On;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(Engine::JsonUtility::FromJson<Settings>("{}"), Settings{});
    // On is also the default, so reading Off is what shows that mode really comes from the text.
    EXPECT_EQ(Engine::JsonUtility::FromJson<Settings>(R"({"mode":"Off"})").mode, Mode::Off);
}

TEST(TypeInfoTest, MalformedJsonIsLoggedAndReadAsTheDefault) {
    // The first two texts are not JSON at all. The other two are valid, but their top level is not
    // an object, and they are treated the same way.
    for (std::string text : {"{oops", "", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        EXPECT_EQ(Engine::JsonUtility::FromJson<Settings>(text), Settings{});
        EXPECT_FALSE(Engine::JsonUtility::TryFromJson<Settings>(text).has_value());
        // One error from each of the two reads above.
        ASSERT_EQ(log.Count(Engine::LogType::Error), 2u);
        EXPECT_NE(log.Messages(Engine::LogType::Error)[0].find("[Json] Settings could not be read"),
                  std::string::npos);
    }
}

TEST(TypeInfoTest, FieldOfTheWrongShapeIsLoggedAndKeepsItsValue) {
    Engine::LogCapture log;
    // Six fields do not fit: a bool does not accept 1, an unsigned field does not accept -3, and
    // an int does not accept 1.5. Only key is usable, and it is still read.
    auto s = Engine::JsonUtility::FromJson<Settings>(
        R"({"count":"many","key":"z","mode":"Maybe","ids":{"a":1},"enabled":1,"uid":-3,"inner":{"count":1.5}})");
    Settings expected;
    expected.key = "z";
    EXPECT_EQ(s, expected);
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_EQ(
        warnings[0],
        "[Json] Settings.count could not be read (expected a number, found string); it keeps its value.");
    EXPECT_EQ(warnings[1],
              "[Json] Settings.enabled could not be read (expected true or false, found number); it keeps "
              "its value.");
    // Warnings come in registration order, not in the order of the text: enabled is reported
    // before mode although it stands later in the JSON.
    EXPECT_EQ(warnings[2],
              "[Json] Settings.mode could not be read (Requested value 'Maybe' was not found.); it keeps its "
              "value.");
}

TEST(TypeInfoTest, BaseChainFieldsMethodsAndFactory) {
    const auto& square = TypeOf<Square>();
    const auto& shape = TypeOf<Shape>();
    // Compares addresses, which works because TypeOf returns the same description for a type each
    // time.
    EXPECT_EQ(square.Base(), &shape);
    EXPECT_TRUE(square.IsA(shape));
    EXPECT_FALSE(shape.IsA(square));
    EXPECT_FALSE(shape.CanCreate());  // abstract
    // Asking for an object of an abstract type gives null instead of throwing.
    EXPECT_EQ(shape.Create(), nullptr);

    std::vector<std::string> names;
    for (const auto& f : square.AllFields()) names.emplace_back(f.Name());
    // name occurs twice, once for each class. The indices used below rest on this order: 2 is
    // Shape's name and 3 is the static counter.
    EXPECT_EQ(names, (std::vector<std::string>{"name", "side", "name", "s_created"}));  // own first
    EXPECT_TRUE(square.AllFields()[3].IsStatic());
    EXPECT_EQ(square.AllFields()[2].DeclaringType(), &shape);
    EXPECT_EQ(square.AllFields()[2].GetAttribute<Tag>()->text, "label");

    Square sq;
    EXPECT_EQ(Engine::FieldRef<std::string>(sq, "name"), "square");  // the derived field hides the base's
    square.AllFields()[2].Value<std::string>(&sq) = "renamed";       // base field through a Square pointer
    EXPECT_EQ(static_cast<Shape&>(sq).name, "renamed");

    auto made = square.CreateAs<Shape>();
    ASSERT_NE(made, nullptr);
    // The object is held as a Shape but is a Square with its default side of 2, so the area is 4.
    EXPECT_EQ(made->Area(), 4);
    // A type can be found by its short name, its full name or its type_info; an unknown name gives
    // null. TypeOf was called for both types above.
    EXPECT_EQ(Engine::FindType("Square"), &square);
    EXPECT_EQ(Engine::FindType("Demo::Shape"), &shape);
    EXPECT_EQ(Engine::FindType(typeid(Square)), &square);
    EXPECT_EQ(Engine::FindType("Circle"), nullptr);

    // JSON: the base's instance fields first, statics left out.
    EXPECT_EQ(Engine::JsonUtility::ToJson(sq), R"({"name":"square","side":2.0})");
}

TEST(TypeInfoTest, MethodsTakeOneConstantArgument) {
    Square sq;
    Inner target{1, "door"};
    Engine::InvokeMethod(sq, "OnEvent", std::string("Open"));
    Engine::InvokeMethod(sq, "OnInt", 3);
    Engine::InvokeMethod(sq, "OnFloat", 0.5f);
    Engine::InvokeMethod(sq, "OnBool", true);
    // An object argument travels as a pointer inside std::any. An empty std::any, as in the next
    // call, arrives as a null pointer.
    Engine::InvokeMethod(sq, "OnTarget", std::any(&target));
    Engine::InvokeMethod(sq, "OnTarget", std::any());
    Engine::InvokeMethod(sq, "Touch", 12);  // a method without parameter ignores the argument
    EXPECT_EQ(sq.calls, (std::vector<std::string>{"OnEvent:Open", "OnInt:3", "OnFloat:0.5", "OnBool:True",
                                                  "OnTarget:door", "OnTarget:null", "Touch"}));
    EXPECT_EQ(TypeOf<Square>().FindMethod("OnEvent")->ArgKind(), Engine::MethodArgKind::String);
    EXPECT_EQ(TypeOf<Square>().FindMethod("OnTarget")->ArgKind(), Engine::MethodArgKind::Object);

    try {
        // Arguments are not converted, so the text "3" is not parsed into an int.
        Engine::InvokeMethod(sq, "OnInt", std::string("3"));
        ADD_FAILURE() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Method OnInt takes an int; it was given a string.");
    }
    // The pointer's type must match as well: a Square* is refused where an Inner* is expected.
    // Leaving out the argument of OnEvent is an error too, unlike passing an empty std::any to
    // OnTarget.
    EXPECT_THROW(Engine::InvokeMethod(sq, "OnTarget", std::any(&sq)), Engine::ArgumentException);
    EXPECT_THROW(Engine::InvokeMethod(sq, "OnEvent"), Engine::ArgumentException);
    EXPECT_THROW(Engine::InvokeMethod(sq, "Missing"), Engine::ArgumentException);
}

TEST(TypeInfoTest, SerialisationNotificationsAndOutsideRegistration) {
    Demo::Table table;
    table.rows = {4};
    EXPECT_EQ(Engine::JsonUtility::ToJson(table), R"({"rows":[4]})");
    // Exactly one notification for a whole write, and below one for a whole read.
    EXPECT_EQ(table.beforeWrites, 1);
    // Reads into the existing object and reports success. The rows are replaced, so the earlier 4
    // is gone.
    EXPECT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"rows":[1,2]})", table));
    EXPECT_EQ(table.afterReads, 1);
    EXPECT_EQ(table.rows, (std::vector<int>{1, 2}));
}
