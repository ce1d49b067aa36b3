#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Utilities/InfoDrawer.h"

TEST(InfoDrawerTest, SceneContentCanCarryItWithItsDummyField) {
    auto* drawer = Engine::GameObject::Create("info")->AddComponent<Tarn::InfoDrawer>();
    EXPECT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"thisIsADummy": 4})", *drawer));
    EXPECT_EQ(4, drawer->thisIsADummy);
    EXPECT_EQ("InfoDrawer", drawer->GetTypeName());
}
