/*
 * Drives the debug console's options by name and text, the way a tester or an input script does.
 * The fixture registers options bound to its own fields and records each change the console
 * announces as "name=value". The tests then set, step and read options, and compare the fields,
 * the returned text and the recorded changes. The last test sends the same operations through a
 * parsed InputScript, one step per world tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/gui/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {

// One option of each kind over plain values, and the changes the console tells.
class DebugConsoleOptionsTest : public testing::Test {
protected:
    // The options and the listener capture this, so they may be called only while the fixture
    // lives. The world is reset before they are registered and again in the destructor.
    DebugConsoleOptionsTest() {
        World::Get().Reset();
        DebugConsole::AddNumber(
            "Debug", "Scale", 0.5f, [this] { return scale; }, [this](float v) { scale = v; });
        DebugConsole::AddSwitch(
            "Debug", "Flow", [this] { return flow; }, [this](bool v) { flow = v; });
        DebugConsole::AddAction("Debug", "Skip", [this] { ++skips; });
        DebugConsole::AddChoice(
            "Gameflow", "Target", {"Ch1", "Ch2", "Ch3"}, [this] { return target; },
            [this](int v) { target = v; });
        DebugConsole::AddText(
            "Gameflow", "Manual", [this] { return manual; }, [this](const std::string& v) { manual = v; });
        // Only the address of kKey matters: it identifies the listener, and its value is never
        // read.
        static const char kKey = 0;
        DebugConsole::OptionChanged().Add(Callback<const std::string&, const std::string&>::Make(
            &kKey, [this](const std::string& n, const std::string& v) { changes.push_back(n + "=" + v); }));
    }
    ~DebugConsoleOptionsTest() override { World::Get().Reset(); }

    float scale = 1;
    bool flow = false;
    int skips = 0;
    int target = 0;
    std::string manual;
    std::vector<std::string> changes;
};

TEST_F(DebugConsoleOptionsTest, EachKindIsSetFromTextAndReadBack) {
    struct Case {
        const char* name;
        const char* value;
        const char* reads;
    };
    // Text is parsed leniently and read back in one form: "on" reads as true and "0" as false. A
    // choice takes its label or its index from zero, so "1" gives Ch2. An empty string is a valid
    // text value.
    const Case cases[] = {
        {"Scale", "2.5", "2.5"},  {"Flow", "on", "true"}, {"Flow", "0", "false"},
        {"Target", "Ch3", "Ch3"}, {"Target", "1", "Ch2"}, {"Manual", "20103", "20103"},
        {"Manual", "", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(DebugConsole::SetOption(c.name, c.value, &error)) << c.name << " " << error;
        EXPECT_EQ(DebugConsole::GetOption(c.name), c.reads) << c.name;
    }
    // An action is run by setting it to an empty value. It has nothing to read back, and its
    // change is announced as "run".
    EXPECT_TRUE(DebugConsole::SetOption("Skip", ""));
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(DebugConsole::GetOption("Skip"), std::nullopt);
    // Listeners get the value as it reads back, not as it was typed: "on" arrives as true and "1"
    // as Ch2.
    EXPECT_EQ(changes, (std::vector<std::string>{"Scale=2.5", "Flow=true", "Flow=false", "Target=Ch3",
                                                 "Target=Ch2", "Manual=20103", "Manual=", "Skip=run"}));
}

TEST_F(DebugConsoleOptionsTest, RefusedValuesChangeNothing) {
    struct Case {
        const char* name;
        const char* value;
        const char* error;
    };
    // A number must use up the whole text, so "1,5" is refused rather than cut to 1. Index "3" is
    // one past the last of the three choices.
    const Case cases[] = {
        {"Scale", "fast", "Scale takes a number, not 'fast'"},
        {"Scale", "1,5", "Scale takes a number, not '1,5'"},
        {"Flow", "maybe", "Flow takes true or false, not 'maybe'"},
        {"Target", "Ch4", "Target has no choice 'Ch4'"},
        {"Target", "3", "Target has no choice '3'"},
        {"Skip", "now", "Skip is an action and takes no value"},
        {"Nope", "1", "no console option Nope"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DebugConsole::SetOption(c.name, c.value, &error)) << c.name;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(scale, 1);
    EXPECT_FALSE(flow);
    EXPECT_EQ(target, 0);
    EXPECT_EQ(skips, 0);
    // A refused value is not announced either.
    EXPECT_TRUE(changes.empty());
}

TEST_F(DebugConsoleOptionsTest, NumbersStepAndOptionsKeepTheirPlaceByCategory) {
    EXPECT_TRUE(DebugConsole::StepOption("Scale", +1));
    EXPECT_TRUE(DebugConsole::StepOption("Scale", +1));
    EXPECT_TRUE(DebugConsole::StepOption("Scale", -1));
    // Scale starts at 1 with a step of 0.5: up to 1.5, up to 2, then down to 1.5.
    EXPECT_FLOAT_EQ(scale, 1.5f);
    // Only numbers have a step; a switch refuses it and is not flipped.
    EXPECT_FALSE(DebugConsole::StepOption("Flow", +1));

    // A second registration of a name replaces the first where it stood.
    DebugConsole::AddNumber(
        "Debug", "Scale", 1, [] { return 7.0f; }, nullptr);
    std::vector<std::string> names;
    for (const DebugConsole::Option* o : DebugConsole::Options())
        names.push_back(o->category + "/" + o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Debug/Scale", "Debug/Flow", "Debug/Skip", "Gameflow/Target",
                                               "Gameflow/Manual"}));
    // The 7 comes from the second getter, so the replacement took over the callbacks and not just
    // the position.
    EXPECT_EQ(DebugConsole::GetOption("Scale"), "7");
    EXPECT_EQ(DebugConsole::Categories(), (std::vector<std::string>{"Debug", "Gameflow"}));
    DebugConsole::RemoveOption("Flow");
    EXPECT_EQ(DebugConsole::FindOption("Flow"), nullptr);
}

TEST_F(DebugConsoleOptionsTest, ScriptsSetRunAndReadOptions) {
    std::string error;
    // A name with a value sets the option. A name alone runs an action, or logs the current value
    // of an option that has one. Quotes keep the space inside "10 201".
    auto script = InputScript::Parse(
        "console Scale 3\nconsole Skip\nconsole Manual \"10 201\"\nconsole Flow\n"
        "console Missing 1\n",
        &error);
    ASSERT_TRUE(script) << error;
    LogCapture log;
    // The bound of 20 ends the loop even if the script never reports that it is done.
    for (int i = 0; i < 20 && !script->Done(); ++i) {
        script->Step();
        World::Get().Tick(script->frameTime);
    }
    EXPECT_FLOAT_EQ(scale, 3);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(manual, "10 201");
    EXPECT_TRUE(log.Contains("[Console] Flow = false"));
    EXPECT_EQ(script->Error(), "line 5: console: no option Missing");

    // Parsing checks only the form of the line. The option and its value are looked up when the
    // step runs, so this script parses and then fails.
    auto bad = InputScript::Parse("console Scale fast\n");
    ASSERT_TRUE(bad);
    bad->Step();
    EXPECT_EQ(bad->Error(), "line 1: console: Scale takes a number, not 'fast'");
    EXPECT_FALSE(InputScript::Parse("console\n", &error));
    EXPECT_EQ(error, "line 1: console takes an option name and maybe a value");
}

}  // namespace
