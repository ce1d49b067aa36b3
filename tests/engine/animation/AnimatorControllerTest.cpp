/*
 * Checks that a controller written as JSON becomes a working asset: the type is found by name,
 * JsonUtility fills its fields, and an Animator that World steps then plays the result. Bad values
 * are met at two points, while the JSON is read and when an animator is given the controller, and
 * the log is watched at both. Expected states are counted in frames of 0.125 s.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/reflection/TypeInfo.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;

namespace {
// Close is the default although Shake is listed first, so starting in Close shows that
// defaultState is read. The Shake condition gives no mode and the last transition no exitTime, so
// both lean on field defaults.
constexpr const char* kDrawer = R"({
  "$type": "AnimatorController",
  "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Shake", "type": "Trigger"}],
  "layers": [{"defaultState": "Close",
              "states": [{"name": "Shake", "length": 0.25},
                         {"name": "Close", "length": 0.5},
                         {"name": "Open", "length": 0.5, "loop": true,
                          "events": [{"time": 0.25, "functionName": "OnEvent", "stringParameter": "creak"}]}],
              "transitions": [{"from": "Close", "to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]},
                              {"from": "Any State", "to": "Shake", "conditions": [{"parameter": "Shake"}]},
                              {"from": "Shake", "to": "Close", "hasExitTime": true}]}]
})";
}  // namespace

TEST(AnimatorControllerTest, IsASettingsAssetTheLoaderFindsByName) {
    const TypeInfo* type = FindType("AnimatorController");
    ASSERT_NE(nullptr, type);
    EXPECT_TRUE(type->IsA(TypeOf<ScriptableObject>()));
    auto asset = type->CreateAs<ScriptableObject>();
    ASSERT_NE(nullptr, asset);
    EXPECT_EQ("AnimatorController", asset->GetTypeName());
}

TEST(AnimatorControllerTest, ReadFromJsonItDrivesAnAnimator) {
    auto controller = std::make_shared<AnimatorController>();
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(kDrawer, *controller));
    ASSERT_EQ(1u, controller->layers.size());
    EXPECT_EQ(AnimatorControllerParameterType::Trigger, controller->parameters[1].type);
    EXPECT_EQ(1.0f, controller->layers[0].transitions[2].exitTime);

    auto* a = TarnTest::AddAnimator(GameObject::Create("drawer"), controller);
    EXPECT_EQ("Base Layer", a->GetLayerName(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Close"));
    a->SetBool("Open", true);
    World::Get().Tick(TarnTest::kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).loop);

    a->SetTrigger("Shake");
    World::Get().Tick(TarnTest::kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shake"));
    // Shake lasts 0.25 s, so two frames of 0.125 s bring it to normalized time 1, the default
    // exitTime. The step that enters Close does not also go on to Open, though its condition is
    // already true.
    World::Get().RunFrames(2, TarnTest::kFrame);  // Shake runs out into Close
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Close"));
    World::Get().Tick(TarnTest::kFrame);  // the bool still holds
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST(AnimatorControllerTest, BadValuesKeepTheirDefaultsAndAreLogged) {
    auto controller = std::make_shared<AnimatorController>();
    LogCapture log;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"layers": [{"states": [{"name": "A", "length": "long", "loop": 3}, {"name": "B", "length": -1}]}],
            "parameters": [{"name": "P", "type": "Colour"}]})",
        *controller));
    // A string for length, a number for loop and an unknown enum name each cost a warning, yet the
    // read as a whole succeeds. The length of -1 is a valid number, so it passes here and is
    // caught when the animator takes the controller.
    EXPECT_GE(log.Count(LogType::Warning), 3u);
    ASSERT_EQ(2u, controller->layers[0].states.size());
    EXPECT_EQ(1.0f, controller->layers[0].states[0].length);
    EXPECT_FALSE(controller->layers[0].states[0].loop);

    log.Clear();
    auto* a = TarnTest::AddAnimator(GameObject::Create("npc"), controller);
    EXPECT_TRUE(log.Contains(LogType::Warning, "state 'B' has the invalid length -1; 0 is used."));
    a->Play("B");
    World::Get().Tick(TarnTest::kFrame);
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).length);

    // Text that does not parse makes the call fail and leaves the layers read earlier in place.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite("{not json", *controller));
    EXPECT_EQ(2u, controller->layers[0].states.size());
}
