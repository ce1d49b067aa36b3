// The demo chapter's kept moments (the `shot` lines of chapter1.txt) read as a player sees them:
// each frame's draw list and picture keep the frame rules, and each rule catches a frame broken
// on purpose, naming the element.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/FrameRules.h"

namespace fs = std::filesystem;
using namespace TarnTest::FrameRules;
using TarnTest::ReadText;

namespace {

const char* const kShots[] = {"home", "choice", "hall",     "desk",   "card",   "study_bar",
                              "safe", "cinema", "tutorial", "camera", "ending", "lampkey"};
// chapter2.txt's, played on from chapter 1's end save.
const char* const kChapterTwoShots[] = {"ch2_home",    "keeper",     "coat",    "necklace",
                                        "stair",       "clock",      "map",     "lampcase",
                                        "lamp_camera", "ch2_ending", "credits", "roll"};
const fs::path kScripts = fs::path(TARN_SOURCE_DIR) / "content/demo/scripts";

// chapter1.txt played once, its shots and taps kept in a folder of its own; or a script played on
// the data folder another left (its shots land in the same folder, the taps are the last run's).
struct ChapterShots {
    TarnTest::TempFolder data, frames;
    int rc = -1;
    std::string out, err;

    explicit ChapterShots(fs::path script = kScripts / "chapter1.txt", std::optional<fs::path> before = {}) {
        if (before) {
            Play(*before);
            if (rc != 0) return;
            Engine::World::Get().Reset();
        }
        Play(script);
    }
    void Play(const fs::path& script) {
        Tarn::App::Options options;
        options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
        options.script = script;
        options.framesDir = frames.Path();
        Engine::Application::SetIsDebugBuild(true);
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        rc = Tarn::App::RunInputScript(options);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }
    nlohmann::json List(const std::string& shot) const {
        return nlohmann::json::parse(ReadText(frames.Path() / (shot + ".json")));
    }
    Picture Frame(const std::string& shot) const { return ReadPicture(frames.Path() / (shot + ".png")); }
};

// A draw list of a 200×100 screen with the elements given.
nlohmann::json ListOf(std::vector<nlohmann::json> elements) {
    nlohmann::json list = nlohmann::json::object();
    list["screen"] = nlohmann::json::array({200, 100});
    list["elements"] = nlohmann::json::array();
    for (auto& e : elements) list["elements"].push_back(std::move(e));
    return list;
}

nlohmann::json Text(const std::string& path, const std::string& text, nlohmann::json ink,
                    const std::string& owner = "") {
    nlohmann::json e = {{"kind", "text"},           {"path", path}, {"text", text}, {"rect", ink},
                        {"clip", {0, 0, 200, 100}}, {"ink", ink},   {"alpha", 1},   {"color", {1, 1, 1, 1}}};
    if (!owner.empty()) e["owner"] = owner;
    return e;
}

nlohmann::json Image(const std::string& path, nlohmann::json rect, const std::string& sprite = "Panel") {
    return {{"kind", "image"},          {"path", path}, {"sprite", sprite},     {"rect", rect},
            {"clip", {0, 0, 200, 100}}, {"alpha", 1},   {"color", {1, 1, 1, 1}}};
}

}  // namespace

void ExpectTheRulesAtEveryShot(const ChapterShots& run, const std::vector<const char*>& shots) {
    for (const char* shot : shots) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::is_regular_file(run.frames.Path() / (std::string(shot) + ".png")));
        const nlohmann::json list = run.List(shot);
        EXPECT_TRUE(TextsApart(list).empty()) << Lines(TextsApart(list));
        EXPECT_TRUE(TextsOffButtons(list).empty()) << Lines(TextsOffButtons(list));
        EXPECT_TRUE(WithinScreen(list).empty()) << Lines(WithinScreen(list));
        // The cinema's screen has its own test below.
        if (std::string(shot) != "cinema") {
            EXPECT_TRUE(SpritesDrawn(list).empty()) << Lines(SpritesDrawn(list));
        }
        const Picture picture = run.Frame(shot);
        EXPECT_TRUE(MaskColour(list, picture).empty()) << Lines(MaskColour(list, picture));
    }
    const nlohmann::json taps = nlohmann::json::parse(ReadText(run.frames.Path() / "taps.json"));
    EXPECT_FALSE(taps.empty());
    EXPECT_TRUE(TapsLand(taps).empty()) << Lines(TapsLand(taps));
}

