/*
 * Draws the bounds of a renderer and reads back the two line lists it fills: the outline of the
 * corners in Gizmos and the wire box in DebugLines. A sprite of known size gives exact points, and
 * a mesh seen by a supplied camera covers the provider. A missing or destroyed renderer must
 * throw.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Utilities/DebugDrawBounds.h"

using namespace Engine;

TEST(DebugDrawBoundsTest, OutlinesTheCornersInCyanAndTheBoxInMagenta) {
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // 200 by 100 pixels at 100 pixels per unit make 2 by 1 units; with the pivot at (0, 0) the
    // sprite spans x 0 to 2 and y 0 to 1.
    sr->SetSprite(Sprite::Create(std::make_shared<Texture2D>(200, 100), Rect(0, 0, 200, 100), {0, 0}, 100));
    // Set to a colour the drawer does not use, so the later check shows that it is put back.
    Gizmos::SetColor(Color::green());
    Tarn::DebugDrawBounds(sr).GizmosDraw();

    const auto& outline = Gizmos::Lines();
    ASSERT_EQ(4u, outline.size());
    const Vector3 corners[] = {{0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};  // from the top-left, closed
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i], outline[i].start);
        // For the last line, i = 3, (3 + 1) % 4 is 0, which closes the outline at the first
        // corner.
        EXPECT_EQ(corners[(i + 1) % 4], outline[i].end);
        EXPECT_EQ(Color::cyan(), outline[i].color);
    }
    EXPECT_EQ(Color::green(), Gizmos::color());

    const auto& box = DebugLines::Lines();
    ASSERT_EQ(12u, box.size());
    EXPECT_EQ(Vector3(0, 0, 0), box[0].start);  // bottom face first, from (min.x, min.z)
    EXPECT_EQ(Vector3(2, 0, 0), box[0].end);
    EXPECT_EQ(Vector3(0, 1, 0), box[4].start);  // then the top face
    EXPECT_EQ(Vector3(0, 0, 0), box[8].start);  // then the uprights
    EXPECT_EQ(Vector3(0, 1, 0), box[8].end);
    for (const DrawnLine& l : box) {
        EXPECT_EQ(Color::magenta(), l.color);
        EXPECT_EQ(0.0f, l.duration);
    }
}

TEST(DebugDrawBoundsTest, TakesTheCameraOfTheViewAndNeedsARenderer) {
    auto* cam = GameObject::Create("view camera")->AddComponent<Camera>();
    int asked = 0;
    Tarn::DebugDrawBounds::SetActiveCameraProvider([&] {
        ++asked;
        return cam;
    });
    auto* go = GameObject::Create("mesh");
    go->transform()->SetPosition({0, 0, 10});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, 1, 0}});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    Tarn::DebugDrawBounds drawer(go->AddComponent<MeshRenderer>());
    drawer.GizmosDraw();
    EXPECT_EQ(1, asked);
    EXPECT_EQ(4u, Gizmos::Lines().size());

    try {
        Tarn::DebugDrawBounds(nullptr).GizmosDraw();
        ADD_FAILURE() << "no exception";
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ("m_renderer is null", e.what());
    }
    // The drawer outlives its renderer here; a destroyed one must count as missing.
    Object::Destroy(go);
    World::Get().Tick();
    EXPECT_THROW(drawer.GizmosDraw(), NullReferenceException);
    // The provider is static and its lambda refers to locals of this test, so it has to be cleared
    // before they go.
    Tarn::DebugDrawBounds::SetActiveCameraProvider(nullptr);
}
