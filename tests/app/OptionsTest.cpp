/*
 * Checks how a list of command line arguments becomes an Options value, how bad input is refused,
 * what the help text lists and where the default content pack is looked for. Most tests go through
 * the Parse helper: a good command line gives a filled optional, a bad one an empty optional and
 * an error text that names the option at fault. The help test feeds each option name it finds in
 * the usage text back to the parser, so the two cannot drift apart unnoticed. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/Options.h"
#include "tests/TempFolder.h"

namespace {

using Tarn::App::Options;
using Tarn::App::ParseOptions;

// Lets a test leave out the error text that ParseOptions insists on. The text is copied out on
// success as well as on failure, so the returned optional, not the text, tells whether the parse
// succeeded.
std::optional<Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = ParseOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(OptionsTest, AcceptsWellFormedValues) {
    auto o = Parse({"--content", "pack", "--frames", "12", "--fps", "30"});
    // ASSERT stops the test here on a failed parse; going on would read through an empty optional.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->content, "pack");
    EXPECT_EQ(o->frames, 12);
    // The rate is stored as the length of one frame: 30 per second becomes 1/30 s. The division is
    // also why a rate of 0 has to be refused.
    EXPECT_FLOAT_EQ(o->frameTime, 1.0f / 30.0f);

    o = Parse({"--seconds", "2.5"});
    ASSERT_TRUE(o);
    // The frame count is an optional of its own: a run measured in seconds has none, which differs
    // from the count of 0 accepted just below.
    EXPECT_FALSE(o->frames);
    EXPECT_FLOAT_EQ(o->seconds, 2.5f);
    EXPECT_TRUE(o->content.empty());

    o = Parse({"--frames", "0"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 0);

    o = Parse({"--play", "Talk/Ch1/Intro", "--script", "scripts/talk.txt"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->play, "Talk/Ch1/Intro");
    EXPECT_EQ(o->script, "scripts/talk.txt");

    o = Parse({"--data", "saves", "--release"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->data, "saves");
    EXPECT_TRUE(o->release);
    EXPECT_FALSE(Parse({})->release);

    o = Parse({"--frames-dir", "shots", "--every", "30", "--exit-at-frame", "120"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->framesDir, "shots");
    EXPECT_EQ(o->every, 30);
    EXPECT_EQ(o->exitAtFrame, 120);
    // Without --every the interval is 1, and without --exit-at-frame there is no exit frame at all
    // rather than a frame 0.
    o = Parse({"--frames-dir", "shots"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->every, 1);
    EXPECT_FALSE(o->exitAtFrame);

    o = Parse({"--help"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->help);

    o = Parse({"--puzzle", "Puzzle/Keeper/MusicBox", "--item-bar"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->puzzle, "Puzzle/Keeper/MusicBox");
    EXPECT_TRUE(o->itemBar);
    EXPECT_FALSE(Parse({"--puzzle", "Puzzle/Keeper/Map"})->itemBar);
}

TEST(OptionsTest, RejectsMalformedValuesWithTheOptionNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Besides malformed and missing values, the rows cover numbers that are well formed but out of
    // range, such as nan and inf, and options that are wrong only in company: --frames with
    // --seconds, --snapshot without --script, --every without --frames-dir, --exit-at-frame with
    // --release. Zero is refused for --fps, --every and --exit-at-frame, though --frames accepts
    // it.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "5x"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "2s"}, "--seconds"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "-60"}, "--fps"},
        {{"--fps", "sixty"}, "--fps"},
        {{"--fps"}, "--fps"},
        {{"--content"}, "--content"},
        {{"--bogus"}, "--bogus"},
        {{"--frames", "3", "--seconds", "1"}, "--frames"},
        {{"--script"}, "--script"},
        {{"--script", ""}, "--script"},
        {{"--snapshot", "a.png"}, "--snapshot"},
        {{"--script", "s.txt", "--snapshot"}, "--snapshot"},
        {{"--play"}, "--play"},
        {{"--play", ""}, "--play"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--data"}, "--data"},
        {{"--data", ""}, "--data"},
        {{"--frames-dir", ""}, "--frames-dir"},
        {{"--frames-dir", "d", "--every", "0"}, "--every"},
        {{"--frames-dir", "d", "--every", "x"}, "--every"},
        {{"--every", "5"}, "--every"},
        {{"--audio-out"}, "--audio-out"},
        {{"--audio-out", ""}, "--audio-out"},
        {{"--exit-at-frame", "0"}, "--exit-at-frame"},
        {{"--exit-at-frame", "-2"}, "--exit-at-frame"},
        {{"--exit-at-frame", "9", "--release"}, "--exit-at-frame"},
        {{"--language"}, "--language"},
        {{"--voice-language", ""}, "--voice-language"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The last argument labels a failure, so a row must hold at least one.
        EXPECT_FALSE(Parse(c.args, &error)) << c.args.back();
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(OptionsTest, AnInputScriptRun) {
    // --motion takes no value, so the --fps right after it must still be read as an option.
    auto o = Parse({"--script", "scripts/input.txt", "--motion", "--fps", "30", "--snapshot", "out.png",
                    "--audio-out", "mix.wav"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->script, "scripts/input.txt");
    EXPECT_EQ(o->audioOut, "mix.wav");
    EXPECT_EQ(o->snapshot, "out.png");
    EXPECT_TRUE(o->motion);
    EXPECT_FLOAT_EQ(o->frameTime, 1.0f / 30.0f);
    o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->script.empty());
    EXPECT_FALSE(o->motion);
    EXPECT_TRUE(o->language.empty());
    EXPECT_TRUE(o->voiceLanguage.empty());
    o = Parse({"--language", "ChineseTraditional", "--voice-language", "Japanese"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->language, "ChineseTraditional");
    EXPECT_EQ(o->voiceLanguage, "Japanese");
}

TEST(OptionsTest, DefaultContentIsFoundBesideTheExecutableNotTheWorkingFolder) {
    TarnTest::TempFolder bundle;
    const auto exe = bundle.Path() / "bin" / "tarn";
    // Only the bin folder is made, not the program file: the search has to work from the path
    // alone.
    std::filesystem::create_directories(exe.parent_path());

    // Nothing beside it: the source tree this build came from.
    EXPECT_EQ(Tarn::App::FindDefaultContentPack(exe),
              std::filesystem::path(TARN_SOURCE_DIR) / "content" / "demo");

    // An install: <prefix>/bin/tarn with <prefix>/share/tarn/content/demo.
    const auto installed = bundle.Path() / "share" / "tarn" / "content" / "demo";
    std::filesystem::create_directories(installed);
    EXPECT_EQ(Tarn::App::FindDefaultContentPack(exe), installed);

    // A pack right beside the executable wins.
    const auto beside = exe.parent_path() / "content" / "demo";
    // The installed pack is still there, so this shows which of the two is preferred and not just
    // that the second is found.
    std::filesystem::create_directories(beside);
    EXPECT_EQ(Tarn::App::FindDefaultContentPack(exe), beside);
}

}  // namespace

TEST(OptionsTest, BundlesTakesAnOptionalUrlAndAVariant) {
    // The option name after --bundles must not be swallowed as its URL: bundles stays empty and
    // "ja" goes to the variant.
    auto o = Parse({"--bundles", "--variant", "ja"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->bundles, "");
    EXPECT_EQ(o->variant, "ja");
    o = Parse({"--bundles", "http://127.0.0.1:8000/demo/"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->bundles, "http://127.0.0.1:8000/demo/");
    EXPECT_EQ(o->variant, "en");
    EXPECT_FALSE(Parse({"--variant", ""}));
}

// The help text is grouped as the options are used, and names only options the parser knows.
TEST(OptionsTest, HelpListsEachKnownOptionOnceUnderItsGroup) {
    const std::string usage = Tarn::App::UsageText();
    const size_t play = usage.find("\nPlay:\n"), debug = usage.find("\nDebug entry points"),
                 output = usage.find("\nOutput:\n");
    // The headings must be found before they are compared: npos is the largest size_t, so a
    // missing Output heading would pass as coming last.
    ASSERT_NE(play, std::string::npos) << usage;
    ASSERT_NE(debug, std::string::npos) << usage;
    ASSERT_NE(output, std::string::npos) << usage;
    EXPECT_LT(play, debug);
    EXPECT_LT(debug, output);
    EXPECT_LT(usage.find("  --content"), debug);
    EXPECT_GT(usage.find("  --puzzle"), debug);
    EXPECT_GT(usage.find("  --screenshot"), output);
    std::set<std::string> listed;
    // Takes a name only at the start of a line after exactly two spaces, so an option mentioned
    // inside a description is not counted as listed.
    const std::regex option("\n  (--[a-z-]+)");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1];
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
        std::string error;
        // Given alone, an option that needs a value or a partner still fails, as --content does
        // for its missing value. Only the "unknown option" error therefore counts against the help
        // text.
        Tarn::App::ParseOptions({name}, error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
    }
    // Guards the loop itself: if the layout changed and the pattern matched nothing, the checks
    // above would pass without testing a single name.
    EXPECT_GE(listed.size(), 20u) << usage;
}
