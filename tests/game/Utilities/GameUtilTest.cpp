#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "game/Utilities/GameUtil.h"

using namespace Engine;

namespace {
struct Marker : MonoBehaviour {};
}  // namespace

TEST(GameUtilTest, CreatesResetChildrenOnTheParentsLayer) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetLayer(5);
    parent->transform()->SetLocalScale({2, 2, 2});
    Marker* m = Tarn::GameUtil::CreateSceneObject<Marker>("child", parent, {0, 1, 0});
    ASSERT_NE(nullptr, m);
    GameObject* child = m->gameObject();
    EXPECT_EQ("child", child->name());
    EXPECT_EQ(5, child->layer());
    EXPECT_EQ(parent->transform(), child->transform()->parent());
    EXPECT_EQ((Vector3{0, 1, 0}), child->transform()->localPosition());
    EXPECT_EQ(Vector3::one(), child->transform()->localScale());
    EXPECT_EQ(m, Tarn::GameUtil::CreateComponentIfNoExists<Marker>(child));
    child->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    Tarn::GameUtil::ResetLocalPosition(child);
    EXPECT_EQ(Quaternion::identity(), child->transform()->localRotation());
    EXPECT_EQ(Vector3::zero(), child->transform()->localPosition());
}
