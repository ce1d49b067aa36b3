/*
 * Checks how text is measured with the bundled font, from single glyph advances up to preferred
 * sizes, spacing and automatic sizing. The fixture sets the default font path before each test and
 * builds a label in a box of known size. Expected widths are sums of whole-pixel advances, and
 * expected heights are multiples of the font's line height.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
class TextTest : public ::testing::Test {
protected:
    // Set again for each test, since one of them points the default path at a file that does not
    // exist.
    void SetUp() override { Font::SetDefaultPath(BundledFontPath()); }
    Text* Label(float width, float height, int size = 14) {
        Canvas* c = MakeCanvas("Canvas");
        auto* t = MakeRect("label", c->transform(), {0, 0, width, height})->AddComponent<Text>();
        t->SetFontSize(size);
        return t;
    }
};
}  // namespace

TEST_F(TextTest, BundledFontGivesWholePixelAdvancesFromItsDesignMetrics) {
    auto font = Font::Default();
    ASSERT_NE(nullptr, font);
    EXPECT_EQ("DejaVuSans", font->name());
    CharacterInfo info;
    // DejaVu Sans advances in font units (2048 per em): H 1540, e 1260, l 569, o 1253, space 651.
    const std::pair<char32_t, int> expected14[] = {{U'H', 11}, {U'e', 9}, {U'l', 4}, {U'o', 9}, {U' ', 4}};
    for (auto [c, advance] : expected14) {
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 14));
        // Advances round to the nearest pixel: at 14, H is 1540 * 14 / 2048 = 10.53, so 11, and a
        // space is 4.45, so 4.
        EXPECT_EQ(advance, info.advance) << static_cast<int>(c);
    }
    ASSERT_TRUE(font->GetCharacterInfo(U'H', info, 100));
    EXPECT_EQ(75, info.advance);  // 1540 * 100 / 2048 = 75.2
    EXPECT_TRUE(font->RequestCharactersInTexture("Hello", 14));
    EXPECT_FALSE(font->GetCharacterInfo(U'中', info, 14));  // no CJK in the face
    // The failed lookup clears the 75 left in info by the one before.
    EXPECT_EQ(0, info.advance);
    // Unlike the advances, the line height keeps its fraction: 16.30 at size 14.
    EXPECT_NEAR(2384.0f * 14 / 2048, font->LineHeight(14), 1e-4f);
}

TEST_F(TextTest, PreferredSizesFollowTheTextAndTheBox) {
    Text* t = Label(40, 100);
    float line = Font::Default()->LineHeight(14);
    t->SetText("Hello");
    EXPECT_EQ(37, t->preferredWidth());
    EXPECT_FLOAT_EQ(line, t->preferredHeight());
    t->SetText("");
    EXPECT_EQ(0, t->preferredWidth());
    EXPECT_FLOAT_EQ(line, t->preferredHeight());  // an empty label is one line high
    // Wrapped at the 40 px box: "Hello " fits, "Hello" moves down.
    t->SetText("Hello Hello");
    // The preferred width is that of the unwrapped line, even past the 40 px box; only the height
    // follows the wrapping.
    EXPECT_EQ(37 + 4 + 37, t->preferredWidth());
    EXPECT_FLOAT_EQ(2 * line, t->preferredHeight());
    t->SetText("Hello\nHello\nHello");
    EXPECT_FLOAT_EQ(3 * line, t->preferredHeight());
    // A word wider than the box breaks between characters.
    t->SetText("HelloHello");
    // The first five letters take 37 px and the next H would make 48, so the second line starts
    // there.
    EXPECT_FLOAT_EQ(2 * line, t->preferredHeight());
    // Rich-text tags take no room; sizes change the glyphs.
    t->SetText("<color=#ff0000>Hello</color>");
    EXPECT_EQ(37, t->preferredWidth());
    t->SetSupportRichText(false);
    // With rich text off the tags are measured as ordinary characters.
    EXPECT_LT(37, t->preferredWidth());
    t->SetSupportRichText(true);
    t->SetText("<size=28>H</size>");
    EXPECT_EQ(21, t->preferredWidth());  // 1540 * 28 / 2048 = 21.05
    t->SetLineSpacing(2);
    // The line takes its height from the tag's size 28, not the label's 14, and the spacing
    // multiplies even a single line.
    EXPECT_FLOAT_EQ(2 * Font::Default()->LineHeight(28), t->preferredHeight());
}

TEST_F(TextTest, AMissingFontFileIsLoggedAndMeasuresNothing) {
    // Capturing starts before the path changes, so an error logged from then on is caught.
    LogCapture logs;
    Font::SetDefaultPath("/no/such/font.ttf");
    Text* t = Label(40, 100);
    t->SetText("Hello");
    EXPECT_EQ(nullptr, t->font());
    EXPECT_EQ(0, t->preferredWidth());
    EXPECT_TRUE(logs.Contains(LogType::Error, "/no/such/font.ttf"));
    EXPECT_EQ("plain", TextGenerator::StripRichText("<b>pl</b><i>ain</i>"));
    EXPECT_EQ("<q>x", TextGenerator::StripRichText("<q>x"));  // unknown tags stay text
}

// "Hello" is 37 px at 14 (H 11, e 9, l 4, l 4, o 9), a space 4 px.
TEST_F(TextTest, SpacingAddsPixelsAfterCharactersSpacesAndParagraphs) {
    // The height checked at the end counts only the line break, so a box of zero width must not
    // wrap the text.
    Text* t = Label(0, 100);
    const float line = Font::Default()->LineHeight(14);
    t->SetText("Hello Hello");
    EXPECT_EQ(78, t->preferredWidth());
    t->SetCharacterSpacing(1);
    // One pixel for each of the 11 characters, the space and the last letter included.
    EXPECT_EQ(78 + 11, t->preferredWidth());
    t->SetWordSpacing(3);
    EXPECT_EQ(78 + 11 + 3, t->preferredWidth());
    t->SetText("Hello\nHello");
    t->SetParagraphSpacing(5);
    EXPECT_FLOAT_EQ(2 * line + 5, t->preferredHeight()) << "below the line a break ends, not the last";
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFitsWithinItsBounds) {
    Text* t = Label(200, 20);
    t->SetText("Hello");
    t->SetEnableAutoSizing(true);
    t->SetFontSizeMin(8);
    t->SetFontSizeMax(40);
    const Vector2 box{200, 20};
    // Height decides here: at 17 a line is 2384 * 17 / 2048 = 19.79 and fits in 20, while 18 needs
    // 20.95.
    const int size = t->GetGenerationSettings(box).fontSize;
    EXPECT_LT(size, 40);
    EXPECT_LE(Font::Default()->LineHeight(size), 20.0f);
    EXPECT_GT(Font::Default()->LineHeight(size + 1), 20.0f);
    EXPECT_EQ(8, t->GetGenerationSettings({200, 2}).fontSize) << "nothing fits: the minimum";
    EXPECT_EQ(40, t->GetGenerationSettings({200, 500}).fontSize);
    t->SetEnableAutoSizing(false);
    // Automatic sizing leaves the label's own size as it was, so 14 is back once it is off.
    EXPECT_EQ(14, t->GetGenerationSettings(box).fontSize);
}
