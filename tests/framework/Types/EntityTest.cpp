#include <gtest/gtest.h>

#include <string>

#include "engine/reflection/TypeInfo.h"
#include "framework/Types/Entity.h"
#include "framework/Utilities/CsvParser.h"

namespace {
class ItemRow : public Basalt::Entity {
public:
    std::string name;
    static void Reflect(Engine::TypeBuilder<ItemRow>& t) {
        t.Base<Basalt::Entity>();
        t.Field("name", &ItemRow::name);
    }
};
}  // namespace

TEST(EntityTest, TheIdIsAMarkedCsvColumnOfEverySubclass) {
    const Engine::FieldInfo* id = Engine::TypeOf<ItemRow>().FindField("id");
    ASSERT_NE(nullptr, id);
    EXPECT_NE(nullptr, id->GetAttribute<Basalt::CsvColumnAttribute>());
    EXPECT_FALSE(Engine::TypeOf<Basalt::Entity>().CanCreate());

    auto rows = Basalt::CsvParser::DeserializeToList<ItemRow>("id,name\n7,Key\n 8 ,Map\n");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(7, rows[0].Id());
    EXPECT_EQ("Key", rows[0].name);
    EXPECT_EQ(8, rows[1].Id());
    rows[1].SetId(9);
    EXPECT_EQ(9, rows[1].Id());
}
