/*
 * Checks the version text built from a build's settings, the per-environment feature switches and
 * the defaults of an empty asset. The switches live in a separate config object that may be
 * absent, and they are looked up by environment and type over a list of groups in which an
 * environment can occur more than once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Common/Configs/BuildSetting.h"

using namespace Tarn::Common;

TEST(BuildSettingTest, VersionText) {
    struct Case {
        BuildEnvironment environment;
        int code;
        const char* identity;
        const char* expected;
    };
    // The code is padded to at least two digits, so 3 becomes 03 and 123 stays whole. The
    // environment name follows except for Release, then the identity if there is one. NoText gives
    // an empty string even when an identity is set.
    const Case cases[] = {
        {BuildEnvironment::Develop, 3, "", "v1.2.0_03_Develop"},
        {BuildEnvironment::Release, 3, "", "v1.2.0_03"},
        {BuildEnvironment::Release, 7, "", "v1.2.0_07"},
        {BuildEnvironment::Test, 123, "", "v1.2.0_123_Test"},
        {BuildEnvironment::Demo, 1, "steam", "v1.2.0_01_Demo_steam"},
        {BuildEnvironment::Release, 12, "rc1", "v1.2.0_12_rc1"},
        {BuildEnvironment::NoText, 3, "rc1", ""},
    };
    // The version number comes from the application and not from the BuildSetting, so it is set
    // before any text is built.
    Engine::Application::SetVersion("1.2.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        BuildSetting build;
        build.Environment = c.environment;
        build.VersionCode = c.code;
        build.Identity = c.identity;
        EXPECT_EQ(build.GetVersionText(), c.expected);
    }
}

TEST(BuildSettingTest, FeatureSwitchesTakeTheFirstEntryAcrossGroups) {
    BuildSetting build;
    EXPECT_FALSE(build.GetCurrentConfig(EnvironmentActiveType::BugReport));  // no config at all
    build.Config = std::make_shared<BuildEnvironmentConfig>();
    // Develop appears in two groups on purpose. DummyCollector is in both with opposite values, so
    // the result tells which entry was used, and BugReport is only in the second, so the search
    // has to go on past the first Develop group.
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"Groups": [
        {"BuildEnvironment": "Release", "Infos": [{"Type": "BugReport", "IsActive": false}]},
        {"BuildEnvironment": "Develop", "Infos": [{"Type": "DummyCollector", "IsActive": true}]},
        {"BuildEnvironment": "Develop", "Infos": [{"Type": "BugReport", "IsActive": true},
                                                  {"Type": "DummyCollector", "IsActive": false}]}
    ]})",
                                                       *build.Config));
    EXPECT_EQ(build.Environment, BuildEnvironment::Develop);
    EXPECT_TRUE(build.GetCurrentConfig(EnvironmentActiveType::DummyCollector));  // the first group's entry
    EXPECT_TRUE(build.GetCurrentConfig(EnvironmentActiveType::BugReport));       // found in the second group
    EXPECT_FALSE(build.GetConfig(BuildEnvironment::Release, EnvironmentActiveType::BugReport));
    EXPECT_FALSE(build.GetConfig(BuildEnvironment::Test, EnvironmentActiveType::BugReport));
    // A type that no group of the environment lists counts as off, just like an environment with
    // no group.
    EXPECT_FALSE(build.GetCurrentConfig(EnvironmentActiveType::SupportRuntimeInspector));

    // Turns off the entry that the lookup finds first, the one in Groups[1], so the current switch
    // changes from true to false.
    build.SetConfig(BuildEnvironment::Develop, EnvironmentActiveType::DummyCollector, false);
    EXPECT_FALSE(build.GetCurrentConfig(EnvironmentActiveType::DummyCollector));
    EXPECT_FALSE(build.Config->Groups[2].Infos[1].IsActive);  // only the first entry changes
    build.SetConfig(BuildEnvironment::Test, EnvironmentActiveType::DummyCollector, true);  // none: nothing
    EXPECT_FALSE(build.GetConfig(BuildEnvironment::Test, EnvironmentActiveType::DummyCollector));
}

TEST(BuildSettingTest, DefaultsWhenTheAssetLeavesFieldsOut) {
    BuildSetting build;
    // An empty object parses successfully and leaves every field at its default, including a null
    // Config, which GetCurrentConfig reads as all switches off.
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite("{}", build));
    EXPECT_EQ(build.Environment, BuildEnvironment::Develop);
    EXPECT_EQ(build.VersionCode, 1);
    EXPECT_EQ(build.Identity, "");
    EXPECT_EQ(build.Config, nullptr);
}
