/*
 * Runs single talks, transfers and cinemas of the demo pack through RunPlay and compares the exit
 * code and both output streams with what each key should give. The tests that play something go
 * through one helper, which sets the options up, captures the streams and hands all three results
 * back. A table of cases checks the order of the printed lines and, for some, the second at which
 * they come. Further tests cover the choice of voice recordings, a key of a kind that cannot be
 * played, and a choice that is left unanswered.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/PlayFrontEnd.h"
#include "app/RunSetup.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

// Holds copies of the captured text, so a test can still search it after the run's data folder is
// gone.
struct Played {
    int rc;
    std::string out;
    std::string err;
};

// Only `key` is required. Without `script` no input is scripted, so a talk that asks a question
// stays unanswered; without `voiceLanguage` the extra platform set-up is skipped and the run uses
// whatever language it starts with.
Played Play(const std::string& key, const std::string& script = {}, const std::string& voiceLanguage = {}) {
    Tarn::App::Options options;
    // The start-up saves: each run keeps its own folder, so runs in parallel do not meet.
    TarnTest::TempFolder data;
    // Has to come before both SetUpPlatform and RunPlay, since the path must already point at this
    // run's folder when they read or save anything.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.play = key;
    if (!voiceLanguage.empty()) {
        // Stored as the player's choice before the start-up, as `--voice-language` does.
        options.data = data.Path();
        options.voiceLanguage = voiceLanguage;
        // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which does not
        // compile in a function returning Played.
        EXPECT_TRUE(Tarn::App::SetUpPlatform(options));
    }
    if (!script.empty()) options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
    // Capturing starts only here, so anything printed by the platform set-up above stays out of
    // the text that the tests search.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPlay(options);
    // A braced list is evaluated from left to right, so `rc`, `out` and `err` land in their fields
    // in that order. Each GetCaptured call also ends its capture, which must happen before the
    // next run can start a new one.
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The rows hold one key of each playable kind, a key of another kind, and a bare word with no
// slash and nothing after it.
TEST(PlayFrontEndTest, KeysPickTheirKindByTheirFirstPart) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"Talk/Ch1/Intro", "Talk"},
                                                                    {"Transfer/Ch1/Ending", "Transfer"},
                                                                    {"Cinema/Ch1/Open", "Cinema"},
                                                                    {"Flag/Ch1/AnswerA", ""},
                                                                    {"Talk", ""},
                                                                    {"", ""}};
    for (const auto& [key, kind] : cases) EXPECT_EQ(Tarn::App::PlayKindOf(key), kind) << key;
}

// `name` becomes the last part of the gtest name, so it must be unique in the table and made of
// letters and digits. `logged` is dereferenced without a null check: give an empty string when
// nothing particular is expected.
struct PlayCase {
    const char* name;
    const char* key;
    const char* script;
    std::vector<std::string> lines;  // in this order on standard output
    const char* logged;              // on standard error
};

// Each run shuts the world down at its end, so each runs in a test of its own (the world is
// reset between tests).
class PlayDemoKey : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayDemoKey, PlaysToItsEnd) {
    const PlayCase& c = GetParam();
    Played p = Play(c.key, c.script);
    EXPECT_EQ(p.rc, 0) << p.err;
    // A line given as "[t] text" comes t seconds into the play (the run starts at home, after the
    // publisher's splash, so its clock is the play's start's plus t).
    auto timeAt = [&](size_t at) {
        // Searches backwards from `at` for the nearest '[' and reads the number behind it, so a
        // match in the middle of "[3.20] Text ..." gives 3.20. Text that was not found comes in as
        // npos and gives -1, which makes the time check fail instead of reading out of range.
        const size_t open = at == std::string::npos ? std::string::npos : p.out.rfind('[', at);
        return open == std::string::npos ? -1.0 : std::stod(p.out.substr(open + 1));
    };
    // The searched text begins with the ']' that closes the time stamp, so the backward search
    // lands on the '[' of this very line.
    const double start = timeAt(p.out.find("] Playing " + std::string(c.key)));
    std::vector<std::string> lines;
    for (const std::string& line : c.lines) {
        // The digit tells a time from a tag: "[1.03] Mask Lower: 1.00" is timed, "[LetterBox]
        // hidden" is plain text. The size test guards line[1], and the cast is needed because
        // isdigit is undefined for negative char values.
        const bool timed =
            line.size() > 1 && line[0] == '[' && std::isdigit(static_cast<unsigned char>(line[1]));
        const size_t close = timed ? line.find("] ") : std::string::npos;
        // The time is cut off before the line is matched, as the printed stamp counts from the
        // start of the run and not of the play. "[1.03] Mask Lower: 1.00" is searched for as "Mask
        // Lower: 1.00".
        lines.push_back(close == std::string::npos ? line : line.substr(close + 2));
        if (close == std::string::npos) continue;
        // stod stops at the ']', so "[1.03] ..." gives 1.03 and `after` is 1.01; the check below
        // then accepts 0.98 to 1.04 s after the "Playing" line.
        const double after = std::stod(line.substr(1)) - 0.02;  // "Playing" came one frame in
        // find takes the first occurrence in the whole output, so a timed line needs a text that
        // is not printed earlier in the run.
        EXPECT_NEAR(timeAt(p.out.find(lines.back())) - start, after, 0.03) << line << "\n" << p.out;
    }
    // Order is checked apart from time because the tolerance is too wide to show it: a voice at
    // 5.52 and its text at 5.53 would pass the time check either way round.
    ExpectInOrder(p.out, lines);
    if (*c.logged) {
        EXPECT_NE(p.err.find(c.logged), std::string::npos) << p.err;
    }
    EXPECT_EQ(p.err.find("no video player"), std::string::npos) << p.err;
    EXPECT_EQ(p.err.find("error:"), std::string::npos) << p.err;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, PlayDemoKey,
    testing::Values(
        PlayCase{
            "TalkAnsweredByTheScript",
            "Talk/Ch1/Intro",
            "talk.txt",
            {"Voice Voice/Ch1/Intro/Line1: clip Audio/Voice/EN/Ch1/Intro/Line1.wav 3.31 s 2-D, lip sync 100 "
             "frames at 30 fps",
             "[1.03] Text Upper DeiChat: If you are reading this, the storm kept you too.",
             "Lip sync Line1: 199 frames shown, the mouth open in 149, at rest",
             "[4.53] Text Upper DeiChat: fading out",
             "Voice Voice/Ch1/Intro/Line2: clip Audio/Voice/EN/Ch1/Intro/Line2.wav",
             "Text Upper DeiChat: hidden",
             "Text Upper DeiChat: The lamp must not go out. Will you keep it for me?", "Lip sync Line2:",
             "Choice: Option_0 \"I will keep the lamp.\", Option_1 \"I only want to go home.\"",
             "Flag End Flag/Ch1/AnswerA", "Talk End Talk/Ch1/Intro", "Done."},
            ""},
        // The story's end is chapter 2's: chapter 1's ending leads into the next chapter.
        PlayCase{
            "Transfer",
            "Transfer/Ch2/Ending",
            "",
            {"Mask Lower: fading from 0.00", "[1.03] Mask Lower: 1.00",
             "[5.52] Voice Voice/Ch2/Ending/Line1: clip Audio/Voice/EN/Ch2/Ending/Line1.wav",
             "[5.53] Text Middle VoiceOver: The light turned over the lake, and the keeper's boat came home.",
             "[9.53] Text Middle VoiceOver: fading out",
             "Lip sync Line1:", "[10.52] Transfer End Transfer/Ch2/Ending", "Done."},
            "遊戲結束啦！！！！！"},
        PlayCase{"ChapterOneEndingLeadsOn",
                 "Transfer/Ch1/Ending",
                 "",
                 {"Mask Lower: fading from 0.00", "[1.03] Mask Lower: 1.00",
                  "[5.52] Voice Voice/Ch1/Ending/Line1: clip Audio/Voice/EN/Ch1/Ending/Line1.wav",
                  "[5.53] Text Middle VoiceOver: And so the lamp burned on, one more night.",
                  "[10.52] Transfer End Transfer/Ch1/Ending", "Done."},
                 ""},
        // The keeper speaks from his frame in the lamp room, each line with its mouth.
        PlayCase{"VoicedTalkWithoutAChoice",
                 "Talk/Ch2/Keeper",
                 "",
                 {"Voice Voice/Ch2/Keeper/Line1: clip Audio/Voice/EN/Ch2/Keeper/Line1.wav",
                  "Text Upper DeiChat: You found the lamp room. I kept it forty years.",
                  "Lip sync Line1:", "Voice Voice/Ch2/Keeper/Line2: clip Audio/Voice/EN/Ch2/Keeper/Line2.wav",
                  "Text Upper DeiChat: My things are still here. Gather them, then light the lamp.",
                  "Lip sync Line2:", "Talk End Talk/Ch2/Keeper", "Done."},
                 ""},
        PlayCase{"Cinema",
                 "Cinema/Ch1/Open",
                 "",
                 // The flow action's letter box slides in with the cinema and out after it.
                 {"LetterBox_Cinema Start", "[LetterBox] show 60 from 0 over 1 s", "[LetterBox] shown at 60",
                  "ShowText OS/Ch1/Open_01 at 1.00 s", "Sound SFX/Ch1/CinemaWaves",
                  "Audio event Cinema_Ch1_Open_Door", "ShowText OS/Ch1/Open_02 at 4.50 s",
                  "Dynamic text: picture Ch1_Open_en_0", "Dynamic text: picture Ch1_Open_en_1",
                  "Dynamic text: picture Ch1_Open_en_2", "Dynamic text: hidden", "Cinema End Cinema/Ch1/Open",
                  "LetterBox_Cinema End", "[LetterBox] hide from 60", "[LetterBox] hidden", "Done."},
                 ""}),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// The voice language picks the recordings the letter is read in; the texts stay English.
class LetterVoice : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// The group is the folder of the clip: "Japanese" must give "clip
// Audio/Voice/JP/Ch1/Intro/Line1.wav". The script is needed here too, since the talk ends only
// once its choice is answered.
TEST_P(LetterVoice, ReadsTheLetterInItsVoiceGroup) {
    const auto& [language, group] = GetParam();
    Played p = Play("Talk/Ch1/Intro", "talk.txt", language);
    EXPECT_EQ(p.rc, 0) << p.err;
    const std::string clips = std::string("clip Audio/Voice/") + group + "/Ch1/Intro/";
    ExpectInOrder(p.out, {"Voice Voice/Ch1/Intro/Line1: " + clips + "Line1.wav",
                          "Text Upper DeiChat: If you are reading this, the storm kept you too.",
                          "Voice Voice/Ch1/Intro/Line2: " + clips + "Line2.wav", "Talk End Talk/Ch1/Intro"});
}

// std::pair deduces const char* from literals of any length, so the three values share the type
// that the fixture's parameter asks for.
INSTANTIATE_TEST_SUITE_P(Demo, LetterVoice,
                         testing::Values(std::pair{"English", "EN"}, std::pair{"Japanese", "JP"},
                                         std::pair{"ChineseSimplified", "ZH"}),
                         [](const auto& info) { return std::string(info.param.first); });

// Exit code 2 marks a request that cannot be played, as opposed to the 1 of a play that started
// and did not finish.
TEST(PlayFrontEndTest, AnUnknownKeyIsAUsageFault) {
    Played unknown = Play("Flag/Ch1/AnswerA");
    EXPECT_EQ(unknown.rc, 2);
    EXPECT_NE(unknown.err.find("--play needs a Talk/, Transfer/ or Cinema/ key"), std::string::npos);
}

// No script is passed, so nothing answers the talk's choice and only the time limit can end the
// run.
TEST(PlayFrontEndTest, AnUnansweredChoiceTimesOut) {
    Played waiting = Play("Talk/Ch1/Intro");
    EXPECT_EQ(waiting.rc, 1);
    EXPECT_NE(waiting.err.find("did not end within 120 s"), std::string::npos) << waiting.err;
}

}  // namespace
