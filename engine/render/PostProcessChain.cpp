/*
 * Applies a depth-of-field blur, an exposure change and film grain to a rendered picture in place.
 * Render reads the settings from the volume stack, runs the active effects in that order and marks
 * the texture updated. The effects have an 8-bit path, which works with integers or tables over
 * bands of rows, and a float path for other formats. The blur runs along rows and then columns
 * with running sums, divided through a table or a checked multiply and shift that are prepared
 * before the bands start. The SIMD variants must give the same bytes as the scalar loops.
 */
#include "engine/render/PostProcessChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/render/Camera.h"
#include "engine/render/RowBands.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/VolumeStack.h"
#include "engine/render/WidePaths.h"

namespace Engine::PostProcessChain {

namespace {

// The sRGB curve, with its inverse below, for channels from 0 to 1: a straight line near black and
// a power above it.
float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float LinearToSrgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Each step can be undone (shifted xors and odd multipliers), so two different inputs never share
// an output. Hash8 repeats these steps and must change along with them.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The byte of a window's mean, (sum + window / 2) / window, for every sum of `window` bytes: a
// division per byte costs more than the rest of a blur pass. Kept between calls (main thread).
const uint8_t* MeanBytes(int window) {
    static std::vector<uint8_t> table;
    static int tableWindow = 0;
    // A call with another window rebuilds the table and may move it, so the returned pointer is
    // good only until then. Both passes of one blur share a window and so one table.
    if (tableWindow != window) {
        // Sums run from 0 to 255 * window inclusive. With a window of 3, sum 10 gives (10 + 1) / 3
        // = 3 and sum 11 gives 12 / 3 = 4.
        table.resize(static_cast<size_t>(255) * window + 1);
        for (size_t sum = 0; sum < table.size(); ++sum)
            table[sum] = static_cast<uint8_t>((static_cast<int>(sum) + window / 2) / window);
        tableWindow = window;
    }
    return table.data();
}

// The same division as a 16-bit multiply-high and shift, (sum + window / 2) * mul >> (16 + shift),
// where one gives MeanBytes' byte for every sum of `window` bytes (checked for each of them);
// `exact` is false when none does or the sums leave 15 bits. Kept between calls (main thread).
struct MeanStep {
    bool exact = false;
    uint16_t mul = 0, half = 0;
    int shift = 0;
};
const MeanStep& MeanStepOf(int window) {
    static MeanStep step;
    static int stepWindow = 0;
    if (stepWindow == window) return step;
    // Recorded before the search, so a window without an exact step is not searched again either.
    stepWindow = window;
    step = {};
    const int largest = 255 * window + window / 2;
    // The SSE2 loops pack sums into signed 16-bit lanes, which saturate above 32767. Blur windows
    // are odd, so 127 (radius 63) is the largest that passes: 255 * 127 + 63 = 32448.
    if (largest >= 1 << 15) return step;
    for (int shift = 0; shift < 16 && !step.exact; ++shift) {
        // This is 2^(16 + shift) / window rounded up. For a window of 3, shift 0 already works:
        // mul is 21846, and sum 11 gives (12 * 21846) >> 16 = 4.
        const long mul = ((1L << (16 + shift)) + window - 1) / window;
        // A larger shift only makes mul larger, so nothing is left to try once it exceeds 16 bits.
        if (mul > 65535) break;
        bool ok = true;
        for (int y = 0; y <= largest && ok; ++y) ok = ((y * mul) >> (16 + shift)) == y / window;
        if (ok) step = {true, static_cast<uint16_t>(mul), static_cast<uint16_t>(window / 2), shift};
    }
    return step;
}

// One row of the blur along rows, read from `line` (a copy of the row), with one running sum
// per channel; edges clamp.
template <int Ch>
void BoxRow8(const uint8_t* line, uint8_t* row, int w, int radius, const uint8_t* mean) {
    int sum[Ch] = {};
    // The window starts centred on pixel 0, and places left of the row read pixel 0. For pixels
    // 10, 20, 60 and radius 1 the sum is 10 + 10 + 20 = 40, which gives 13.
    for (int i = -radius; i <= radius; ++i) {
        const uint8_t* p = line + static_cast<size_t>(std::clamp(i, 0, w - 1)) * Ch;
        for (int k = 0; k < Ch; ++k) sum[k] += p[k];
    }
    const uint8_t* last = line + static_cast<size_t>(w - 1) * Ch;
    for (int i = 0; i < w; ++i) {
        uint8_t* out = row + static_cast<size_t>(i) * Ch;
        for (int k = 0; k < Ch; ++k) out[k] = mean[sum[k]];
        // Slides the window by one pixel, adding the one that enters and taking off the one that
        // leaves. In the same example the sum 40 gains 60 and loses 10, so pixel 1 becomes 90 / 3
        // = 30.
        const uint8_t* in = i + radius + 1 < w ? line + static_cast<size_t>(i + radius + 1) * Ch : last;
        const uint8_t* gone = i - radius > 0 ? line + static_cast<size_t>(i - radius) * Ch : line;
        for (int k = 0; k < Ch; ++k) sum[k] += in[k] - gone[k];
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Marks that GrainRowByEight was compiled in; ApplyFilmGrain still asks the processor for AVX2
// before calling it.
#define TARN_GRAIN_AVX2 1
// Hash, eight at a time.
__attribute__((target("avx2"))) inline __m256i Hash8(__m256i x) {
    x = _mm256_xor_si256(x, _mm256_srli_epi32(x, 16));
    x = _mm256_mullo_epi32(x, _mm256_set1_epi32(0x7feb352d));
    x = _mm256_xor_si256(x, _mm256_srli_epi32(x, 15));
    x = _mm256_mullo_epi32(x, _mm256_set1_epi32(static_cast<int>(0x846ca68bU)));
    return _mm256_xor_si256(x, _mm256_srli_epi32(x, 16));
}

// The grain of an RGBA row eight pixels at a time, on processors with AVX2: the same offsets
// (the division by 32768 truncating toward zero) and the same clamped sums. Returns the pixels
// done.
__attribute__((target("avx2"))) int GrainRowByEight(uint8_t* row, int w, uint32_t rowSeed, int amp) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), low = _mm256_set1_epi32(0xFFFF);
    const __m256i ampv = _mm256_set1_epi32(amp), middle = _mm256_set1_epi32(32768);
    const __m256i towardZero = _mm256_set1_epi32(32767), zero = _mm256_setzero_si256();
    const __m256i colour = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFLL);  // not alpha
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i seeds =
            _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(rowSeed + static_cast<uint32_t>(x))), lane);
        const __m256i n = _mm256_and_si256(Hash8(seeds), low);
        __m256i v = _mm256_mullo_epi32(_mm256_sub_epi32(n, middle), ampv);
        // The shift rounds down where the plain loop's division truncates, so negative values
        // first gain 32767. For v = -64 the bare shift gives -1, but (-64 + 32767) >> 15 is 0.
        v = _mm256_srai_epi32(_mm256_add_epi32(v, _mm256_and_si256(_mm256_srai_epi32(v, 31), towardZero)),
                              15);
        // Per pixel (o, o, o, 0) in 16-bit lanes, in the pixels' order after the byte unpacks.
        const __m256i o16 = _mm256_packs_epi32(v, v);
        // Unpacks work within each 128-bit half, so `first` serves pixels 0, 1, 4, 5 and `second`
        // 2, 3, 6, 7, matching how the bytes of px are split below.
        const __m256i pairs = _mm256_unpacklo_epi16(o16, o16);
        const __m256i first = _mm256_and_si256(_mm256_unpacklo_epi32(pairs, pairs), colour);
        const __m256i second = _mm256_and_si256(_mm256_unpackhi_epi32(pairs, pairs), colour);
        uint8_t* p = row + static_cast<size_t>(x) * 4;
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i a = _mm256_add_epi16(_mm256_unpacklo_epi8(px, zero), first);
        const __m256i b = _mm256_add_epi16(_mm256_unpackhi_epi8(px, zero), second);
        // Packing with unsigned saturation does the clamp to 0..255 and puts the eight pixels back
        // in order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_packus_epi16(a, b));
    }
    return x;
}
#endif

