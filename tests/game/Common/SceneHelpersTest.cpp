#include <gtest/gtest.h>

#include <memory>

#include "game/Common/RotationDegree.h"
#include "game/Common/UniqueNameSO.h"
#include "game/View/View.h"

using namespace Tarn::Common;

TEST(SceneHelpersTest, NamedAssetsAreEqualByName) {
    auto a = std::make_shared<Tarn::View>();
    auto b = std::make_shared<Tarn::View>();
    auto c = std::make_shared<UniqueNameSO>();
    a->SetName("Panorama");
    b->SetName("Panorama");
    c->SetName("panorama");
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(c.get()));  // ordinal
    EXPECT_FALSE(a->Equals(nullptr));
    Engine::ScriptableObject other;
    other.SetName("Panorama");
    EXPECT_FALSE(a->Equals(&other));  // not a named asset

    EXPECT_TRUE(UniqueNameSO::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(UniqueNameSO::AreEqual(a.get(), nullptr));
    EXPECT_TRUE(UniqueNameSO::AreEqual(a.get(), b.get()));

    UniqueNameSO unnamed;
    EXPECT_EQ(unnamed.GetHashCode(), 0u);
    EXPECT_TRUE(unnamed.Equals(&unnamed));
    EXPECT_EQ(std::hash<UniqueNameSO>{}(*a), std::hash<UniqueNameSO>{}(*b));
}

TEST(SceneHelpersTest, RotationDegreeMagnitudeAndText) {
    RotationDegree r(3, 4);
    EXPECT_FLOAT_EQ(r.magnitude, 5);
    EXPECT_EQ(r.ToString(), "pitch : 3 yaw : 4");
    EXPECT_EQ(RotationDegree(-1.5f, 0).ToString(), "pitch : -1.5 yaw : 0");
    EXPECT_FLOAT_EQ(RotationDegree().magnitude, 0);
}
