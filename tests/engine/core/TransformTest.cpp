/*
 * Checks how local and world values are derived from each other through parents, what reparenting
 * preserves, and how layer names map to indices and masks. Expected vectors are worked out by hand
 * from a parent with a position, a rotation or a scale, and are compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
// Compares per axis with a tolerance, because rotations bring rounding errors that an exact
// comparison would reject.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}
}  // namespace

TEST(TransformTest, WorldValuesFollowTheParents) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child", parent)->transform();
    // Scaling by 2 gives (0, 0, 2), the quarter turn about y makes it (2, 0, 0), and adding the
    // parent position gives (3, 2, 3).
    child->SetLocalPosition({0, 0, 1});
    // Forward in the parent is right in the world; the parent doubles lengths.
    ExpectNear({3, 2, 3}, child->position());
    ExpectNear({1, 0, 0}, child->forward());
    ExpectNear({2, 2, 2}, child->lossyScale());
    ExpectNear({0, 0, 1}, child->parent()->InverseTransformPoint(child->position()));
    // The way back: minus the parent position it is (0, 0, 2), turned back (-2, 0, 0), and halved
    // (-1, 0, 0).
    child->SetPosition({1, 2, 5});
    ExpectNear({-1, 0, 0}, child->localPosition());
    // A direction is only rotated and keeps its length, whereas a vector is scaled by the parent
    // as well.
    ExpectNear({1, 0, 0}, parent->TransformDirection({0, 0, 1}));
    ExpectNear({2, 0, 0}, parent->TransformVector({0, 0, 1}));
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalValuesAsAsked) {
    auto* a = GameObject::Create("a")->transform();
    a->SetPosition({10, 0, 0});
    a->SetLocalScale({2, 1, 1});
    auto* keepWorld = GameObject::Create("w")->transform();
    keepWorld->SetPosition({12, 0, 0});
    // Keeps world values by default: (12 - 10) / 2 gives local x 1, and local scale 0.5 cancels
    // the parent's 2.
    keepWorld->SetParent(a);
    ExpectNear({12, 0, 0}, keepWorld->position());
    ExpectNear({1, 0, 0}, keepWorld->localPosition());
    ExpectNear({0.5f, 1, 1}, keepWorld->localScale());
    auto* keepLocal = GameObject::Create("l")->transform();
    keepLocal->SetPosition({1, 0, 0});
    // Keeps the local x of 1 instead, which lands at 10 + 2 * 1 = 12 in the world.
    keepLocal->SetParent(a, false);
    ExpectNear({1, 0, 0}, keepLocal->localPosition());
    ExpectNear({12, 0, 0}, keepLocal->position());
    EXPECT_EQ(1, keepLocal->GetSiblingIndex());
    keepLocal->SetAsFirstSibling();
    EXPECT_EQ(keepLocal, a->GetChild(0));
    keepLocal->SetParent(keepLocal);  // cycles are refused
    EXPECT_EQ(a, keepLocal->parent());
}

TEST(TransformTest, RotateTranslateAndLookAt) {
    auto* t = GameObject::Create("t")->transform();
    t->Rotate({0, 90, 0});
    // Moves along the object's own axes by default, so after the turn its forward is world x.
    t->Translate({0, 0, 1});
    ExpectNear({1, 0, 0}, t->position());
    t->Translate({0, 0, 1}, Transform::Space::World);
    ExpectNear({1, 0, 1}, t->position());
    // From (1, 0, 1) the target lies straight along z, so looking at it undoes the earlier turn.
    t->LookAt({1, 0, 5});
    ExpectNear({0, 0, 1}, t->forward());
    ExpectNear({0, 0, 0}, t->localEulerAngles());
}

TEST(TransformTest, LayersByNameAndIndex) {
    EXPECT_EQ(0, LayerMask::NameToLayer("Default"));
    EXPECT_EQ(5, LayerMask::NameToLayer("UI"));
    EXPECT_EQ(-1, LayerMask::NameToLayer("Nope"));
    LayerMask::SetLayerName(8, "NP");
    // The unknown name adds no bit, although its index on its own is -1. The mask is 32 + 256 =
    // 288.
    EXPECT_EQ((1 << 5) | (1 << 8), LayerMask::GetMask({"UI", "NP", "Nope"}));
    EXPECT_EQ("NP", LayerMask::LayerToName(8));
    EXPECT_EQ("", LayerMask::LayerToName(40));
}
