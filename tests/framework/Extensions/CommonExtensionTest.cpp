/*
 * Checks that clones share nothing with their source and that objects are described through their
 * registered fields. Each sample type lists its fields in a static Reflect function, which both
 * the JSON clone and the text output depend on. The one unregistered field tells the two kinds of
 * clone apart: a plain deep clone keeps it, a JSON clone resets it.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "framework/Extensions/CommonExtension.h"
#include "framework/Extensions/ObjectHelper.h"

namespace Demo {

struct Entry {
    std::string key;
    std::vector<int> values;
    // Lets the tests compare whole entries, nested values included.
    bool operator==(const Entry&) const = default;
    static void Reflect(Engine::TypeBuilder<Entry>& t) {
        t.Field("key", &Entry::key);
        t.Field("values", &Entry::values);
    }
};

struct Sample {
    int count = 3;
    std::string label;
    std::vector<Entry> entries;
    int scratch = 0;  // not registered
    static void Reflect(Engine::TypeBuilder<Sample>& t) {
        t.Field("count", &Sample::count);
        t.Field("label", &Sample::label);
        t.Field("entries", &Sample::entries);
    }
};

struct Base {
    // A virtual member makes the type polymorphic, which is what allows a Base pointer to be
    // described as the Derived it points to.
    virtual ~Base() = default;
    int id = 1;
    static void Reflect(Engine::TypeBuilder<Base>& t) { t.Field("id", &Base::id); }
};
struct Derived : Base {
    float weight = 0.5f;
    static void Reflect(Engine::TypeBuilder<Derived>& t) {
        // Links in the inherited fields; the output lists them after the type's own, so weight
        // comes before id even though Base is named first.
        t.Base<Base>();
        t.Field("weight", &Derived::weight);
    }
};

// Found by its run-time type before anything asked for it by name.
inline const Engine::AutoRegister<Derived> kDerivedType;

}  // namespace Demo

using Demo::Sample;

TEST(CommonExtensionTest, DeepCloneIsIndependentOfItsSource) {
    Sample a;
    a.entries = {{"k", {1, 2}}};
    a.scratch = 9;
    Sample b = CommonExtension::DeepClone(a);
    b.entries[0].values.push_back(3);
    b.entries[0].key = "changed";
    EXPECT_EQ(a.entries[0], (Demo::Entry{"k", {1, 2}}));
    EXPECT_EQ(b.scratch, 9);

    // Cloning a shared pointer yields a new object rather than a second owner, so changing the
    // copy leaves the source's count at 3. A null pointer clones to null.
    auto shared = std::make_shared<Sample>(a);
    auto copy = CommonExtension::DeepClone(shared);
    ASSERT_NE(copy, shared);
    copy->count = 10;
    EXPECT_EQ(shared->count, 3);
    EXPECT_EQ(CommonExtension::DeepClone(std::shared_ptr<Sample>()), nullptr);

    Sample viaJson = CommonExtension::DeepJsonClone(a);
    EXPECT_EQ(viaJson.entries, a.entries);
    EXPECT_EQ(viaJson.scratch, 0);  // only registered fields travel through JSON
}

TEST(CommonExtensionTest, ObjectHelperDescribesRegisteredFields) {
    Sample s;
    s.entries = {{"a", {1}}};
    // Fields appear in registration order and each is followed by " ,", the last one too. Strings
    // are quoted and lists are written as JSON.
    EXPECT_EQ(ObjectHelper::ToString(&s),
              R"([Demo::Sample: count=>3 ,label=>"" ,entries=>[{"key":"a","values":[1]}] ,])");
    EXPECT_EQ(ObjectHelper::ToString(static_cast<const Sample*>(nullptr)), "(null)");

    Demo::Derived d;
    const Demo::Base* asBase = &d;
    EXPECT_EQ(ObjectHelper::ToString(asBase), "[Demo::Derived: weight=>0.5 ,id=>1 ,]");  // the run-time type

    // The capture must exist before the dump, which both returns the text and logs it exactly
    // once.
    Engine::LogCapture log;
    EXPECT_EQ(CommonExtension::DebugDump(&d), "[Demo::Derived: weight=>0.5 ,id=>1 ,]");
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"[Demo::Derived: weight=>0.5 ,id=>1 ,]"}));
}
