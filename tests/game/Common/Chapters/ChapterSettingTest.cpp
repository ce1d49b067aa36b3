/*
 * Checks the chapter mask test and the lookup of post effect settings by panorama key, using
 * literal masks and settings parsed from JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Common/Chapters/ChapterHelper.h"
#include "game/Common/Chapters/ChapterSetting.h"

using namespace Tarn::Common;

TEST(ChapterSettingTest, IsMaskedReadsBitNumberChapter) {
    struct Case {
        ChapterMask mask;
        Chapter chapter;
        bool expected;
    };
    // The chapter's number is the bit to test. Mask 6 is binary 110, so bit 2 is set and Ch2
    // passes. Chapter 33 wraps to bit 1, which mask 2 has set. INT32_MIN has only bit 31 set, so
    // the sign bit counts like the others.
    const Case cases[] = {
        {ChapterMask::Ch1, Chapter::Ch1, true},
        {ChapterMask::Ch1, Chapter::Ch2, false},
        {static_cast<ChapterMask>(6), Chapter::Ch2, true},
        {ChapterMask::Ch1 | ChapterMask::Ch2, Chapter::Ch1, true},
        {ChapterMask::Unknown, Chapter::Unknown, false},
        {static_cast<ChapterMask>(2), static_cast<Chapter>(33), true},  // modulo 32
        {static_cast<ChapterMask>(INT32_MIN), static_cast<Chapter>(31), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::Format("{0} {1}", c.mask, c.chapter));
        EXPECT_EQ(ChapterHelper::IsMasked(c.mask, c.chapter), c.expected);
    }
    EXPECT_EQ(Engine::Format("{0}", ChapterMask::Ch1 | ChapterMask::Ch2), "Ch1, Ch2");
}

TEST(ChapterSettingTest, PostEffectsByPanoramaElseTheFirst) {
    ChapterSetting setting;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(
        R"({"Infos": [{"Chapter": "Ch1", "PanoramaPostEffectSettings": [
        {"Panorama": "Panorama/Ch1/Hall"},
        {"Panorama": "Panorama/Ch1/Study", "TintColor": {"r": 0.5, "g": 0.25, "b": 1, "a": 1}}]}]})",
        setting));
    const ChapterInfo& ch1 = setting.Infos.at(0);
    EXPECT_EQ(ch1.Chapter, Chapter::Ch1);
    EXPECT_EQ(ch1.GetPostEffectSettings("Panorama/Ch1/Study").TintColor, Engine::Color(0.5f, 0.25f, 1, 1));
    // Comparing addresses proves that the lookup returns the list's own first entry and not an
    // equal copy. The next check shows that keys are case sensitive: a lower-case key falls back
    // in the same way.
    EXPECT_EQ(&ch1.GetPostEffectSettings("Panorama/Ch1/Cellar"), &ch1.PanoramaPostEffectSettings[0]);
    EXPECT_EQ(&ch1.GetPostEffectSettings("panorama/ch1/study"), &ch1.PanoramaPostEffectSettings[0]);
    EXPECT_EQ(ch1.PanoramaPostEffectSettings[0].TintColor, Engine::Color(1, 1, 1, 1));  // default white

    // With no panoramas there is no first entry to fall back on, so the lookup throws.
    ChapterInfo empty;
    EXPECT_THROW(empty.GetPostEffectSettings("Panorama/Ch1/Hall"), EmptyChapterPanoramasException);
}