TEST(FrameRulesTest, EveryKeptMomentOfTheChapterKeepsTheRules) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    ExpectTheRulesAtEveryShot(run, std::vector<const char*>(std::begin(kShots), std::end(kShots)));
}

TEST(FrameRulesTest, EveryKeptMomentOfChapterTwoKeepsTheRules) {
    ChapterShots run(kScripts / "chapter2.txt", kScripts / "chapter1.txt");
    ASSERT_EQ(0, run.rc) << run.err;
    ExpectTheRulesAtEveryShot(
        run, std::vector<const char*>(std::begin(kChapterTwoShots), std::end(kChapterTwoShots)));
}

// The ending's fade reaches black: the frame is the mask's colour wherever nothing is drawn on it.
TEST(FrameRulesTest, TheEndingGoesDark) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    const nlohmann::json list = run.List("ending");
    bool dark = false;
    for (const auto& e : Visible(list))
        dark = dark || (e["kind"] == "mask" && e["alpha"].get<float>() >= 0.99f && e["color"][0] == 0.0);
    EXPECT_TRUE(dark) << list.dump(1);
    EXPECT_TRUE(MaskColour(list, run.Frame("ending")).empty());
}

TEST(FrameRulesTest, EachPanoramaDrawsItsOwnPicture) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    for (const auto& [shot, picture] :
         {std::pair{"hall", "Hall"}, {"desk", "Hall"}, {"study_bar", "Study"}}) {
        const nlohmann::json list = run.List(shot);
        EXPECT_TRUE(PanoramaIs(list, picture).empty()) << shot << Lines(PanoramaIs(list, picture));
    }
}

TEST(FrameRulesTest, TheCinemaShowsItsVideo) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    const nlohmann::json list = run.List("cinema");
    EXPECT_TRUE(SpritesDrawn(list).empty()) << Lines(SpritesDrawn(list));
}

TEST(FrameRulesTest, TheLettersChoiceIsDrawnWhileShown) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    const nlohmann::json list = run.List("choice");
    const Faults faults = OptionsDrawn(list, {"I will keep the lamp.", "I only want to go home."});
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The pause menu's Home asks its question above the menu, on a panel of its own, with labelled
// buttons; both frames keep the rules.
TEST(FrameRulesTest, TheHomeQuestionShowsAboveTheMenuThatAskedIt) {
    TarnTest::TempFolder scripts;
    std::string step = ReadText(fs::path(TARN_SOURCE_DIR) / "content/demo/scripts/step1.txt");
    step = step.substr(0, step.rfind("key back\nuntil \"[IngameMenu] open\""));
    std::ofstream(scripts.Path() / "menu.txt")
        << step
        << "key back\nuntil \"[IngameMenu] open\" 1\nwait 0.6\nshot menu\n"
           "tap @DontDestroyOnLoad/UIManager/Middle/Ingame/Middle/Menu/Page/Home\nwait 0.6\nshot dialog\n";
    ChapterShots run(scripts.Path() / "menu.txt");
    ASSERT_EQ(0, run.rc) << run.err;
    for (const char* shot : {"menu", "dialog"}) {
        SCOPED_TRACE(shot);
        const nlohmann::json list = run.List(shot);
        EXPECT_TRUE(TextsApart(list).empty()) << Lines(TextsApart(list));
        EXPECT_TRUE(TextsOffButtons(list).empty()) << Lines(TextsOffButtons(list));
        EXPECT_TRUE(WithinScreen(list).empty()) << Lines(WithinScreen(list));
        EXPECT_TRUE(SpritesDrawn(list).empty()) << Lines(SpritesDrawn(list));
    }
    // Drawn after (above) every part of the menu: the question's panel, its text and its labels.
    const auto visible = Visible(run.List("dialog"));
    int lastMenu = -1, panel = -1;
    std::vector<std::string> texts;
    for (size_t i = 0; i < visible.size(); ++i) {
        const std::string path = visible[i].value("path", "");
        if (path.find("/Menu/Page/") != std::string::npos) lastMenu = static_cast<int>(i);
        if (path.find("/Dialog/Panel") != std::string::npos) panel = static_cast<int>(i);
        if (path.find("/Dialog/") != std::string::npos && visible[i]["kind"] == "text")
            texts.push_back(visible[i].value("text", ""));
    }
    ASSERT_GE(panel, 0);
    EXPECT_GT(panel, lastMenu);
    EXPECT_EQ((std::vector<std::string>{"Go back to the home screen? Progress since the last save is lost.",
                                        "Cancel", "OK"}),
              texts);
}

