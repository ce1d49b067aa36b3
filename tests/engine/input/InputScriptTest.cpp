/*
 * Parses short text scripts of taps, drags, pinches, tilts, keys and debug GUI actions, plays them
 * against the shared World and compares the result with exact lists. MustParse turns text into a
 * script, and Play then alternates Step, which puts in the input of one frame, with a World Tick,
 * which makes that input current. Scripts reach the outside through callbacks such as Locate,
 * Printed, Snap and Dial, which the tests fill with lambdas. Touch and gyro state is static, so
 * the tests that compare touch and gyro frames reset it first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/gui/GUI.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"

using namespace Engine;

namespace {
// What the engine reports each frame: "f0:B(1,2) f1:M(3,4)" and the gyro rate when not still.
std::vector<std::string> Play(InputScript& script, int maxFrames = 200) {
    std::vector<std::string> frames;
    // The frame limit stops a script that would otherwise go on waiting; the caller then gets the
    // frames so far, with no error.
    for (int i = 0; i < maxFrames && !script.Done(); ++i) {
        script.Step();
        if (script.Done()) break;  // the step found the end: no frame of its own
        World::Get().Tick(script.frameTime);
        std::string line;
        for (const auto& t : Input::touches()) {
            // The phase is the index into these letters, so their order must follow the TouchPhase
            // enum: Began is 0 and gives B, Ended is 3 and gives E.
            const char* ph = "BMSEC";
            line += Format("f{0}:{1}({2},{3}) ", t.fingerId, ph[static_cast<int>(t.phase)], t.position.x,
                           t.position.y);
        }
        Vector3 r = Input::gyro().rotationRate();
        // A still gyro adds no text, so an empty string stands for a frame that was played without
        // touches or tilt.
        if (r != Vector3::zero()) line += Format("gyro({0},{1})", r.x, r.y);
        frames.push_back(line);
    }
    return frames;
}

InputScript MustParse(const std::string& text) {
    std::string error;
    auto s = InputScript::Parse(text, &error);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return a script. After a bad parse the test goes on with an empty one.
    EXPECT_TRUE(s.has_value()) << error;
    return s ? *s : InputScript{};
}
}  // namespace

TEST(InputScriptTest, MalformedScriptsTable) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"jump 1", "line 1: unknown command 'jump'"},
        {"\n# fine\ntap 1", "line 3: tap takes 2 numbers"},
        {"drag 1 2 3 x 1", "line 1: not a number: 'x'"},
        {"wait -1", "line 1: wait needs a time of 0 or more"},
        {"frames 1.5", "line 1: frames needs a whole number of 0 or more"},
        {"until 3", "line 1: until needs a text and a time-out"},
        {"until Hello there", "line 1: until needs a time-out in seconds"},
        {"snap now", "line 1: snap takes 0 numbers"},
        {"dial ISODial", "line 1: dial takes a dial name and an item index of 0 or more"},
        {"dial ISODial 1.5", "line 1: dial takes a dial name and an item index of 0 or more"},
        {"gui click Open", "line 1: gui takes press LABEL, type TEXT, slide NAME VALUE or pick NAME INDEX"},
        {"gui press", "line 1: gui takes press LABEL, type TEXT, slide NAME VALUE or pick NAME INDEX"},
        {"gui slide Volume", "line 1: gui slide takes a slider name and a value"},
        {"gui pick Mode 1.5", "line 1: gui pick takes a whole cell index of 0 or more, not 1.5"},
        {"key leftCtrl+", "line 1: unknown key 'leftCtrl+'"},
        {"key ctrl+r", "line 1: unknown key 'ctrl+r'"},
        {"type", "line 1: type needs a text"},
        {"type \"\"", "line 1: type needs a text"},
        {"shot", "line 1: shot takes one name"},
        {"shot ../escape", "line 1: shot takes a name of letters, digits, '_' and '-', not '../escape'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, &error).has_value()) << c.text;
        EXPECT_EQ(c.error, error);
    }
    std::string error;
    // A file that cannot be read has no line to name, so the message holds just the path.
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", &error).has_value());
    EXPECT_EQ("cannot read /nonexistent/script.txt", error);
}

TEST(InputScriptTest, CommandsBecomeFramesOfInput) {
    Input::Reset();
    Input::gyro().Reset();
    InputScript s = MustParse(
        "tap 10 20   # a tap\n"
        "frames 1\n"
        "drag 0 0 100 50 0.05\n"
        "pinch 500 300 100 200 0.05\n"
        "tilt 1 -2 0.05\n"
        "wait 0.05\n");
    s.frameTime = 0.025f;  // 0.05 s is two frames
    // A drag of two frames fills four: down at the start, moves at 1/2 and 2/2 of the way, then up
    // where the last move ended. Pinch takes a centre and two finger distances: 100 puts the
    // fingers at 500 - 50 and 500 + 50, halfway the distance is 150, giving 425 and 575, and 200
    // ends at 400 and 600.
    const std::vector<std::string> expected = {
        "f0:B(10,20) ",
        "f0:E(10,20) ",
        "",  // tap, frames 1
        "f0:B(0,0) ",
        "f0:M(50,25) ",
        "f0:M(100,50) ",
        "f0:E(100,50) ",  // drag
        "f0:B(450,300) f1:B(550,300) ",
        "f0:M(425,300) f1:M(575,300) ",  // pinch
        "f0:M(400,300) f1:M(600,300) ",
        "f0:E(400,300) f1:E(600,300) ",
        "gyro(1,-2)",
        "gyro(1,-2)",
        "",  // tilt, then still
        "",
        "",  // wait
    };
    EXPECT_EQ(expected, Play(s));
    EXPECT_TRUE(s.Done());
    EXPECT_FALSE(s.Failed());
    // The step that finds the end is not counted: 2 + 1 + 4 + 4 + 3 + 2 = 16 frames.
    EXPECT_EQ(static_cast<int>(expected.size()), s.FrameCount());
}

TEST(InputScriptTest, TapOnAnObjectAndUntil) {
    Input::Reset();
    InputScript s = MustParse("tap @Main/Door\nuntil \"door opened\" 0.1\ntap @Main/Nowhere\n");
    s.frameTime = 0.025f;
    std::vector<std::string> printed;
    // Gets the path without its '@'. An empty result makes the tap fail with the script's line
    // number.
    s.Locate = [](std::string_view path) -> std::optional<Vector2> {
        if (path == "Main/Door") return Vector2(7, 8);
        return std::nullopt;
    };
    // Matches anywhere inside a printed line, so "door opened" is found in "The door opened."
    s.Printed = [&](std::string_view text) {
        for (const auto& p : printed)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    s.Step();
    World::Get().Tick(s.frameTime);
    ASSERT_EQ(1, Input::touchCount());
    EXPECT_EQ(Vector2(7, 8), Input::GetTouch(0).position);
    // The second frame of the tap lifts the finger, so the wait for the text starts with the third
    // Step.
    s.Step();
    World::Get().Tick(s.frameTime);
    s.Step();  // waiting for the text
    World::Get().Tick(s.frameTime);
    // A time-out of 0.1 s is about four frames of 0.025 s, and one has been spent, so the script
    // must still be waiting.
    EXPECT_FALSE(s.Done());
    printed.push_back("The door opened.");
    s.Step();  // seen: the next tap runs in this same frame, and fails
    EXPECT_TRUE(s.Failed());
    EXPECT_EQ("line 3: tap @Main/Nowhere: the object is not seen on the screen", s.Error());

    // Here the text does not come, and 0.05 s is used up after about two frames. A failure also
    // ends the script, so Play returns long before its frame limit.
    InputScript late = MustParse("until never 0.05");
    late.frameTime = 0.025f;
    late.Printed = [](std::string_view) { return false; };
    Play(late);
    EXPECT_TRUE(late.Failed());
    EXPECT_NE(std::string::npos, late.Error().find("until \"never\": not printed within"));
}

TEST(InputScriptTest, TheSameScriptPlaysTheSameFramesTwice) {
    const std::string text =
        "drag 100 100 400 300 0.2\npinch 960 540 200 400 0.1\ntilt 0.5 0.5 0.1\ntap 3 4\n";
    std::vector<std::string> runs[2];
    // Both runs begin from reset input and use the script's default frame time, so a difference
    // could come only from state that outlives a run.
    for (auto& run : runs) {
        Input::Reset();
        Input::gyro().Reset();
        InputScript s = MustParse(text);
        run = Play(s);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two empty runs would be equal as well, so this proves that something was played.
    EXPECT_FALSE(runs[0].empty());
}

TEST(InputScriptTest, SnapAndDialAskTheFrontEndAFrameEach) {
    std::vector<std::string> asked;
    InputScript s = MustParse("dial ISODial 2\nsnap\ndial FStopDial 9\n");
    s.Snap = [&] { asked.push_back("snap"); };
    // Returning false means there is no such item. Index 9 is not below 5, so the third line fails
    // the script, but the request has been recorded by then.
    s.Dial = [&](std::string_view dial, int index) {
        asked.push_back(std::string(dial) + " " + std::to_string(index));
        return index < 5;
    };
    // One frame for the first dial and one for the snap; the failing dial ends the script inside
    // its Step, before a frame is played.
    EXPECT_EQ(Play(s).size(), 2u);
    EXPECT_EQ(asked, (std::vector<std::string>{"ISODial 2", "snap", "FStopDial 9"}));
    EXPECT_EQ(s.Error(), "line 3: dial FStopDial: no such dial item in this run");

    // A snap with no callback set is an error, unlike a shot, which is skipped.
    InputScript bare = MustParse("snap");
    Play(bare);
    EXPECT_EQ(bare.Error(), "line 1: snap: this run has no camera to snap with");
}

// A shot takes no frame of its own; each tap tells the front end where it lands before the finger
// goes down.
TEST(InputScriptTest, ShotsAndTapsAreToldToTheFrontEnd) {
    std::vector<std::string> told;
    InputScript s = MustParse("shot home\ntap 10 20\nshot after_tap\ntap @Scene/Button\n");
    s.Locate = [](std::string_view) { return std::optional<Vector2>(Vector2(30, 40)); };
    s.Shot = [&](std::string_view name) { told.push_back("shot " + std::string(name)); };
    // The target is the object's path without '@', or empty when the tap gave coordinates; the
    // line is the one in the script.
    s.Tapped = [&](Vector2 p, std::string_view target, int line) {
        told.push_back(Format("tap {0},{1} '{2}' line {3}", p.x, p.y, std::string(target), line));
    };
    // Two taps of two frames each; the shots add none.
    EXPECT_EQ(Play(s).size(), 4u);
    EXPECT_EQ(told, (std::vector<std::string>{"shot home", "tap 10,20 '' line 2", "shot after_tap",
                                              "tap 30,40 'Scene/Button' line 4"}));
    // Without a front end to keep them, shots are nothing.
    InputScript bare = MustParse("shot home\n");
    EXPECT_TRUE(Play(bare).empty());
    EXPECT_FALSE(bare.Failed());
}

TEST(InputScriptTest, TheDebugGuiIsTypedIntoAndPressedByLabel) {
    std::vector<std::string> seen;
    std::string field;
    // Only the address of kDrawer is used, as the key given to Action::Make; its value is not
    // read.
    static const int kDrawer = 0;
    // Each control returns its new state from the call that draws it, so the field's text must be
    // stored back. The field comes before the buttons, so a press sees the text typed so far.
    const Action drawer = Action::Make(&kDrawer, [&] {
        field = GUI::TextField(Rect(20, 50, 100, 80), field);
        if (GUI::Button(Rect(150, 50, 100, 80), "Add Item")) seen.push_back("Add Item with " + field);
        if (GUI::Button(Rect(250, 50, 100, 80), "Open")) seen.push_back("Open");
    });
    GUI::AddDrawer(drawer);
    InputScript s = MustParse("gui type Item/Ch1/Key\ngui press \"Add Item\"\nwait 0.1\ngui press Open\n");
    Play(s);
    // The drawer refers to locals of this test, so it has to come off before they go. An ASSERT
    // between adding and removing it could return early and leave it behind.
    GUI::RemoveDrawer(drawer);
    EXPECT_FALSE(s.Failed()) << s.Error();
    EXPECT_EQ(seen, (std::vector<std::string>{"Add Item with Item/Ch1/Key", "Open"}));
}

TEST(InputScriptTest, TheDebugGuiSlidesAndPicksByControlName) {
    float volume = 0.5f;
    int mode = 0;
    static const int kDrawer = 0;
    const Action drawer = Action::Make(&kDrawer, [&] {
        // The name applies to the control drawn next, and it is what "gui slide" and "gui pick"
        // look for. A name with a space needs quotes in the script.
        GUI::SetNextControlName("Music Volume");
        volume = GUI::HorizontalSlider(Rect(0, 0, 100, 20), volume, 0, 1);
        GUI::SetNextControlName("Mode");
        mode = GUI::SelectionGrid(Rect(0, 30, 200, 20), mode, {"Off", "Music", "Sound"}, 3);
    });
    GUI::AddDrawer(drawer);
    InputScript s =
        MustParse("gui slide \"Music Volume\" 0.25\ngui pick Mode 2\nwait 0.1\ngui pick Mode 7\n");
    Play(s);
    GUI::RemoveDrawer(drawer);
    EXPECT_FALSE(s.Failed()) << s.Error();
    EXPECT_FLOAT_EQ(0.25f, volume);
    // The grid has cells 0 to 2, so pick 7 hits none of them: the mode stays 2 and the script does
    // not fail.
    EXPECT_EQ(2, mode);  // a cell past the grid changes nothing
}

// Numbers beyond what a line may give (an int's range, a day) fail the parse, naming the file
// and line; the largest allowed reach the front end exactly.
TEST(InputScriptTest, NumbersBeyondTheirRangeFailTheParseWithTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // 16777216 is 2^24, up to which a float holds every whole number exactly. As a float, 16777217
    // would round down to it, so the two must be told apart before any such conversion. 1e30 fits
    // in a float and fails on the range, while 1e39 is past the largest float and is refused as a
    // number.
    const Case cases[] = {
        {"frames 3000000000", "line 1: frames takes at most 16777216 frames, not 3000000000"},
        {"frames 16777217", "line 1: frames takes at most 16777216 frames, not 16777217"},
        {"dial ISODial 3000000000", "line 1: dial takes an item index of at most 16777216, not 3000000000"},
        {"wait 1e30", "line 1: wait takes a time of at most 86400 s"},
        {"drag 0 0 1 1 86401", "line 1: drag takes a time of at most 86400 s"},
        {"until done 1e30", "line 1: until takes a time-out of at most 86400 s"},
        {"stick left 1 0 1e30", "line 1: stick takes a time of at most 86400 s"},
        {"frames 1e39", "line 1: not a number: '1e39'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, &error).has_value()) << c.text;
        EXPECT_EQ(c.error, error);
    }

    TarnTest::TempFolder folder;
    const std::string path = (folder.Path() / "long.txt").string();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(path) << "wait 1\nframes 3000000000\n";
    std::string error;
    EXPECT_FALSE(InputScript::Load(path, &error).has_value());
    // Load puts the path in front of the message that Parse would give.
    EXPECT_EQ(path + ": line 2: frames takes at most 16777216 frames, not 3000000000", error);

    EXPECT_EQ(16777216.0f, MustParse("frames 16777216\nwait 86400\n").Commands()[0].numbers[0]);
    InputScript dial = MustParse("dial ISODial 16777216\n");
    int dialled = -1;
    dial.Dial = [&](std::string_view, int index) {
        dialled = index;
        return true;
    };
    // One Step without a Tick is enough, because the callback is called from Step itself.
    dial.Step();
    EXPECT_EQ(16777216, dialled);
}

TEST(InputScriptTest, AKeyChordGoesDownAndUpTogetherAndTypedTextComesWhole) {
    InputScript s = MustParse(
        "key leftCtrl+r\n"
        "type \"Tester 1\"\n"
        "key r\n");
    std::vector<std::string> frames;
    // Steps and ticks in the same order as Play, but reads the keyboard. Keys are tested in a
    // fixed order, so "ctrl down r down " proves that both went down in one frame, not which was
    // first.
    for (int i = 0; i < 20 && !s.Done(); ++i) {
        s.Step();
        if (s.Done()) break;
        World::Get().Tick(s.frameTime);
        const Keyboard& k = Keyboard::current();
        std::string line;
        if (k.key(KeyCode::LeftControl).wasPressedThisFrame) line += "ctrl down ";
        if (k.key(Keyboard::CodeOf("r")).wasPressedThisFrame) line += "r down ";
        if (k.key(KeyCode::LeftControl).wasReleasedThisFrame) line += "ctrl up ";
        if (k.key(Keyboard::CodeOf("r")).wasReleasedThisFrame) line += "r up ";
        if (!Keyboard::inputString().empty()) line += "typed " + Keyboard::inputString();
        frames.push_back(line);
    }
    // The chord takes two frames, the text one and the last key two. The r can go down again
    // because the chord released it.
    EXPECT_EQ(frames, (std::vector<std::string>{"ctrl down r down ", "ctrl up r up ", "typed Tester 1",
                                                "r down ", "r up "}));
}