#if defined(__SSE2__)
// BoxRow8<4> with the division of `divide` (exact): a pixel's four sums in one register.
void BoxRowRgba(const uint8_t* line, uint8_t* row, int w, int radius, const MeanStep& divide) {
    const __m128i zero = _mm_setzero_si128();
    auto widen = [zero](const uint8_t* p) {
        int32_t v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero), zero);
    };
    __m128i sum = zero;
    for (int i = -radius; i <= radius; ++i)
        sum = _mm_add_epi32(sum, widen(line + static_cast<size_t>(std::clamp(i, 0, w - 1)) * 4));
    const __m128i half = _mm_set1_epi16(static_cast<short>(divide.half));
    const __m128i mul = _mm_set1_epi16(static_cast<short>(divide.mul));
    const __m128i shift = _mm_cvtsi32_si128(divide.shift);
    const uint8_t* last = line + static_cast<size_t>(w - 1) * 4;
    for (int i = 0; i < w; ++i) {
        // mulhi keeps the upper half of each product, which is the >> 16 of the division, and srl
        // adds the remaining shift. An exact step guarantees sums within 15 bits, so the first
        // pack clips nothing.
        const __m128i q =
            _mm_srl_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_packs_epi32(sum, sum), half), mul), shift);
        const int32_t px = _mm_cvtsi128_si32(_mm_packus_epi16(q, q));
        std::memcpy(row + static_cast<size_t>(i) * 4, &px, 4);
        const uint8_t* in = i + radius + 1 < w ? line + static_cast<size_t>(i + radius + 1) * 4 : last;
        const uint8_t* gone = i - radius > 0 ? line + static_cast<size_t>(i - radius) * 4 : line;
        sum = _mm_add_epi32(sum, _mm_sub_epi32(widen(in), widen(gone)));
    }
}
#endif

