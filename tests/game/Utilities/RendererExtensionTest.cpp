#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderExceptions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Screen.h"
#include "game/Utilities/RendererExtension.h"

using namespace Engine;
namespace RE = Tarn::RendererExtension;

namespace {
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

// A 2 x 1 unit sprite, pivot in the centre.
SpriteRenderer* SpriteAt(Vector3 position) {
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sr->SetSprite(
        Sprite::Create(std::make_shared<Texture2D>(200, 100), Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100));
    sr->transform()->SetPosition(position);
    return sr;
}

template <class T>
void ExpectThrowWith(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const T& e) {
        EXPECT_EQ(message, e.what());
    }
}
}  // namespace

TEST(RendererExtensionTest, SpriteCornersRunTopLeftTopRightBottomRightBottomLeft) {
    SpriteRenderer* sr = SpriteAt({1, 2, 3});
    auto c = RE::GetWorldCorners(sr, nullptr);
    ExpectNear({0, 2.5f, 3}, c[0]);
    ExpectNear({2, 2.5f, 3}, c[1]);
    ExpectNear({2, 1.5f, 3}, c[2]);
    ExpectNear({0, 1.5f, 3}, c[3]);
    // Turned a quarter about z, the sprite's top-left lies bottom-left of the others on screen.
    sr->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    c = RE::GetWorldCorners(sr, nullptr);
    ExpectNear({0.5f, 1, 3}, c[0]);
    ExpectNear({0.5f, 3, 3}, c[1]);
}

TEST(RendererExtensionTest, TightBoundsOfSpritesFollowTheQuadAndOthersTheRendererBounds) {
    SpriteRenderer* sr = SpriteAt({0, 0, 0});
    sr->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    Bounds b = RE::GetTightBounds(sr);
    ExpectNear({0, 0, 0}, b.center);
    ExpectNear({0.5f, 1, 0}, b.extents);
    sr->SetSprite(nullptr);
    ExpectNear(sr->bounds().extents, RE::GetTightBounds(sr).extents);

    auto* ps = GameObject::Create("particles")->AddComponent<ParticleSystemRenderer>();
    ps->SetBounds(Bounds({1, 1, 1}, {2, 2, 2}));
    ExpectNear({1, 1, 1}, RE::GetTightBounds(ps).center);

    auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    ExpectThrowWith<NotImplementedException>([&] { RE::GetTightBounds(trail); },
                                             "Detect on non-support renderer");
}

TEST(RendererExtensionTest, MeshCornersAreTheVerticesFurthestOutOnScreen) {
    Screen::SetResolution(400, 400);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    auto* go = GameObject::Create("mesh");
    go->transform()->SetPosition({0, 0, 10});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {0.5f, 0.2f, 0}});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* mr = go->AddComponent<MeshRenderer>();
    auto c = RE::GetWorldCorners(mr, cam);
    ExpectNear({-1, 1, 10}, c[0]);
    ExpectNear({1, 1, 10}, c[1]);
    ExpectNear({1, -1, 10}, c[2]);
    ExpectNear({-1, -1, 10}, c[3]);
    // The corners come back at a camera distance of the centre's world z, wherever the camera is.
    cam->transform()->SetPosition({0, 0, -5});
    c = RE::GetWorldCorners(mr, cam);
    ExpectNear({-1 * 10.0f / 15, 10.0f / 15, 5}, c[0]);
}

TEST(RendererExtensionTest, OtherRenderersAreNotSupported) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    ExpectThrowWith<NotSupportedException>([&] { RE::GetWorldCorners(line, nullptr); },
                                           "Not support this renderer type now");
    ExpectThrowWith<NotSupportedException>([&] { RE::GetWorldCorners(nullptr, nullptr); },
                                           "Not support this renderer type now");
}

TEST(RendererExtensionTest, HelpersKeepTheirOrders) {
    auto* t = GameObject::Create("t")->transform();
    t->SetPosition({1, 0, 0});
    t->SetLocalScale({2, 2, 2});
    Bounds b = RE::detail::GetBoundByVertice(RE::detail::Vec2ArrToVec3Arr({{-1, 0}, {1, 2}}), t);
    ExpectNear({1, 2, 0}, b.center);
    ExpectNear({2, 2, 0}, b.extents);
    auto eight = RE::detail::GetEightPointOfBounds(Bounds({0, 0, 0}, {2, 4, 6}));
    ExpectNear({1, 2, 3}, eight[0]);
    ExpectNear({1, 2, -3}, eight[1]);
    ExpectNear({1, -2, 3}, eight[2]);
    ExpectNear({-1, 2, 3}, eight[4]);
    ExpectNear({-1, -2, -3}, eight[7]);
}
