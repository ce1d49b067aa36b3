/*
 * Converts colours between float and byte channels, between gamma and linear space, and between
 * RGB and HSV. Both HSV directions split the hue circle into six sectors and give hue as a
 * fraction of a full turn, so the result of one can be fed to the other. Alpha is carried through
 * the first two conversions, while HSV drops it.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Engine {

namespace {

uint8_t ToByte(float channel) {
    // A channel of 0.5 scales to 127.5 and rounds to 128.
    return static_cast<uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f), 0, 255));
}

}  // namespace

Color::operator Color32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c(V, V, V, 1);
    if (S == 0) return hdr ? c : Color(Mathf::Clamp01(V), Mathf::Clamp01(V), Mathf::Clamp01(V), 1);
    if (V == 0) return black();
    // Any finite hue wraps into one turn: -0.25 becomes 0.75, so h is 4.5, sector 4 and f 0.5.
    float h = (H - std::floor(H)) * 6.0f;
    int sector = static_cast<int>(std::floor(h));
    float f = h - sector;
    float p = V * (1 - S);            // the weakest channel
    float q = V * (1 - S * f);        // falling channel
    float t = V * (1 - S * (1 - f));  // rising channel
    switch (sector) {
        case 0:
            c = {V, t, p, 1};
            break;
        case 1:
            c = {q, V, p, 1};
            break;
        case 2:
            c = {p, V, t, 1};
            break;
        case 3:
            c = {p, q, V, 1};
            break;
        case 4:
            c = {t, p, V, 1};
            break;
        default:
            c = {V, p, q, 1};
            break;  // 5 (and 6, which a hue just below 1 can round to)
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
    return c;
}

void Color::RGBToHSV(Color rgb, float& H, float& S, float& V) {
    // The dominant channel picks the hue sector: red 0, green 2, blue 4 (in sixths of a turn).
    float offset, dominant, one, two;
    // Ties go to red over green, and to either of them over blue.
    if (rgb.b > rgb.g && rgb.b > rgb.r)
        offset = 4, dominant = rgb.b, one = rgb.r, two = rgb.g;
    else if (rgb.g > rgb.r)
        offset = 2, dominant = rgb.g, one = rgb.b, two = rgb.r;
    else
        offset = 0, dominant = rgb.r, one = rgb.g, two = rgb.b;
    V = dominant;
    if (V == 0) {
        H = S = 0;
        return;
    }
    float diff = V - Mathf::Min(one, two);
    if (diff != 0) {
        S = diff / V;
        H = offset + (one - two) / diff;
    } else {
        // No spread means all three channels are equal; the tie picks red, so the hue is 0.
        S = 0;
        H = offset + (one - two);
    }
    H /= 6.0f;
    // For (1, 0, 0.5) H is -0.5, then -0.083 of a turn, which wraps to 0.917.
    if (H < 0) H += 1.0f;
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

}  // namespace Engine
