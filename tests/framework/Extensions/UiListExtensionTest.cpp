#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Extensions/ImageExtension.h"
#include "framework/Extensions/LayoutGroupExtension.h"
#include "framework/Extensions/ScrollRectExtension.h"
#include "framework/Extensions/SpriteRendererExtension.h"

using namespace Engine;

namespace {
struct Cell : MonoBehaviour {
    int number = 0;
    static void Reflect(TypeBuilder<Cell>& t) { t.Field("number", &Cell::number); }
};
inline const RegisterComponent<Cell> kCellComponent;

GameObject* CellTemplate() {
    auto* go = GameObject::Create<RectTransform>("cell");
    go->AddComponent<Cell>()->number = 7;
    return go;
}
}  // namespace

TEST(UiListExtensionTest, AlphaSettersKeepTheColour) {
    auto* img = GameObject::Create<RectTransform>("i")->AddComponent<Image>();
    img->SetColor({0.1f, 0.2f, 0.3f, 1});
    ImageExtension::SetAlpha(img, 0.5f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.5f), img->color());
    ImageExtension::SetAlpha(nullptr, 0.5f);
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    SpriteRendererExtension::SetAlpha(sr, 0.25f);
    EXPECT_EQ(Color(1, 1, 1, 0.25f), sr->color());
    EXPECT_THROW(SpriteRendererExtension::SetAlpha(nullptr, 1), NullReferenceException);
}

TEST(UiListExtensionTest, ScrollViewListIsRebuiltFromTheTemplateOnceTheOldCellsAreGone) {
    auto* view = GameObject::Create<RectTransform>("view");
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = GameObject::Create<RectTransform>("content", view->transform());
    scroll->SetContent(static_cast<RectTransform*>(content->transform()));
    GameObject::Create<RectTransform>("old1", content->transform())->AddComponent<Cell>();
    GameObject::Create<RectTransform>("plain", content->transform());
    auto before = ScrollRectExtension::GetList<Cell>(scroll);
    ASSERT_EQ(2u, before.size());
    EXPECT_EQ(nullptr, before[1]);  // a cell without the component

    GameObject* tmpl = CellTemplate();
    std::vector<Cell*> result;
    int calls = 0;
    ScrollRectExtension::RefreshList<Cell>(scroll, tmpl, 3, [&](std::vector<Cell*> list) {
        result = std::move(list);
        ++calls;
    });
    EXPECT_EQ(0, calls);  // the old cells are still there until the frame ends
    World::Get().Tick();
    World::Get().Tick();
    ASSERT_EQ(1, calls);
    ASSERT_EQ(3u, result.size());
    for (Cell* c : result) {
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(7, c->number);
        EXPECT_EQ(content->transform(), c->transform()->parent());
    }
    EXPECT_EQ(3, content->transform()->childCount());

    ScrollRectExtension::RefreshList<Cell>(scroll, tmpl, 0, [&](std::vector<Cell*> list) {
        result = std::move(list);
        ++calls;
    });
    World::Get().RunFrames(2);
    EXPECT_EQ(2, calls);
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(0, content->transform()->childCount());

    // Stopped with the scroll view: no call back.
    GameObject::Create<RectTransform>("old", content->transform());
    ScrollRectExtension::RefreshList<Cell>(scroll, tmpl, 1, [&](std::vector<Cell*>) { ++calls; });
    view->SetActive(false);
    World::Get().RunFrames(3);
    EXPECT_EQ(2, calls);
}

TEST(UiListExtensionTest, LayoutGroupListOutlivesTheGroup) {
    auto* go = GameObject::Create<RectTransform>("list");
    auto* group = go->AddComponent<VerticalLayoutGroup>();
    GameObject::Create<RectTransform>("old", go->transform());
    int calls = 0;
    LayoutGroupExtension::RefreshList<Cell>(
        group, CellTemplate(), 2, [&](std::vector<Cell*> list) { calls += static_cast<int>(list.size()); });
    group->SetEnabled(false);
    World::Get().RunFrames(2);
    EXPECT_EQ(2, calls);
    EXPECT_EQ(2u, LayoutGroupExtension::GetList<Cell>(group).size());
}