// One blur pass along rows, with a running sum; edges clamp. Rows fill in bands.
void BoxPassRows8(PixelBuffer& p, int radius) {
    const int w = p.width(), ch = p.channels();
    // Both dividers are fetched before the bands start, since their statics must not be rebuilt
    // while bands read them.
    const uint8_t* mean = MeanBytes(2 * radius + 1);
    const MeanStep& divide = MeanStepOf(2 * radius + 1);
    RowBands::Run(p.height(), [&](int first, int end) {
        static thread_local std::vector<uint8_t> line;  // kept between frames
        line.resize(static_cast<size_t>(w) * ch);
        for (int l = first; l < end; ++l) {
            uint8_t* row = p.Row8(l);
            // The row is overwritten from the left while the window still needs the old values of
            // pixels already passed.
            std::copy_n(row, line.size(), line.data());
#if defined(__SSE2__)
            if (ch == 4 && divide.exact) {
                BoxRowRgba(line.data(), row, w, radius, divide);
                continue;
            }
#endif
            if (ch == 4)
                BoxRow8<4>(line.data(), row, w, radius, mean);
            else
                BoxRow8<3>(line.data(), row, w, radius, mean);
        }
    });
}

// The same along columns: the picture is read from a copy, so each band keeps running sums of
// its columns and writes its own rows from the top of its band down.
void BoxPassColumns8(PixelBuffer& p, int radius) {
    const int w = p.width(), h = p.height(), ch = p.channels();
    const uint8_t* mean = MeanBytes(2 * radius + 1);
    const MeanStep& divide = MeanStepOf(2 * radius + 1);
    const size_t stride = static_cast<size_t>(w) * ch;
    static std::vector<uint8_t> copy;  // kept between frames; the blur runs on the main thread
    // Copied as one block, which needs rows of `stride` bytes with no padding. Reading p itself
    // would mix in rows that are already blurred.
    copy.assign(p.Row8(0), p.Row8(0) + stride * static_cast<size_t>(h));
    auto row = [&](int y) { return copy.data() + static_cast<size_t>(std::clamp(y, 0, h - 1)) * stride; };
    RowBands::Run(h, [&](int first, int end) {
        static thread_local std::vector<int> sums;  // kept between frames
        sums.assign(stride, 0);
        // Each band adds up the full window of its own first row, so the result does not depend on
        // where the picture is cut.
        for (int i = first - radius; i <= first + radius; ++i) {
            const uint8_t* r = row(i);
            for (size_t k = 0; k < stride; ++k) sums[k] += r[k];
        }
        int* s = sums.data();
        for (int y = first; y < end; ++y) {
            uint8_t* out = p.Row8(y);
            size_t k = 0;
#if defined(__SSE2__)
            if (divide.exact) {
                const __m128i half = _mm_set1_epi16(static_cast<short>(divide.half));
                const __m128i mul = _mm_set1_epi16(static_cast<short>(divide.mul));
                const __m128i shift = _mm_cvtsi32_si128(divide.shift);
                auto load = [&](size_t at) {
                    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
                };
                auto bytes = [&](__m128i sums) {
                    return _mm_srl_epi16(_mm_mulhi_epu16(_mm_add_epi16(sums, half), mul), shift);
                };
                // Channels do not matter here: any sixteen neighbouring sums make sixteen output
                // bytes, for three or four channels alike.
                for (; k + 16 <= stride; k += 16) {
                    const __m128i a = bytes(_mm_packs_epi32(load(k), load(k + 4)));
                    const __m128i b = bytes(_mm_packs_epi32(load(k + 8), load(k + 12)));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(a, b));
                }
            }
#endif
            // Finishes the bytes left over from the groups of sixteen, or does the whole row when
            // there is no exact step or no SSE2.
            for (; k < stride; ++k) out[k] = mean[s[k]];
            // Moves the sums on to row y + 1. row() clamps, so beyond the top or bottom the edge
            // row counts again.
            const uint8_t *in = row(y + radius + 1), *gone = row(y - radius);
            for (size_t k = 0; k < stride; ++k) s[k] += in[k] - gone[k];
        }
    });
}