// Each rule against a frame broken on purpose: it fails, naming the element.
TEST(FrameRulesTest, EachRuleNamesTheElementThatBreaksIt) {
    // A second text moved onto the first.
    auto texts =
        ListOf({Text("UI/Name", "Brass key", {10, 60, 80, 20}), Text("UI/Desc", "A key", {10, 20, 80, 20})});
    EXPECT_TRUE(TextsApart(texts).empty());
    texts["elements"][1]["ink"] = {20, 65, 80, 20};
    ASSERT_EQ(1u, TextsApart(texts).size());
    EXPECT_NE(std::string::npos, TextsApart(texts)[0].find("UI/Desc \"A key\" overlaps text UI/Name"));

    // A line under a button that is not its label; the button's own label is fine.
    auto button =
        ListOf({Image("UI/Bar/Menu", {100, 0, 60, 30}), Text("UI/Bar/Menu/Label", "Menu", {110, 5, 40, 20}),
                Text("UI/OS/Content", "Four digits.", {10, 40, 80, 20})});
    button["elements"][0]["button"] = true;
    button["elements"][1]["owner"] = "UI/Bar/Menu";
    EXPECT_TRUE(TextsOffButtons(button).empty());
    button["elements"][2]["ink"] = {90, 10, 80, 15};
    ASSERT_EQ(1u, TextsOffButtons(button).size());
    EXPECT_NE(std::string::npos, TextsOffButtons(button)[0].find(
                                     "UI/OS/Content \"Four digits.\" lies on the button UI/Bar/Menu"));

    // An element leaving the screen; one hidden by an opaque mask drawn later does not count.
    auto screen = ListOf({Image("UI/Bar/Toggle", {150, -20, 60, 30})});
    ASSERT_EQ(1u, WithinScreen(screen).size());
    EXPECT_NE(std::string::npos, WithinScreen(screen)[0].find("image UI/Bar/Toggle"));
    auto mask = Image("UI/Mask/Image", {0, 0, 200, 100}, "");
    mask["kind"] = "mask";
    mask["color"] = {0, 0, 0, 1};
    screen["elements"].push_back(mask);
    EXPECT_TRUE(WithinScreen(screen).empty());

    // A sprite removed; a plain colour on purpose passes.
    auto sprites = ListOf({Image("UI/Card/Panel", {10, 10, 50, 50}, "")});
    ASSERT_EQ(1u, SpritesDrawn(sprites).size());
    EXPECT_NE(std::string::npos, SpritesDrawn(sprites)[0].find("UI/Card/Panel has no sprite"));
    sprites["elements"][0]["plainColor"] = true;
    EXPECT_TRUE(SpritesDrawn(sprites).empty());

    // A mask at alpha 1 over a picture that still shows the scene.
    Picture picture{200, 100, std::vector<uint8_t>(200 * 100 * 4, 0)};
    auto dark = ListOf({mask});
    EXPECT_TRUE(MaskColour(dark, picture).empty());
    for (size_t i = 0; i < picture.rgba.size(); i += 8) picture.rgba[i] = 200;
    ASSERT_EQ(1u, MaskColour(dark, picture).size());
    EXPECT_NE(std::string::npos, MaskColour(dark, picture)[0].find("mask UI/Mask/Image is at alpha 1"));

    // The Hall's picture where the Study's should be.
    auto pano = ListOf({{{"kind", "panorama"},
                         {"path", "ViewManager/Camera"},
                         {"sprite", "Hall"},
                         {"rect", {0, 0, 200, 100}},
                         {"clip", {0, 0, 200, 100}},
                         {"alpha", 1}}});
    EXPECT_TRUE(PanoramaIs(pano, "Hall").empty());
    ASSERT_EQ(1u, PanoramaIs(pano, "Study").size());
    EXPECT_NE(std::string::npos,
              PanoramaIs(pano, "Study")[0].find("ViewManager/Camera shows the picture 'Hall'"));

    // A choice whose options are not drawn.
    auto choice = ListOf({Text("UI/Choice/Option_0", "Yes", {10, 10, 30, 10})});
    EXPECT_TRUE(OptionsDrawn(choice, {"Yes"}).empty());
    ASSERT_EQ(1u, OptionsDrawn(choice, {"Yes", "No"}).size());
    EXPECT_NE(std::string::npos, OptionsDrawn(choice, {"Yes", "No"})[0].find("\"No\" is not drawn"));
}

