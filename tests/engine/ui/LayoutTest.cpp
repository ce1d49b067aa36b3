#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/loop/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}
GameObject* Cell(Transform* parent, float w, float h) {
    auto* go = GameObject::Create<RectTransform>("cell", parent);
    auto* e = go->AddComponent<LayoutElement>();
    e->SetPreferredWidth(w);
    e->SetPreferredHeight(h);
    return go;
}
}  // namespace

TEST(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacingAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* list = MakeRect("list", canvas->transform(), {0, 0, 300, 500});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    auto* a = Cell(list->transform(), 50, 40);
    auto* b = Cell(list->transform(), 80, 60);
    auto* hidden = Cell(list->transform(), 80, 60);
    hidden->SetActive(false);
    auto* ignored = Cell(list->transform(), 80, 60);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(list));
    // Width controlled and expanded to the inner width, heights preferred, from the top.
    EXPECT_EQ(Vector2(280, 40), Rt(a)->rect().size());
    EXPECT_EQ(Vector2(280, 60), Rt(b)->rect().size());
    // Anchored at the top-left corner, placed by their centre pivots.
    EXPECT_NEAR(10 + 140, Rt(a)->anchoredPosition().x, 1e-4f);
    EXPECT_NEAR(-20 - 20, Rt(a)->anchoredPosition().y, 1e-4f);
    EXPECT_NEAR(-(20 + 40 + 5) - 30, Rt(b)->anchoredPosition().y, 1e-4f);
    EXPECT_EQ(20 + 40 + 5 + 60, group->preferredHeight());
    EXPECT_EQ(10 + 80 + 10, group->preferredWidth());
}

TEST(LayoutTest, HorizontalGroupSharesSurplusByFlexibleSizeAndCentres) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* row = MakeRect("row", canvas->transform(), {0, 0, 400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* a = Cell(row->transform(), 100, 20);
    auto* b = Cell(row->transform(), 100, 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(row));
    // No flexible child: the 200 px row is centred in 400.
    EXPECT_NEAR(100 + 50, Rt(a)->anchoredPosition().x, 1e-4f);
    EXPECT_NEAR(200 + 50, Rt(b)->anchoredPosition().x, 1e-4f);
    EXPECT_NEAR(-50, Rt(a)->anchoredPosition().y, 1e-4f);
    b->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(row));
    EXPECT_EQ(100, Rt(a)->rect().width);
    EXPECT_EQ(300, Rt(b)->rect().width);
}

TEST(LayoutTest, FitterSizesContentToItsLabelsAndGroupsRebuildEachFrame) {
    Font::SetDefaultPath(BundledFontPath());
    Canvas* canvas = MakeCanvas("Canvas");
    auto* content = MakeRect("content", canvas->transform(), {0, 0, 100, 10});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* line = GameObject::Create<RectTransform>("line", content->transform())->AddComponent<Text>();
    line->SetText("Hello Hello");  // 78 px: one line in 100
    auto* second = GameObject::Create<RectTransform>("line2", content->transform())->AddComponent<Text>();
    second->SetText("Hello\nHello");
    Frames();
    float lh = Font::Default()->LineHeight(14);
    EXPECT_NEAR(3 * lh, Rt(content)->rect().height, 1e-3f);
    EXPECT_NEAR(lh, line->rectTransform()->rect().height, 1e-3f);
    second->SetText("Hello");
    Frames();
    EXPECT_NEAR(2 * lh, Rt(content)->rect().height, 1e-3f);
}

TEST(LayoutTest, ContentSetsAGroupAndADisabledGroupLeavesItsChildrenBe) {
    auto tree = std::make_shared<Json>(Json::parse(R"({"name": "Menu",
        "transform": {"$type": "RectTransform", "sizeDelta": [300, 200]},
        "components": [{"$type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter",
                        "childControlHeight": false, "childForceExpandHeight": false}],
        "children": [{"name": "A", "transform": {"$type": "RectTransform", "sizeDelta": [100, 40]}},
                     {"name": "B", "transform": {"$type": "RectTransform", "sizeDelta": [100, 40]}}]})"));
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* menu = Instantiate(Prefab(tree, "Menu"), canvas->transform());
    auto* group = menu->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->spacing(), 10);
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperCenter);
    EXPECT_FALSE(group->childControlHeight());
    EXPECT_TRUE(group->childControlWidth());
    Transform* b = menu->transform()->Find("B");
    ASSERT_NE(b, nullptr);
    group->LateUpdate();
    EXPECT_NEAR(Rt(b->gameObject())->anchoredPosition().y, -(40 + 10) - 20, 1e-4f);

    // Switched off, the group no longer places its children: a slide of one stays where it is.
    group->SetEnabled(false);
    Vector3 p = b->localPosition();
    p.x = -500;
    b->SetLocalPosition(p);
    World::Get().Tick(0.1f);
    EXPECT_EQ(b->localPosition().x, -500);
    group->SetEnabled(true);
    World::Get().Tick(0.1f);
    EXPECT_NEAR(b->localPosition().x, 0, 1e-4f);
}
