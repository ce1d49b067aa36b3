#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "framework/Extensions/TextHelper.h"

using namespace Engine;

namespace {
// Labels at size 14 in the bundled DejaVu Sans, whose advances there are: H 11, e 9, l 4, o 9,
// i 4, t 5, h 9, r 6, space 4, full stop 4.
class TextHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Font::SetDefaultPath(std::string(TARN_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
    }
    static Text* Label(float width, float height) {
        auto* go = GameObject::Create<RectTransform>("label");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({width, height});
        return go->AddComponent<Text>();
    }
};
}  // namespace

TEST_F(TextHelperTest, IsLongerThanWidthCountsTheLinesThatFit) {
    EXPECT_TRUE(TextHelper::IsLongerThanWidth(Label(50, 20), "Hello Hello"));   // 78 > 1 x 50
    EXPECT_FALSE(TextHelper::IsLongerThanWidth(Label(50, 30), "Hello Hello"));  // 78 <= 2 x 50
    EXPECT_TRUE(TextHelper::IsLongerThanWidth(Label(50, 13), "H"));             // no line fits
    EXPECT_THROW(TextHelper::IsLongerThanWidth(nullptr, "x"), NullReferenceException);
}

TEST_F(TextHelperTest, CutoffLatterWithKeepsTheLongestPrefixThatFitsWithTheSuffix) {
    struct Case {
        const char* str;
        const char* suffix;
        float maxWidth;
        const char* shown;
    };
    const Case cases[] = {
        {"Hello", "..", 40, "Hello"},       // 37 fits: no suffix
        {"Hello", "..", 30, "He.."},        // "Hel" + 8 = 32 is too wide
        {"Hello", "..", 36, "Hell.."},      // only the last character overflows; 28 + 8 fits exactly
        {"Hello", "......", 20, "......"},  // the suffix alone is wider: only the suffix
    };
    Text* t = Label(200, 20);
    for (const Case& c : cases) {
        TextHelper::CutoffLatterWith(t, c.str, c.suffix, c.maxWidth);
        EXPECT_EQ(c.shown, t->text()) << c.str << " at " << c.maxWidth;
    }
}

TEST_F(TextHelperTest, ReplaceLongTextWithCutsAtAWordEnd) {
    struct Case {
        float width, height;
        const char* str;
        const char* suffix;
        const char* shown;
    };
    const Case cases[] = {
        {50, 20, "Hi there you", "\xE2\x80\xA6", "Hi\xE2\x80\xA6"},  // misfit in "there": cut at "Hi"
        {50, 20, "HHHHHHHH", ".", "HH."},                            // misfit at the fifth H: 4 - 1 - 1
        {50, 20, "HHHHHHHH", "...", "..."},                          // never less than nothing
        {50, 20, "Hello          ", "...", "Hello          "},       // only trailing spaces overflow
        {50, 20, "Hello", "...", "Hello"},                           // fits
        {50, 20, "     ", "...", "     "},                           // no character but spaces
        // Two lines fit; "you" starts a third. The word end after "there" lies too close to the
        // misfit (8 + 2 is not below 9), so the cut falls back to the one after "Hi".
        {50, 40, "Hi there you all", "..", "Hi.."},
    };
    for (const Case& c : cases) {
        Text* t = Label(c.width, c.height);
        TextHelper::ReplaceLongTextWith(t, c.str, c.suffix);
        EXPECT_EQ(c.shown, t->text()) << c.str;
    }
}