TEST(FrameRulesTest, ATapLandsOnWhatItReaches) {
    const nlohmann::json button = Image("UI/Bar/Toggle", {100, 0, 60, 30});
    const nlohmann::json pano = {{"kind", "panorama"},       {"path", "ViewManager/Camera"},
                                 {"sprite", "Hall"},         {"rect", {0, 0, 200, 100}},
                                 {"clip", {0, 0, 200, 100}}, {"alpha", 1}};
    const nlohmann::json cases = {
        {{"line", 3},
         {"point", {120, 10}},
         {"hit", "UI/Bar/Toggle"},
         {"hitUI", true},
         {"drawn", nlohmann::json::array({pano, button})}},
        {{"line", 4},
         {"point", {130, 20}},
         {"hit", "Desk"},
         {"hitUI", false},
         {"drawn", nlohmann::json::array({pano})}},
    };
    EXPECT_TRUE(TapsLand(cases).empty()) << Lines(TapsLand(cases));
    // A collider moved off its picture under the bar, and a button hit under another image.
    nlohmann::json broken = cases;
    broken[0]["drawn"].push_back(Image("UI/Card/Panel", {0, 0, 200, 100}));
    broken[1]["drawn"].push_back(button);
    // Another button of the same bar over the one hit.
    nlohmann::json menu = Image("UI/Bar/Menu", {100, 0, 60, 30});
    menu["button"] = true;
    broken.push_back(cases[0]);
    broken[2]["line"] = 5;
    broken[2]["drawn"].push_back(menu);
    const Faults faults = TapsLand(broken);
    ASSERT_EQ(3u, faults.size()) << Lines(faults);
    EXPECT_NE(std::string::npos,
              faults[2].find("line 5 at (120, 10) reaches UI/Bar/Toggle but image UI/Bar/Menu"));
    EXPECT_NE(std::string::npos,
              faults[0].find("line 3 at (120, 10) reaches UI/Bar/Toggle but image UI/Card/Panel"));
    EXPECT_NE(std::string::npos, faults[1].find("line 4 at (130, 20) reaches Desk but image UI/Bar/Toggle"));
}

// ---- Reference frames: the kept moments at a quarter size, compared within a tolerance.
//
// After a change meant to alter what the chapter shows, write them again with
//   TARN_REWRITE_REFERENCE_FRAMES=1 ./build/app_tests --gtest_filter='ReferenceFramesTest.*'
// and look at the new pictures in tests/app/reference before committing them.

namespace {

const fs::path kReference = fs::path(TARN_SOURCE_DIR) / "tests/app/reference";
const char* const kReferenceShots[] = {"home", "hall",   "desk",   "card",   "study_bar",
                                       "safe", "cinema", "camera", "ending", "lampkey"};
// Chapter 2's, the credits among them.
const char* const kChapterTwoReferenceShots[] = {"keeper",     "stair",   "lampcase",
                                                 "ch2_ending", "credits", "roll"};

// A box filter down by a whole factor.
Picture Reduced(const Picture& p, int factor) {
    Picture out;
    out.width = p.width / factor;
    out.height = p.height / factor;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += p.rgba[(static_cast<size_t>(y * factor + dy) * p.width + x * factor + dx) * 4 +
                                      c];
                out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<uint8_t>((sum + factor * factor / 2) / (factor * factor));
            }
    return out;
}

