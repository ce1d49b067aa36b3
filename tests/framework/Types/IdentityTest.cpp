#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "framework/Types/Identity.h"
#include "framework/Types/IdentitySerializer.h"
#include "framework/Types/SerializableVector3.h"

namespace Demo {
class ItemId final : public Basalt::Identity<std::string> {
public:
    explicit ItemId(std::string id) : Identity(std::move(id)) {}
};
class CountId final : public Basalt::Identity<int> {
public:
    explicit CountId(int id) : Identity(id) {}
};
class OtherCountId final : public Basalt::Identity<int> {
public:
    explicit OtherCountId(int id) : Identity(id) {}
};
class Middle : public Basalt::Identity<int> {
public:
    explicit Middle(int id) : Identity(id) {}
};
class DeepId final : public Middle {
public:
    explicit DeepId(int id) : Middle(id) {}
};

struct Pickup {
    ItemId item{"none"};
    CountId count{0};
    Basalt::SerializableVector3 position;
    static void Reflect(Engine::TypeBuilder<Pickup>& t) {
        t.Field("item", &Pickup::item);
        t.Field("count", &Pickup::count);
        t.Field("position", &Pickup::position);
    }
};
}  // namespace Demo

using Basalt::IdentitySerializer;
using Demo::CountId;
using Demo::ItemId;
using Engine::Json;

static_assert(Basalt::IdentityType<ItemId>);
static_assert(!Basalt::IdentityType<Demo::Middle>);  // not final
static_assert(Basalt::IdentityType<Demo::DeepId>);   // a class in between: refused when serialised

TEST(IdentityTest, EqualityComparesConcreteTypesAndIds) {
    EXPECT_EQ(CountId(1), CountId(1));
    EXPECT_NE(CountId(1), CountId(2));
    EXPECT_FALSE(CountId(1) == Demo::OtherCountId(1));
    EXPECT_FALSE(CountId(1).Equals(Demo::OtherCountId(1)));
    EXPECT_TRUE(CountId(1).EqualsObject(Demo::OtherCountId(1)));
    const CountId a(3);
    EXPECT_TRUE(Basalt::IdentityEquals<int>(nullptr, nullptr));
    EXPECT_FALSE(Basalt::IdentityEquals<int>(&a, nullptr));
    EXPECT_FALSE(Basalt::IdentityEquals<int>(nullptr, &a));
    EXPECT_EQ(a.GetHashCode(), std::hash<int>{}(3));
    EXPECT_EQ(a.ToString(), "3");
    EXPECT_EQ(ItemId("A7").ToString(), "A7");
    std::unordered_set<ItemId> set{ItemId("A7"), ItemId("A7"), ItemId("B1")};
    EXPECT_EQ(set.size(), 2u);
}

TEST(IdentityTest, SerializerWritesTheBareIdAndReadsItBack) {
    Json text, number;
    IdentitySerializer::WriteJson(text, ItemId("A7"));
    IdentitySerializer::WriteJson(number, CountId(42));
    EXPECT_EQ(text.dump(), "\"A7\"");
    EXPECT_EQ(number.dump(), "42");
    EXPECT_EQ(IdentitySerializer::ReadJson<ItemId>(text), ItemId("A7"));
    EXPECT_EQ(IdentitySerializer::ReadJson<CountId>(Json(42)).Id(), 42);
    EXPECT_EQ(IdentitySerializer::ReadJson<CountId>(Json("42")).Id(), 42);
    EXPECT_EQ(IdentitySerializer::ReadJson<CountId>(Json(nullptr)).Id(), 0);
    EXPECT_EQ(IdentitySerializer::ReadJson<ItemId>(Json(nullptr)).Id(), "");
    EXPECT_TRUE(IdentitySerializer::CanConvert(typeid(int)));
}

TEST(IdentityTest, SerializerFailures) {
    EXPECT_TRUE(Basalt::IsDirectIdentity<ItemId>());
    EXPECT_FALSE(Basalt::IsDirectIdentity<Demo::DeepId>());
    EXPECT_THROW(IdentitySerializer::ReadJson<ItemId>(Json(42)), Engine::InvalidCastException);
    EXPECT_THROW(IdentitySerializer::ReadJson<CountId>(Json("4x")), Engine::FormatException);
    EXPECT_THROW(IdentitySerializer::ReadJson<CountId>(Json(4.5)), Engine::FormatException);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "write" : "read");
        try {
            Json j = 1;
            if (way == 0)
                IdentitySerializer::WriteJson(j, Demo::DeepId(1));
            else
                IdentitySerializer::ReadJson<Demo::DeepId>(j);
            ADD_FAILURE() << "no exception";
        } catch (const Engine::JsonException& e) {
            EXPECT_EQ(std::string(e.what()), "XxxId must be sealed and inheritance from Identity<>");
        }
    }
}

TEST(IdentityTest, RegisteredFieldsStoreIdentifiersAndVectors) {
    Demo::Pickup p;
    p.item = ItemId("A7");
    p.count = CountId(2);
    p.position = {1, 2.5f, -3};
    const std::string text = Engine::JsonUtility::ToJson(p);
    EXPECT_EQ(text, R"({"item":"A7","count":2,"position":{"x":1.0,"y":2.5,"z":-3.0}})");
    auto back = Engine::JsonUtility::FromJson<Demo::Pickup>(text);
    EXPECT_EQ(back.item, p.item);
    EXPECT_EQ(back.count, p.count);
    EXPECT_EQ(back.position, p.position);
    Engine::Vector3 v = back.position;
    EXPECT_EQ(v, Engine::Vector3(1, 2.5f, -3));
    EXPECT_EQ(Basalt::SerializableVector3(Engine::Vector3(4, 5, 6)), Basalt::SerializableVector3(4, 5, 6));
    EXPECT_EQ(Engine::TypeOf<Demo::Pickup>().FindField("item")->Kind(), Engine::FieldKind::String);
    Engine::SetFieldFromText(back, "count", " 9 ");
    EXPECT_EQ(back.count.Id(), 9);
}
