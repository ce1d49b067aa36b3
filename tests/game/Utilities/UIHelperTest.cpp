/*
 * Checks the small UI helpers: alpha and activity setters, sprite assignment and layout copying.
 * CheckKind runs one set of alpha rules against four element types, using the AlphaOf overloads to
 * read the value back from wherever the type keeps it. The remaining tests build the objects they
 * need and look at the result straight after the call, so no frames are run.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Utilities/RectTransformHelper.h"
#include "game/Utilities/SpriteChanger.h"
#include "game/Utilities/UIHelper.h"

using namespace Engine;
namespace UIHelper = Tarn::Utilities::UIHelper;

namespace {
template <class E>
E* Element(const char* name) {
    return GameObject::Create<RectTransform>(name)->AddComponent<E>();
}
float AlphaOf(SpriteRenderer* e) {
    return e->color().a;
}
float AlphaOf(Image* e) {
    return e->color().a;
}
float AlphaOf(Text* e) {
    return e->color().a;
}
// A canvas group is read through its own alpha, while the other three kinds carry theirs in a
// colour.
float AlphaOf(CanvasGroup* e) {
    return e->alpha();
}

// Works for a type E that has an AlphaOf overload here and is accepted by both UIHelper setters; a
// new element kind needs both before it can be added to the test below.
template <class E>
void CheckKind() {
    struct Case {
        float alpha;
        bool active;
    };
    // By alpha: only a positive alpha shows the object.
    for (Case c : {Case{0, false}, Case{0.001f, true}, Case{-0.5f, false}, Case{1.5f, true}}) {
        // A new object starts active, so the cases expecting false prove a real switch-off and not
        // a leftover.
        E* e = Element<E>("e");
        UIHelper::SetAlphaAndCheckActive(e, c.alpha);
        EXPECT_EQ(c.alpha, AlphaOf(e));  // unclamped
        EXPECT_EQ(c.active, e->gameObject()->activeSelf()) << c.alpha;
    }
    // By flag: alpha and activity are independent.
    E* e = Element<E>("e");
    // Pairs alpha 0 with active and then alpha 1 with inactive, the opposite of what the alpha
    // rule above would choose.
    UIHelper::SetAlpha(e, 0, true);
    EXPECT_EQ(0, AlphaOf(e));
    EXPECT_TRUE(e->gameObject()->activeSelf());
    UIHelper::SetAlpha(e, 1, false);
    EXPECT_EQ(1, AlphaOf(e));
    EXPECT_FALSE(e->gameObject()->activeSelf());
    // Written on an inactive object too, so a later activation shows it.
    UIHelper::SetAlpha(e, 0.25f, false);
    EXPECT_EQ(0.25f, AlphaOf(e));
    // A null element changes nothing and raises nothing.
    UIHelper::SetAlpha(static_cast<E*>(nullptr), 1, true);
    UIHelper::SetAlphaAndCheckActive(static_cast<E*>(nullptr), 1);
}
}  // namespace

TEST(UIHelperTest, AlphaAndActivityForEveryElementKind) {
    // Opened before the checks so that messages from the null calls would be recorded too.
    LogCapture logs;
    CheckKind<SpriteRenderer>();
    CheckKind<Image>();
    CheckKind<CanvasGroup>();
    CheckKind<Text>();
    EXPECT_TRUE(logs.Entries().empty());
}

TEST(UIHelperTest, SetColorTakesTheWholeColourAndHelpersAnswer) {
    Image* image = Element<Image>("img");
    // Starts at alpha 0.2 so that the 0.9 read back proves alpha is replaced along with the colour
    // channels.
    image->SetColor({1, 1, 1, 0.2f});
    UIHelper::SetColor(image, {0, 0.5f, 1, 0.9f}, false);
    EXPECT_EQ(Color(0, 0.5f, 1, 0.9f), image->color());
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // SetColor accepts null quietly, whereas SetActive below throws for it.
    UIHelper::SetColor(nullptr, Color::red(), true);
    EXPECT_EQ(1, UIHelper::GetAlphaFloat(true));
    EXPECT_EQ(0, UIHelper::GetAlphaFloat(false));
    EXPECT_EQ(Color(0, 0, 0, 0), UIHelper::COLOR_BLACK_ALPHA_0);
    EXPECT_THROW(UIHelper::SetActive(nullptr, true), NullReferenceException);
    LogCapture logs;
    EXPECT_EQ(nullptr, UIHelper::GetSprite("Textures/NoSuchPicture"));
}

TEST(UIHelperTest, SpriteChangerPrefersTheImageAndSizesIt) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f});
    auto* both = GameObject::Create<RectTransform>("both");
    auto* image = both->AddComponent<Image>();
    auto* renderer = both->AddComponent<SpriteRenderer>();
    // With both components present the image gets the sprite and the renderer stays empty.
    both->AddComponent<Tarn::Utilities::SpriteChanger>()->SetSprite(sprite);
    EXPECT_EQ(sprite, image->sprite());
    EXPECT_EQ(nullptr, renderer->sprite());
    // The sprite covers the full 64 x 32 texture, and the image takes that size.
    EXPECT_EQ(Vector2(64, 32), image->rectTransform()->sizeDelta());

    auto* plain = GameObject::Create("plain");
    auto* r = plain->AddComponent<SpriteRenderer>();
    plain->AddComponent<Tarn::Utilities::SpriteChanger>()->SetSprite(sprite);
    EXPECT_EQ(sprite, r->sprite());
    // Neither component exists here; the call has to pass without an exception, which would fail
    // the test by itself.
    GameObject::Create("none")->AddComponent<Tarn::Utilities::SpriteChanger>()->SetSprite(sprite);
}

TEST(UIHelperTest, CopyValueCopiesTheLayoutIncludingDepth) {
    auto* parent = static_cast<RectTransform*>(GameObject::Create<RectTransform>("p")->transform());
    parent->SetSizeDelta({300, 200});
    // Both rectangles share a parent, because anchors are fractions of the parent's size and equal
    // anchors give equal rectangles only for equal parents.
    auto* relate = static_cast<RectTransform*>(GameObject::Create<RectTransform>("a", parent)->transform());
    auto* target = static_cast<RectTransform*>(GameObject::Create<RectTransform>("b", parent)->transform());
    relate->SetPivot({0, 1});
    relate->SetAnchorMin({0.1f, 0.2f});
    relate->SetAnchorMax({0.9f, 0.8f});
    // The size is relative to the anchors: width 0.8 x 300 - 10 = 230, height 0.6 x 200 - 20 =
    // 100.
    relate->SetSizeDelta({-10, -20});
    relate->SetAnchoredPosition({5, -7});
    // Reads x and y back so that just the depth changes and the anchored position set above
    // survives.
    relate->SetLocalPosition({relate->localPosition().x, relate->localPosition().y, 42});
    relate->SetLocalScale({2, 2, 1});
    Tarn::Utilities::RectTransformHelper::CopyValue(relate, target);
    EXPECT_EQ(relate->rect(), target->rect());
    EXPECT_EQ(relate->anchoredPosition(), target->anchoredPosition());
    EXPECT_EQ(42, target->localPosition().z);
    EXPECT_EQ(Vector3(2, 2, 1), target->localScale());
    EXPECT_THROW(Tarn::Utilities::RectTransformHelper::CopyValue(nullptr, target), NullReferenceException);
}
