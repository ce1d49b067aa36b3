/*
 * Checks components that adjust user interface elements: groups that pass an alpha or a colour to
 * the elements below them, an adapter that carries a label's alpha into its colour tags, and a
 * fitter that sets anchors from the safe area. Group and adapter changes become visible after a
 * world tick, so a value is set, a tick is run and the element is read. The fitter works when its
 * object is activated and reads the global screen settings, which its test sets first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/Components/AlphaGroup.h"
#include "framework/Components/ColorGroup.h"
#include "framework/Components/RichTextAlphaAdapter.h"
#include "framework/Components/SafeAreaFitter.h"

using namespace Engine;
using namespace Basalt;

TEST(AlphaGroupTest, ScalesEachElementByItsOwnAlphaCapturedOnce) {
    auto* root = GameObject::Create<RectTransform>("root");
    auto* group = root->AddComponent<AlphaGroup>();
    auto* image = GameObject::Create<RectTransform>("img", root->transform())->AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});
    auto* sprite = GameObject::Create("spr", root->transform())->AddComponent<SpriteRenderer>();
    auto* label = GameObject::Create<RectTransform>("txt", root->transform())->AddComponent<Text>();
    label->SetColor({1, 1, 1, 0.5f});
    auto* hidden = GameObject::Create<RectTransform>("hidden", root->transform())->AddComponent<Image>();
    // Switched off before the capture in the first tick, so the group does not take it in.
    hidden->gameObject()->SetActive(false);

    World::Get().Tick();  // at 0 the group waits for its first change
    EXPECT_EQ(0.8f, image->color().a);
    group->SetValue(0.5f);
    World::Get().Tick();
    // Value times captured alpha: 0.5 x 0.8 = 0.4 for the image, 0.5 x 1 = 0.5 for the sprite and
    // 0.5 x 0.5 = 0.25 for the label.
    EXPECT_FLOAT_EQ(0.4f, image->color().a);
    EXPECT_EQ(1, image->color().r);
    EXPECT_FLOAT_EQ(0.5f, sprite->color().a);
    EXPECT_FLOAT_EQ(0.25f, label->color().a);
    EXPECT_EQ(1, hidden->color().a);  // inactive at the capture
    // The group adds the adapter to the label itself; the test did not.
    EXPECT_NE(nullptr, label->GetComponent<RichTextAlphaAdapter>());

    auto* late = GameObject::Create<RectTransform>("late", root->transform())->AddComponent<Image>();
    group->SetIgnoreBaseValue(true);
    group->SetValue(0.3f);
    World::Get().Tick();
    // With the base ignored the value is used as it is: 0.3, not 0.3 x 0.8 = 0.24.
    EXPECT_FLOAT_EQ(0.3f, image->color().a);
    EXPECT_EQ(1, late->color().a);  // added after the capture
    Object::Destroy(image->gameObject());
    // Lets the destruction take effect, so the next change meets an element that is really gone.
    World::Get().Tick();
    group->SetValue(0.9f);
    World::Get().Tick();  // a destroyed element is skipped
    EXPECT_FLOAT_EQ(0.9f, sprite->color().a);
}

TEST(AlphaGroupTest, ColorGroupPaintsSpritesAndImagesOnChange) {
    auto* root = GameObject::Create<RectTransform>("root");
    auto* group = root->AddComponent<ColorGroup>();
    // The image sits on the group's own object and the sprite on a child, so both places are
    // covered.
    auto* image = root->AddComponent<Image>();
    auto* sprite = GameObject::Create("spr", root->transform())->AddComponent<SpriteRenderer>();
    image->SetColor(Color::red());
    World::Get().Tick();
    EXPECT_EQ(Color::red(), image->color());  // white is the value it started with
    group->SetValue({0, 1, 0, 0.5f});
    World::Get().Tick();
    // Unlike the alpha group, this one replaces the whole colour, alpha included.
    EXPECT_EQ(Color(0, 1, 0, 0.5f), image->color());
    EXPECT_EQ(Color(0, 1, 0, 0.5f), sprite->color());
}

TEST(RichTextAlphaAdapterTest, ColourTagsTakeTheLabelsAlpha) {
    struct Case {
        const char* in;
        float alpha;
        const char* out;
    };
    // The alpha byte is alpha x 255 cut to a whole number: 0.5 gives 127, or 7f, and 0.02 gives 5,
    // or 05. An alpha already in the tag is replaced and quotes are kept. Colour names and
    // three-digit colours pass unchanged.
    const Case cases[] = {
        {"<color=#ff0000>Hi</color>", 0.5f, "<color=#ff00007f>Hi</color>"},
        {"<color=#FF0000CC>Hi</color>", 1, "<color=#FF0000ff>Hi</color>"},
        {"<color=\"#00ff00\">a</color> <color=#0000ff>b</color>", 0.02f,
         "<color=\"#00ff0005\">a</color> <color=#0000ff05>b</color>"},
        {"<color=red>Hi</color> <color=#f00>x</color>", 0.5f, "<color=red>Hi</color> <color=#f00>x</color>"},
        {"plain", 0, "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, RichTextAlphaAdapter::Rewrite(c.in, c.alpha)) << c.in;

    auto* label = GameObject::Create<RectTransform>("txt")->AddComponent<Text>();
    label->SetText("<color=#ff0000>Hi</color>");
    label->SetColor({1, 1, 1, 0.5f});
    label->gameObject()->AddComponent<RichTextAlphaAdapter>();
    World::Get().RunFrames(3);
    EXPECT_EQ("<color=#ff00007f>Hi</color>", label->text());
    // The text now holds eight-digit tags from the first rewrite, so a second one has to replace
    // the alpha, not append another.
    label->SetColor({1, 1, 1, 1});
    World::Get().Tick();
    EXPECT_EQ("<color=#ff0000ff>Hi</color>", label->text());
}

TEST(SafeAreaFitterTest, AnchorsFollowTheSafeAreaOnCreation) {
    // The size gives round fractions: 100 pixels are 0.05 of the width, and 50 are 0.05 of the
    // height.
    Screen::SetResolution(2000, 1000);
    auto fit = [](bool sx, bool sy) {
        auto* go = GameObject::Create<RectTransform>("panel");
        go->SetActive(false);  // created inactive so the settings are in place before Awake
        auto* f = go->AddComponent<SafeAreaUtility::SafeAreaFitter>();
        f->SetSymmetricX(sx);
        f->SetSymmetricY(sy);
        go->SetActive(true);
        return static_cast<RectTransform*>(go->transform());
    };
    RectTransform* full = fit(false, false);
    EXPECT_EQ(Vector2(0, 0), full->anchorMin());
    EXPECT_EQ(Vector2(1, 1), full->anchorMax());

    Screen::SetSafeArea({100, 50, 1700, 900});  // a notch on the left, a bar at the bottom
    RectTransform* plain = fit(false, false);
    // The lower corner is (100 / 2000, 50 / 1000) = (0.05, 0.05). The upper one is ((100 + 1700) /
    // 2000, (50 + 900) / 1000) = (0.9, 0.95).
    EXPECT_EQ(Vector2(0.05f, 0.05f), plain->anchorMin());
    EXPECT_EQ(Vector2(0.9f, 0.95f), plain->anchorMax());
    RectTransform* sym = fit(true, true);
    // Symmetry mirrors the left inset to the right: 1 - 0.05 = 0.95 instead of 0.9. Top and bottom
    // insets are equal here, so y stays 0.95.
    EXPECT_EQ(Vector2(0.95f, 0.95f), sym->anchorMax());
    // Back to the full screen, which would give (1, 1) if the existing panel followed the change.
    Screen::SetSafeArea({0, 0, 2000, 1000});
    World::Get().Tick();
    EXPECT_EQ(Vector2(0.9f, 0.95f), plain->anchorMax());  // never recomputed
}
