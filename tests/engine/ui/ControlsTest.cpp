#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
RectTransform* Rt(Component* c) {
    return static_cast<RectTransform*>(c->transform());
}
}  // namespace

TEST(ControlsTest, SliderFollowsPressAndDragAndMovesItsFill) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* slider =
        MakeImage("slider", canvas->transform(), {100, 100, 200, 20})->gameObject()->AddComponent<Slider>();
    auto* fill = MakeRect("fill", slider->transform(), {0, 0, 0, 0});
    slider->SetFillRect(Rt(fill->transform()));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    static const char key = 0;
    slider->onValueChanged().AddListener(Callback<float>::Make(&key, [&](float v) { values.push_back(v); }));

    Input::BeginTouch(0, {150, 110});  // a quarter along
    Input::MoveTouch(0, {240, 110});   // drags start at once on a slider
    Input::MoveTouch(0, {900, 110});   // past the end
    Input::EndTouch(0);
    Frames(4);
    EXPECT_EQ((std::vector<float>{2, 7, 10}), values);  // 2.5 rounds to even, 7.0, clamped to 10
    EXPECT_EQ(10, slider->value());
    EXPECT_EQ(Vector2(1, 1), Rt(fill->transform())->anchorMax());

    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(3u, values.size());
    EXPECT_NEAR(0.8f, Rt(fill->transform())->anchorMin().x, 1e-5f);
    slider->SetInteractable(false);
    TapAt({290, 110});
    EXPECT_EQ(2, slider->value());
}

TEST(ControlsTest, TogglesFlipAndAGroupKeepsOneOn) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    auto* a = MakeImage("a", canvas->transform(), {0, 0, 50, 50})->gameObject()->AddComponent<Toggle>();
    auto* b = MakeImage("b", canvas->transform(), {100, 0, 50, 50})->gameObject()->AddComponent<Toggle>();
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> log;
    static const char key = 0;
    a->onValueChanged().AddListener(
        Callback<bool>::Make(a, &key, [&](bool on) { log.push_back(on ? "a on" : "a off"); }));
    b->onValueChanged().AddListener(
        Callback<bool>::Make(b, &key, [&](bool on) { log.push_back(on ? "b on" : "b off"); }));
    TapAt({120, 20});
    EXPECT_EQ((std::vector<std::string>{"a off", "b on"}), log);
    TapAt({120, 20});  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    group->SetAllowSwitchOff(true);
    TapAt({120, 20});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(ControlsTest, AToggleShowsItsGraphicOnlyWhileOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* toggle = MakeImage("t", canvas->transform(), {0, 0, 50, 50})->gameObject()->AddComponent<Toggle>();
    Image* check = MakeImage("check", toggle->transform(), {0, 0, 20, 20});
    toggle->graphic = check;
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->gameObject()->activeSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(check->gameObject()->activeSelf());
}

TEST(ControlsTest, AFocusedFieldTakesTypedTextBackspaceAndReturn) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* name =
        MakeImage("name", canvas->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<InputField>();
    auto* other =
        MakeImage("other", canvas->transform(), {0, 100, 200, 40})->gameObject()->AddComponent<InputField>();
    Text* shown = MakeImage("text", name->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
    name->textComponent = shown;
    auto type = [](std::string_view text) {
        Keyboard::TypeText(text);
        World::Get().Tick();
    };
    auto key = [](int code) {
        Keyboard::Press(code);
        World::Get().RunFrames(2);
    };
    type("ignored");
    EXPECT_EQ(name->text(), "") << "nothing is focused yet";
    TapAt({100, 20});
    EXPECT_TRUE(name->isFocused());
    type("Tester");
    type("\t\x7F 燈");  // control characters come as keys, not text
    EXPECT_EQ(name->text(), "Tester 燈");
    EXPECT_EQ(shown->text(), "Tester 燈");
    key(KeyCode::Backspace);
    EXPECT_EQ(name->text(), "Tester ") << "one character, all of its bytes";
    TapAt({100, 120});
    EXPECT_FALSE(name->isFocused()) << "the focus moved";
    EXPECT_EQ(InputField::Focused(), other);
    type("x");
    key(KeyCode::Return);
    EXPECT_FALSE(other->isFocused());
    type("y");
    EXPECT_EQ(other->text(), "x");
    EXPECT_EQ(name->text(), "Tester ");
    other->characterLimit = 3;
    other->SetText("燈塔守護者");
    EXPECT_EQ(other->text(), "燈塔守");
}

TEST(ControlsTest, ScrollViewDragsItsContentWithinTheView) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* view = MakeImage("view", canvas->transform(), {100, 100, 200, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect("content", view->transform(), {0, 0, 200, 600});
    auto* crt = Rt(content->transform());
    // Content hangs from the view's top edge.
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({0, 1});
    crt->SetPivot({0, 1});
    crt->SetAnchoredPosition({0, 0});
    scroll->SetContent(crt);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_NEAR(1, scroll->verticalNormalizedPosition(), 1e-5f);

    // The content follows the pointer from where the drag began (past the threshold).
    Input::BeginTouch(0, {200, 150});
    Input::MoveTouch(0, {200, 170});
    Input::MoveTouch(0, {230, 320});  // up 150 more; sideways motion ignored
    Input::EndTouch(0);
    Frames(4);
    EXPECT_NEAR(150, crt->anchoredPosition().y, 1e-3f);
    EXPECT_EQ(0, crt->anchoredPosition().x);
    EXPECT_NEAR(1 - 150.0f / 400, scroll->verticalNormalizedPosition(), 1e-5f);

    Input::BeginTouch(0, {200, 120});
    Input::MoveTouch(0, {200, 140});
    Input::MoveTouch(0, {200, 900});  // far past the end: held at the bottom of the content
    Input::EndTouch(0);
    Frames(4);
    EXPECT_NEAR(400, crt->anchoredPosition().y, 1e-3f);
    EXPECT_NEAR(0, scroll->verticalNormalizedPosition(), 1e-5f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(200, crt->anchoredPosition().y, 1e-3f);
}

// Content builds a slider with its range, value, direction and parts; once it starts, the fill
// and handle follow the value with their anchored positions kept (a fill authored over the whole
// track stays flush with its start).
TEST(ControlsTest, ContentBuildsASliderWhosePartsFollowItsValue) {
    auto tree = std::make_shared<Json>(Json::parse(R"({"name": "Volume",
        "transform": {"$type": "RectTransform", "sizeDelta": [200, 20]},
        "components": [{"$type": "Slider", "m_MinValue": 0, "m_MaxValue": 2, "m_Value": 0.5,
          "m_Direction": "LeftToRight",
          "m_FillRect": {"$object": "Fill", "$component": "RectTransform"},
          "m_HandleRect": {"$object": "Handle", "$component": "RectTransform"}}],
        "children": [
          {"name": "Fill", "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"name": "Handle", "transform": {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "sizeDelta": [10, 0]}}]})"));
    GameObject* go = Instantiate(Prefab(tree, "Volume"));
    auto* slider = go->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    World::Get().Tick();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    RectTransform* fill = slider->fillRect();
    RectTransform* handle = slider->handleRect();
    ASSERT_TRUE(fill && handle);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->rect().width, 50);
    EXPECT_EQ(fill->anchoredPosition(), Vector2(0, 0));
    slider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);
    EXPECT_EQ(handle->anchoredPosition(), Vector2(0, 0));
}