// Serves both directions: n is the length of a line and `lines` their number, and only the
// coordinates given to Get and Set swap.
void BoxPassGeneric(PixelBuffer& p, int radius, bool horizontal) {
    const int w = p.width(), h = p.height();
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    const float inv = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<Color> line(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = horizontal ? p.Get(i, l) : p.Get(l, i);
        auto src = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
        Color sum(0, 0, 0, 0);
        for (int i = -radius; i <= radius; ++i) sum = sum + src(i);
        for (int i = 0; i < n; ++i) {
            if (horizontal)
                p.Set(i, l, sum * inv);
            else
                p.Set(l, i, sum * inv);
            sum = sum + src(i + radius + 1) - src(i - radius);
        }
    }
}

}  // namespace

float DepthOfFieldRadius(float focusDistance, float focalLengthMm, float aperture, float sensorHeightMm,
                         int pixelHeight) {
    // A radius of 0 makes BoxBlur return at once, so settings that describe no lens turn the blur
    // off.
    if (focusDistance <= 0 || focalLengthMm <= 0 || aperture <= 0 || sensorHeightMm <= 0) return 0;
    const float s = focusDistance * 1000.0f;  // scene units are metres
    // Blur circle (diameter, mm on the sensor) of a point at infinity.
    const float c = focalLengthMm * focalLengthMm / (aperture * std::max(s - focalLengthMm, 1.0f));
    // Converts half the diameter from millimetres to picture rows. A 50 mm lens at aperture 5.6
    // focused at 10 m gives c = 2500 / (5.6 * 9950) = 0.045 mm, which on a 24 mm sensor and 1080
    // rows is about 1.01 pixels.
    const float radius = 0.5f * c / sensorHeightMm * static_cast<float>(pixelHeight);
    // The cap is 36 pixels for 1080 rows.
    return std::min(radius, static_cast<float>(pixelHeight) / 30.0f);
}

void BoxBlur(Texture& target, int radius) {
    if (radius < 1) return;
    PixelBuffer& p = target.pixelBuffer();
    // The passes clamp to w - 1 and h - 1, which would be -1 for an empty picture.
    if (p.width() == 0 || p.height() == 0) return;
    if (p.is8Bit()) {
        // The column pass reads what the row pass wrote, so together they average a square of 2 *
        // radius + 1 pixels a side.
        BoxPassRows8(p, radius);
        BoxPassColumns8(p, radius);
    } else {
        BoxPassGeneric(p, radius, true);
        BoxPassGeneric(p, radius, false);
    }
}

void ApplyPostExposure(Texture& target, float postExposure) {
    if (postExposure == 0) return;
    // Exposure counts in stops: +1 doubles the light and -1 halves it.
    const float scale = std::exp2(postExposure);
    PixelBuffer& p = target.pixelBuffer();
    if (p.is8Bit()) {
        std::array<uint8_t, 256> lut{};
        for (int i = 0; i < 256; ++i) {
            // Bytes are decoded to linear light, scaled, capped at 1 and encoded again. At +1,
            // byte 128 decodes to about 0.216, doubles to 0.432 and is stored as 176.
            float linear = std::min(1.0f, SrgbToLinear(static_cast<float>(i) / 255.0f) * scale);
            lut[static_cast<size_t>(i)] = static_cast<uint8_t>(std::lround(LinearToSrgb(linear) * 255.0f));
        }
        const int ch = p.channels();
        const int colour = std::min(ch, 3);
        RowBands::Run(p.height(), [&](int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y) {
                uint8_t* row = p.Row8(y);
                if (colour == 3) {
                    for (int x = 0; x < p.width(); ++x, row += ch) {
                        row[0] = lut[row[0]];
                        row[1] = lut[row[1]];
                        row[2] = lut[row[2]];
                    }
                } else {
                    for (int x = 0; x < p.width(); ++x, row += ch)
                        for (int k = 0; k < colour; ++k) row[k] = lut[row[k]];
                }
            }
        });
        return;
    }
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            // Float pixels are scaled directly, with neither the sRGB curve nor the cap at 1;
            // alpha is kept.
            Color c = p.Get(x, y);
            p.Set(x, y, Color(c.r * scale, c.g * scale, c.b * scale, c.a));
        }
}

