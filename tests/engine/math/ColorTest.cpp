/*
 * Checks colour conversion to bytes, to HSV and to linear light, along with arithmetic and
 * equality. Float channels may go below 0 or above 1 and keep such values through the maths;
 * clamping takes place in the conversion to bytes and where a function asks for it. Most
 * comparisons use the approximate equality of Color, while the byte results are exact.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Color;
using Engine::Color32;

TEST(ColorTest, ToColor32ClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float channel;
        uint8_t expected;
    };
    const Case cases[] = {
        {0, 0},
        {1, 255},
        {0.5f, 128},          // 127.5 goes to the even 128
        {0.00980392192f, 2},  // exactly 2.5 after scaling: down to 2
        {0.1f, 26},           // 25.5: up to 26
        {0.00196078443f, 0},  // 0.5: down to 0
        {-0.5f, 0},
        {1.5f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        // Puts the value in red and alpha, so both a colour channel and alpha are shown to follow
        // the same rule.
        Color32 b = Color(c.channel, 0, 0, c.channel);
        EXPECT_EQ(c.expected, b.r) << c.channel;
        EXPECT_EQ(c.expected, b.a) << c.channel;
    }
    Color fromBytes = Color32{255, 51, 0, 128};
    EXPECT_EQ(Color(1, 0.2f, 0, 128 / 255.0f), fromBytes);
    // Halfway between 0 and 255 is 127.5, which this Lerp cuts to 127, while the float conversion
    // above rounds it to 128.
    EXPECT_EQ((Color32{0, 127, 255, 255}), Color32::Lerp({0, 0, 255, 255}, {0, 255, 255, 255}, 0.5f));
}

TEST(ColorTest, HsvRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (1, 0, 0.5) it comes out at -1/12 and wraps to 11/12.
    // For (0.2, 0.4, 0.8) saturation is 0.6 / 0.8 = 0.75. Greys and black have no hue, so hue and
    // saturation are 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1 / 3.0f, 1, 1},
        {Color::blue(), 2 / 3.0f, 1, 1},
        {Color(1, 1, 0), 1 / 6.0f, 1, 1},
        {Color::magenta(), 5 / 6.0f, 1, 1},
        {Color(1, 0, 0.5f), 11 / 12.0f, 1, 1},
        {Color::gray(), 0, 0, 0.5f},
        {Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f},
        {Color::black(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(c.h, h, 1e-6f) << c.rgb.ToString();
        EXPECT_NEAR(c.s, s, 1e-6f) << c.rgb.ToString();
        EXPECT_NEAR(c.v, v, 1e-6f) << c.rgb.ToString();
        EXPECT_EQ(c.rgb, Color::HSVToRGB(h, s, v)) << c.rgb.ToString();
    }
    EXPECT_EQ(Color::red(), Color::HSVToRGB(1, 1, 1));  // hue wraps
    // By default a value above 1 is kept; passing false limits the result to 1.
    EXPECT_EQ(Color(2, 0, 0), Color::HSVToRGB(0, 1, 2));
    EXPECT_EQ(Color::red(), Color::HSVToRGB(0, 1, 2, false));
    // With saturation 0 the hue has no effect, so any hue gives white.
    EXPECT_EQ(Color::white(), Color::HSVToRGB(0.3f, 0, 3, false));
}

TEST(ColorTest, NamedColoursAndChannelMaths) {
    EXPECT_EQ(Color(1, 0.92f, 0.016f, 1), Color::yellow());
    EXPECT_EQ(Color(0, 1, 1, 1), Color::cyan());
    EXPECT_EQ(Color(1, 0, 1, 1), Color::magenta());
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::grey());
    EXPECT_EQ(Color(0, 0, 0, 0), Color::clear());
    EXPECT_EQ(Color(0, 0, 0, 1), Color::black());

    // The product is (1, 0.5, 2, 1), and the 2 must not be clamped before the subtraction brings
    // it to 1.
    EXPECT_EQ(Color(1, 1, 1, 1), Color(0.5f, 0.25f, 1, 0.5f) * 2 - Color(0, -0.5f, 1, 0));
    EXPECT_EQ(Color(0.5f, 0, 0, 0.5f), Color::red() * Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.5f, 0.5f, 0, 1), Color::Lerp(Color::red(), Color::green(), 0.5f));
    // Lerp limits its factor to 0..1, so 3 gives the end colour.
    EXPECT_EQ(Color::green(), Color::Lerp(Color::red(), Color::green(), 3));
    EXPECT_FLOAT_EQ(0.299f, Color::red().grayscale());
    EXPECT_FLOAT_EQ(0.8f, Color(0.2f, 0.8f, 0.4f, 1).maxColorComponent());
    EXPECT_FLOAT_EQ(0.5f, Color(0.2f, 0.5f, 0.4f, 9).maxColorComponent());  // alpha not counted

    Color c(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_NEAR(0.214041f, c.linear().r, 1e-6f);
    // Alpha is no light value and passes through unchanged.
    EXPECT_EQ(0.5f, c.linear().a);
    EXPECT_EQ(c, c.linear().gamma());

    // Equality is approximate, like the vectors.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.100005f, 0.2f, 0.3f, 0.4f));
    // A difference of 0.000005 still counts as equal, one of 0.00002 does not.
    EXPECT_NE(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.10002f, 0.2f, 0.3f, 0.4f));

    c[2] = 0.75f;
    EXPECT_EQ(0.75f, c.b);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked; valid
    // indices are 0 to 3.
    try {
        static_cast<void>(c[4]);
        ADD_FAILURE() << "index 4 accepted";
    } catch (const Engine::IndexOutOfRangeException& e) {
        EXPECT_STREQ("Invalid Color index(4)!", e.what());
    }
    EXPECT_EQ("RGBA(1.000, 0.500, 0.000, 1.000)", Color(1, 0.5f, 0).ToString());
}