bool WritePicture(const Picture& p, const fs::path& file) {
    Engine::Texture2D texture(p.width, p.height);
    std::vector<Engine::Color32> pixels(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* s = p.rgba.data() + (static_cast<size_t>(p.height - 1 - y) * p.width + x) * 4;
            pixels[static_cast<size_t>(y) * p.width + x] = Engine::Color32{s[0], s[1], s[2], 255};
        }
    texture.SetPixels32(pixels);
    texture.Apply();
    const std::vector<uint8_t> png = Engine::ImageConversion::EncodeToPNG(texture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

// How far two pictures of one size are apart: the mean difference of a channel (0..255) and the
// share of pixels with a channel more than 48 apart.
struct Difference {
    double mean = 0, farShare = 0;
};

Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    size_t far = 0;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
            d.mean += diff;
            most = std::max(most, diff);
        }
        if (most > 48) ++far;
    }
    d.mean /= static_cast<double>(pixels * 3);
    d.farShare = static_cast<double>(far) / static_cast<double>(pixels);
    return d;
}

}  // namespace

void ExpectTheReferences(const ChapterShots& run, const std::vector<const char*>& shots) {
    const bool rewrite = std::getenv("TARN_REWRITE_REFERENCE_FRAMES") != nullptr;
    if (rewrite) fs::create_directories(kReference);
    for (const char* shot : shots) {
        SCOPED_TRACE(shot);
        const Picture frame = Reduced(run.Frame(shot), 4);
        ASSERT_EQ(480, frame.width);
        const fs::path file = kReference / (std::string(shot) + ".png");
        if (rewrite) {
            ASSERT_TRUE(WritePicture(frame, file)) << file;
            std::printf("wrote %s\n", file.string().c_str());
            continue;
        }
        const Picture reference = ReadPicture(file);
        ASSERT_EQ(frame.width, reference.width) << file << " is missing or of another size";
        ASSERT_EQ(frame.height, reference.height) << file;
        const Difference d = Compare(frame, reference);
        EXPECT_LT(d.mean, 3.0) << "the " << shot << " frame differs from " << file;
        EXPECT_LT(d.farShare, 0.01) << "the " << shot << " frame differs from " << file;
    }
}

TEST(ReferenceFramesTest, TheKeptMomentsLookAsTheirReferences) {
    ChapterShots run;
    ASSERT_EQ(0, run.rc) << run.err;
    ExpectTheReferences(run,
                        std::vector<const char*>(std::begin(kReferenceShots), std::end(kReferenceShots)));
}

TEST(ReferenceFramesTest, ChapterTwosKeptMomentsLookAsTheirReferences) {
    ChapterShots run(kScripts / "chapter2.txt", kScripts / "chapter1.txt");
    ASSERT_EQ(0, run.rc) << run.err;
    ExpectTheReferences(run, std::vector<const char*>(std::begin(kChapterTwoReferenceShots),
                                                      std::end(kChapterTwoReferenceShots)));
}

// The comparison itself: a picture matches itself, and a moved panel is caught.
TEST(ReferenceFramesTest, AChangedFrameIsCaught) {
    Picture a{64, 36, std::vector<uint8_t>(64 * 36 * 4, 100)};
    Picture b = a;
    EXPECT_EQ(0.0, Compare(a, b).mean);
    for (int y = 10; y < 26; ++y)
        for (int x = 20; x < 44; ++x) b.rgba[(static_cast<size_t>(y) * 64 + x) * 4] = 250;
    const Difference d = Compare(a, b);
    EXPECT_GT(d.farShare, 0.01);
    const Picture half = Reduced(b, 2);
    EXPECT_EQ(32, half.width);
    EXPECT_EQ(250, half.rgba[(static_cast<size_t>(8) * 32 + 15) * 4]);
}