void ApplyFilmGrain(Texture& target, float intensity, uint32_t seed) {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    if (intensity <= 0) return;
    PixelBuffer& p = target.pixelBuffer();
    // At full intensity the grain moves a channel by up to a quarter of its range.
    const float amplitude = 0.25f * intensity;
    const uint32_t base = Hash(seed * 0x9E3779B9U + 0x85EBCA6BU);
    if (p.is8Bit()) {
        // Full intensity gives lround(63.75) = 64. Below an intensity of about 0.008 this rounds
        // to 0 and the bytes stay as they are.
        const int amp = static_cast<int>(std::lround(amplitude * 255.0f));
        const int ch = p.channels(), colour = std::min(ch, 3);
        RowBands::Run(p.height(), [&](int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y) {
                uint8_t* row = p.Row8(y);
                // A pixel's noise depends only on seed, row and column, so the bands can run in
                // any order with the same result.
                const uint32_t rowSeed = base ^ (static_cast<uint32_t>(y) * 0x27D4EB2FU);
                int x = 0;
#if defined(TARN_GRAIN_AVX2)
                if (ch == 4 && WidePaths::Avx2()) {
                    // x and row advance together, so the plain loop below picks up at the first
                    // pixel not done.
                    x = GrainRowByEight(row, p.width(), rowSeed, amp);
                    row += static_cast<size_t>(x) * 4;
                }
#endif
                for (; x < p.width(); ++x, row += ch) {
                    // Monochrome grain: one offset in [-amp, amp] for the pixel's colour channels.
                    const int n = static_cast<int>(Hash(rowSeed + static_cast<uint32_t>(x)) & 0xFFFF);
                    // With amp 64, n = 0 gives -64, n = 32768 gives 0 and n = 49152 gives 32.
                    const int offset = ((n - 32768) * amp) / 32768;
                    for (int k = 0; k < colour; ++k)
                        row[k] = static_cast<uint8_t>(std::clamp(row[k] + offset, 0, 255));
                }
            }
        });
        return;
    }
    for (int y = 0; y < p.height(); ++y) {
        const uint32_t rowSeed = base ^ (static_cast<uint32_t>(y) * 0x27D4EB2FU);
        for (int x = 0; x < p.width(); ++x) {
            // The same noise as a float from -1 to just below 1.
            const float n =
                static_cast<float>(Hash(rowSeed + static_cast<uint32_t>(x)) & 0xFFFF) / 32768.0f - 1.0f;
            Color c = p.Get(x, y);
            const float o = n * amplitude;
            p.Set(x, y, Color(c.r + o, c.g + o, c.b + o, c.a));
        }
    }
}

void Render(const Camera& camera, VolumeStack& stack, Texture& target, int frameCount) {
    // The component pointers are used without a null test, so the stack must hold all three
    // components read here.
    const DepthOfField* dof = stack.GetComponent<DepthOfField>();
    if (dof->IsActive() && dof->mode.value() == DepthOfFieldMode::Bokeh) {
        // Without physical properties the camera counts as having a sensor 24 mm high.
        const float sensor = camera.usePhysicalProperties() ? camera.sensorSize().y : 24.0f;
        const float r = DepthOfFieldRadius(dof->focusDistance.value(), dof->focalLength.value(),
                                           dof->aperture.value(), sensor, target.height());
        // One radius serves the whole picture, whatever a pixel's depth. Anything under half a
        // pixel rounds to 0 and leaves the picture sharp.
        BoxBlur(target, static_cast<int>(std::lround(r)));
    }
    const ColorAdjustments* colour = stack.GetComponent<ColorAdjustments>();
    if (colour->IsActive()) ApplyPostExposure(target, colour->postExposure.value());
    // Grain comes last, so it is neither blurred nor rescaled by the other effects. Seeding with
    // the frame number changes the pattern from frame to frame.
    const FilmGrain* grain = stack.GetComponent<FilmGrain>();
    if (grain->IsActive())
        ApplyFilmGrain(target, grain->intensity.value(), static_cast<uint32_t>(frameCount));
    // Reached even when no effect was active.
    target.MarkUpdated();
}

}  // namespace Engine::PostProcessChain
