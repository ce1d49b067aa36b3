/*
 * Samples the cinema's picture text frame by frame and compares the list of visible changes with
 * the expected times. Info() builds the timing and the picture paths, Run() shows them and ticks
 * the world, and What() turns the state of the image into a word. The pictures follow the language
 * manager's current language, which outlives a single test, so SetUp sets English each time and a
 * test may switch it before Run(). All times are in world time, counted from the call to Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/ui/Image.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Languages/LanguageManager.h"

using namespace Tarn::Cinemas;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary: the switch times land on frames

// "<time> <what>" at every change of the image: a picture by its texture's name, "empty" for a
// slot whose picture did not load, "hidden" once cleared.
class DynamicTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        Tarn::Languages::LanguageManager::I()->SetLanguage("English");
        // The image and the text component sit on the same object; the tests call the component
        // and observe only the image.
        go = Engine::GameObject::Create("DynamicText");
        image = go->AddComponent<Engine::Image>();
        text = go->AddComponent<CinemaDynamicText>();
    }
    void TearDown() override { Engine::Object::Destroy(go); }

    static DynamicTextInfo Info(float total, float step, float enter = 0, float exit = 0) {
        DynamicTextInfo info;
        info.TimeTotal = total;
        info.TimeSwitch = step;
        info.TimeEnter = enter;
        info.TimeExit = exit;
        CinemaLanguageSprite en("English");
        en.Paths = {"Sprites/Cinema/Ch1/Open_en_0", "Sprites/Cinema/Ch1/Open_en_1",
                    "Sprites/Cinema/Ch1/Open_en_2"};
        // The first entry has no paths on purpose and the second is English, so the tests reach
        // the English pictures through Languages[1].
        info.Languages = {CinemaLanguageSprite("ChineseTraditional"), en};
        return info;
    }
    std::string What() const {
        const auto& sprite = image->sprite();
        // Without a sprite the alpha decides: 0 means cleared, anything else an empty slot still
        // on show. A sprite that has no texture counts as empty too.
        if (!sprite) return image->color().a == 0 ? "hidden" : "empty";
        return sprite->texture() ? sprite->texture()->name() : "empty";
    }
    // Shows the info and samples every frame for `seconds`.
    std::vector<std::string> Run(const DynamicTextInfo& info, float seconds) {
        const double start = Engine::Time::timeAsDouble();
        std::vector<std::string> changes;
        // Taken before Show, so whatever the image displayed earlier is not reported as a change.
        std::string last = What();
        text->Show(info);
        for (float t = 0; t <= seconds; t += kFrame) {
            // Sampled before the tick, so a picture set within Show itself is listed at 0.000.
            const std::string now = What();
            if (now != last)
                changes.push_back(Engine::Format("{0:F3} {1}", Engine::Time::timeAsDouble() - start, now));
            last = now;
            Engine::World::Get().Tick(kFrame);
        }
        return changes;
    }

    Engine::GameObject* go = nullptr;
    Engine::Image* image = nullptr;
    CinemaDynamicText* text = nullptr;
    Engine::LogCapture log;
};

TEST_F(DynamicTextTest, CyclesThePicturesAndHidesAtTheTotal) {
    // A total of 2 seconds in steps of 0.5 has room for four slots, so the three pictures wrap
    // round and the first returns at 1.5.
    EXPECT_EQ(Run(Info(2, 0.5f), 3),
              (std::vector<std::string>{"0.000 Ch1_Open_en_0", "0.500 Ch1_Open_en_1", "1.000 Ch1_Open_en_2",
                                        "1.500 Ch1_Open_en_0", "2.000 hidden"}));
    EXPECT_EQ(image->color().a, 0);
}

TEST_F(DynamicTextTest, AFadeInDelaysTheSwitchingAndAFadeOutEndsIt) {
    // The fade-in comes on top of the total: switching starts at 1, so the second picture is due
    // at 1 + 0.5 = 1.5 and the end at 1 + 2 = 3.
    EXPECT_EQ(Run(Info(2, 0.5f, 1.0f), 4),
              (std::vector<std::string>{"0.000 Ch1_Open_en_0", "1.500 Ch1_Open_en_1", "2.000 Ch1_Open_en_2",
                                        "2.500 Ch1_Open_en_0", "3.000 hidden"}));
    // The fade-out takes the last half second: no fourth picture, hidden at the total.
    std::vector<std::string> faded = Run(Info(2, 0.5f, 0, 0.5f), 3);
    EXPECT_EQ(faded, (std::vector<std::string>{"0.000 Ch1_Open_en_0", "0.500 Ch1_Open_en_1",
                                               "1.000 Ch1_Open_en_2", "2.000 hidden"}));
}

TEST_F(DynamicTextTest, AMissingPictureLeavesItsSlotEmpty) {
    DynamicTextInfo info = Info(1.5f, 0.5f);
    // The slot keeps its half second although its picture is missing, so the third picture still
    // comes at 1.0.
    info.Languages[1].Paths[1] = "Sprites/Cinema/Ch1/Nowhere";
    EXPECT_EQ(Run(info, 2), (std::vector<std::string>{"0.000 Ch1_Open_en_0", "0.500 empty",
                                                      "1.000 Ch1_Open_en_2", "1.500 hidden"}));
}

TEST_F(DynamicTextTest, NothingShowsWithoutPicturesForTheTextLanguage) {
    struct Case {
        const char* name;
        const char* language;
        bool keepLanguages;
        bool warned;
    };
    // An info with no languages at all stays silent; one that lists languages but has no pictures
    // for the current one is warned about.
    const std::vector<Case> cases = {
        {"no languages", "English", false, false},
        {"no entry for the language", "Japanese", true, true},
        {"an entry without paths", "ChineseTraditional", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture lasts for the whole test, so a warning from the previous case would
        // otherwise be found again.
        log.Clear();
        Tarn::Languages::LanguageManager::I()->SetLanguage(c.language);
        DynamicTextInfo info = Info(2, 0.5f);
        // Done before the list may be emptied, since the index needs the entry to exist.
        info.Languages[0].Paths.clear();
        if (!c.keepLanguages) info.Languages.clear();
        EXPECT_TRUE(Run(info, 1).empty());
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "no pictures for the text language"), c.warned);
    }
}

}  // namespace
