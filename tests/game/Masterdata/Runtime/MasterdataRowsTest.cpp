/*
 * Reads two masterdata sheets from JSON into their containers and looks the rows up by id and by
 * name.
 */
#include <gtest/gtest.h>

#include "engine/reflection/JsonUtility.h"
#include "game/Masterdata/Runtime/CloseupRelationsContainer.h"
#include "game/Masterdata/Runtime/Cursor_NPOContainer.h"

using namespace Tarn::Masterdata;

TEST(MasterdataRowsTest, SheetRowsReadByFieldNameAndFoundByIdAndName) {
    CloseupRelationsContainer relations;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(
        R"({"objectArray": [{"id": 1, "name": "CloseUp/Ch1/Desk", "nps": ["NPO/Ch1/Drawer", "NPO/Ch1/Lamp"]}]})",
        relations));
    const CloseupRelations* desk = relations.GetByName("CloseUp/Ch1/Desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->NPs(), (std::vector<std::string>{"NPO/Ch1/Drawer", "NPO/Ch1/Lamp"}));
    // Compares pointers: both lookups must lead to the same stored row, not to equal copies.
    EXPECT_EQ(relations.GetById(1), desk);

    Cursor_NPOContainer cursors;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(
        R"({"objectArray": [{"id": 4, "name": "Drawer", "key": "NPO/Ch1/Drawer", "note": "opens", "flag": ""}]})",
        cursors));
    const Cursor_NPO* drawer = cursors.GetById(4);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->Key(), "NPO/Ch1/Drawer");
    EXPECT_EQ(drawer->Note(), "opens");
    // The JSON row has no target field, and the accessor then gives an empty string instead of
    // failing the read.
    EXPECT_EQ(drawer->Target(), "");
}
