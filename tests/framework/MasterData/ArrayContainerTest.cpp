#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "framework/MasterData/ArrayContainer.h"

namespace Demo {

struct Cursor : MasterModel {
    std::string icon;
    static void Reflect(Engine::TypeBuilder<Cursor>& t) {
        t.Base<MasterModel>();
        t.Field("icon", &Cursor::icon);
    }
};
class CursorContainer final : public ArrayContainer<Cursor> {
public:
    static void Reflect(Engine::TypeBuilder<CursorContainer>& t) { t.Base<ArrayContainer<Cursor>>(); }
};

struct Relation : MasterModel {
    static void Reflect(Engine::TypeBuilder<Relation>& t) { t.Base<MasterModel>(); }
};

Cursor Row(int id, std::string name, std::string icon) {
    Cursor c;
    c.id = id;
    c.name = std::move(name);
    c.icon = std::move(icon);
    return c;
}

}  // namespace Demo

using Demo::Cursor;
using Demo::Row;

TEST(ArrayContainerTest, LookupsByIdAndNameLastRowWins) {
    Demo::CursorContainer table;
    table.SetObjectArray({Row(1, "hand", "a"), Row(2, "eye", "b"), Row(1, "grab", "c")});
    EXPECT_EQ(table.GetById(1)->icon, "c");
    EXPECT_EQ(table.GetByName("hand")->icon, "a");  // the earlier row is still reachable by its name
    EXPECT_EQ(table.GetById(3), nullptr);
    EXPECT_EQ(table.GetByName("missing"), nullptr);

    table.SetObjectArray({Row(5, "", "d")});  // lookups rebuild from the new rows
    EXPECT_EQ(table.GetById(1), nullptr);
    EXPECT_EQ(table.GetById(5)->icon, "d");
    EXPECT_EQ(table.GetByName("")->icon, "d");
}

TEST(ArrayContainerTest, LoadsFromJsonUnderTheFormerFieldName) {
    Demo::CursorContainer table;
    Engine::JsonUtility::FromJsonOverwrite(
        R"({"SheetName":"Cursor","ObjectArray":[{"id":7,"name":"hand","icon":"h"}]})", table);
    EXPECT_EQ(table.SheetName, "Cursor");
    ASSERT_EQ(table.ObjectArray().size(), 1u);
    EXPECT_EQ(table.GetById(7)->icon, "h");

    // Reading over a table with built indexes replaces the rows and the indexes with them.
    Engine::JsonUtility::FromJsonOverwrite(R"({"objectArray":[{"id":8,"name":"eye"}]})", table);
    EXPECT_EQ(table.GetById(7), nullptr);
    EXPECT_EQ(table.GetByName("eye")->id, 8);
    EXPECT_EQ(
        Engine::JsonUtility::ToJson(table),
        R"({"SheetName":"Cursor","WorksheetName":"","CsvPath":"","objectArray":[{"id":8,"name":"eye","icon":""}]})");
}

TEST(ArrayContainerTest, TablesAreFoundThroughTheRegistryAsset) {
    {
        Engine::LogCapture log;
        EXPECT_EQ(MasterReferences::I(), nullptr);
        EXPECT_EQ(ArrayContainer<Cursor>::Get(1), nullptr);  // tried again, and logged again
        EXPECT_EQ(log.Messages(Engine::LogType::Log),
                  (std::vector<std::string>(
                      2, "SOSingletonBase Error: ScriptableObjects/MasterReferences not found.")));
    }

    auto cursors = std::make_shared<Demo::CursorContainer>();
    cursors->SetObjectArray({Row(1, "hand", "a")});
    auto references = std::make_shared<MasterReferences>();
    references->SetMasterContainers({cursors});
    std::vector<std::string> asked;
    Engine::Resources::SetLoader(
        [&](std::string_view path, std::string_view) -> std::shared_ptr<Engine::Object> {
            asked.emplace_back(path);
            return references;
        });
    ASSERT_NE(MasterReferences::I(), nullptr);
    EXPECT_EQ(ArrayContainer<Cursor>::Get(1)->icon, "a");
    EXPECT_EQ(ArrayContainer<Cursor>::Get("hand")->icon, "a");
    EXPECT_EQ(ArrayContainer<Cursor>::Array()->size(), 1u);

    // A table type the registry does not hold gives nothing and leaves the others reachable.
    EXPECT_EQ(ArrayContainer<Demo::Relation>::Get(1), nullptr);
    EXPECT_EQ(ArrayContainer<Demo::Relation>::Array(), nullptr);
    EXPECT_EQ(MasterReferences::I()->GetContainer<Demo::CursorContainer>(), cursors);
    EXPECT_EQ(asked, (std::vector<std::string>{"ScriptableObjects/MasterReferences"}));

    cursors->SetObjectArray({Row(2, "eye", "b")});
    ArrayContainer<Cursor>::InstanceReload();
    EXPECT_EQ(ArrayContainer<Cursor>::Get(2)->icon, "b");
}

TEST(ArrayContainerTest, DestroyedTablesAndRegistriesAreNotUsed) {
    auto cursors = std::make_shared<Demo::CursorContainer>();
    auto references = std::make_shared<MasterReferences>();
    references->SetMasterContainers({cursors});
    Engine::Resources::SetLoader(
        [&](std::string_view, std::string_view) -> std::shared_ptr<Engine::Object> { return references; });
    EXPECT_EQ(MasterReferences::I()->GetContainer<Demo::CursorContainer>(), cursors);
    Engine::Object::Destroy(cursors.get());
    EXPECT_EQ(MasterReferences::I()->GetContainer<Demo::CursorContainer>(), nullptr);

    Engine::Object::Destroy(references.get());  // I() loads again
    auto fresh = std::make_shared<MasterReferences>();
    references = fresh;
    EXPECT_EQ(MasterReferences::I(), fresh.get());

    // An asset of another type at the registry's path is not taken.
    Engine::Resources::SetLoader([](std::string_view, std::string_view) -> std::shared_ptr<Engine::Object> {
        return std::make_shared<Demo::CursorContainer>();
    });
    Engine::Object::Destroy(fresh.get());
    Engine::LogCapture log;
    EXPECT_EQ(MasterReferences::I(), nullptr);
    EXPECT_TRUE(log.Contains("SOSingletonBase Error: ScriptableObjects/MasterReferences not found."));
}
