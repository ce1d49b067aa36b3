/*
 * Checks the values that settings keep when their JSON leaves fields out, the choice of a random
 * text key, and the use of a scene field as a string. JSON is laid over an existing object, so a
 * field it does not mention keeps its value. The random key helper takes its candidates from a
 * replaceable source function, which the test sets and clears again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/PhotographySetting.h"
#include "game/Settings/RandomKeyHelper.h"
#include "game/Settings/SceneField.h"

using namespace Tarn::Settings;

TEST(GameSettingTest, DefaultsWhereTheAssetsLeaveFieldsOut) {
    DebuggerSetting debugger;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite("{}", debugger));
    EXPECT_TRUE(debugger.IsShowLogo);
    EXPECT_TRUE(debugger.IsShowMenu);
    EXPECT_TRUE(debugger.IsShowText);
    EXPECT_EQ(debugger.Mode, Tarn::Branchs::Branch::Production);
    EXPECT_TRUE(debugger.IsRecordPlayerData);
    EXPECT_FALSE(debugger.IsShowGameFlowList || debugger.IsShowRaycastTarget || debugger.IsShowBackTarget ||
                 debugger.IsShowGamepadDebug || debugger.IsShowLogReport);
    ASSERT_NE(debugger.DebugGameFlowId, nullptr);
    EXPECT_EQ(debugger.DebugGameFlowId->Id, 0);
    EXPECT_EQ(debugger.BuildSetting, nullptr);

    // Read onto the same object as before: the nested Id is replaced, and the stored number 99
    // comes out as Unknown instead of failing the read.
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"DebugGameFlowId": {"Id": 10201}, "Mode": 99})",
                                                       debugger));
    EXPECT_EQ(debugger.DebugGameFlowId->Id, 10201);
    EXPECT_EQ(debugger.Mode, Tarn::Branchs::Branch::Unknown);

    GameSetting game;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"Device": {"TargetFPS": 60}})", game));
    EXPECT_EQ(game.Device.TargetFPS, 60);
    EXPECT_EQ(game.Debugger, nullptr);
    // The 60 read into one object must not leak into the shared default, which is a single object
    // returned by reference.
    EXPECT_EQ(DeviceSetting::Default().TargetFPS, 30);
    EXPECT_EQ(&DeviceSetting::Default(), &DeviceSetting::Default());

    PhotographySetting photography;
    EXPECT_EQ(photography.FocusDifferenceThreshold, 0.5f);
    EXPECT_EQ(photography.ExposureMinEV, -2);
    EXPECT_EQ(photography.ExposureMaxEV, 2);
    EXPECT_EQ(photography.PhotographyDecoFail, "Prototype/Text/photography/FocusFail/random");
}

TEST(GameSettingTest, RandomKeyAmongTheMatchingTextKeys) {
    const std::vector<std::string> texts = {"Fail/random1", "Fail/random2", "Fail/random3", "Once/random1"};
    // Stands in for the text table: "Fail/random" finds three keys, "Once/random" one and
    // "Nothing/random" none, in which case the text asked for comes back.
    RandomKeyHelper::SetTextKeySource([&](std::string_view text) {
        std::vector<std::string> found;
        for (const auto& k : texts)
            if (k.find(text) != std::string::npos) found.push_back(k);
        return found;
    });
    EXPECT_EQ(RandomKeyHelper::GetRandomKey("Nothing/random"), "Nothing/random");
    Engine::Random::InitState(7);
    auto before = Engine::Random::state();
    EXPECT_EQ(RandomKeyHelper::GetRandomKey("Once/random"), "Once/random1");
    EXPECT_EQ(Engine::Random::state(), before);  // one match: no draw

    std::vector<std::string> seen;
    // Sixty draws are ample to meet each of three keys if they are about equally likely, and the
    // fixed seed above keeps the result repeatable.
    for (int i = 0; i < 60; ++i) {
        std::string key = RandomKeyHelper::GetRandomKey("Fail/random");
        ASSERT_NE(key.find("Fail/random"), std::string::npos);
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
    }
    EXPECT_EQ(seen.size(), 3u);

    // The lambda refers to the local list, so it is removed before that list goes away. With no
    // source, the same text that matched three keys comes back unchanged.
    RandomKeyHelper::SetTextKeySource(nullptr);
    EXPECT_EQ(RandomKeyHelper::GetRandomKey("Fail/random"), "Fail/random");
}

TEST(GameSettingTest, SceneFieldReadsAsItsSceneName) {
    SceneField field;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"sceneName": "Ch1_Hall"})", field));
    const std::string& name = field;
    EXPECT_EQ(name, "Ch1_Hall");
}
