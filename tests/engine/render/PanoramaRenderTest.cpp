#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PanoramaSampler.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WidePaths.h"

using namespace Engine;

namespace {
// One texel per degree; each region of directions has its own colour: up and down beyond 45
// degrees, and four 90-degree sectors around the horizon centred on +z, +x, -x and -z.
std::shared_ptr<Texture2D> DirectionPanorama() {
    auto t = std::make_shared<Texture2D>(360, 180, TextureFormat::RGB24);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 360; ++x) {
            float lon = -179.5f + x, lat = -89.5f + y;
            Color c;
            if (lat > 45)
                c = Color::white();
            else if (lat < -45)
                c = Color::black();
            else if (lon >= -45 && lon < 45)
                c = Color::red();  // +z
            else if (lon >= 45 && lon < 135)
                c = Color::green();  // +x
            else if (lon >= -135 && lon < -45)
                c = Color::blue();  // -x
            else
                c = Color(1, 1, 0, 1);  // -z
            t->SetPixel(x, y, c);
        }
    return t;
}

struct View {
    float yaw, pitch, fov;
    Vector2 viewport;
    Color expected;
};

Color RenderedAt(Camera* cam, Vector2 viewport) {
    const auto& rt = cam->targetTexture();
    int x = static_cast<int>(viewport.x * rt->width()), y = static_cast<int>(viewport.y * rt->height());
    if (x >= rt->width()) x = rt->width() - 1;
    if (y >= rt->height()) y = rt->height() - 1;
    return rt->pixelBuffer().Get(x, y);
}
}  // namespace

TEST(PanoramaRenderTest, EachDirectionShowsItsRegionOfTheImage) {
    RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(DirectionPanorama()));
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetTargetTexture(std::make_shared<RenderTexture>(320, 180));  // 16:9
    const Color red = Color::red(), green = Color::green(), blue = Color::blue(), yellow{1, 1, 0, 1};
    const Color up = Color::white(), down = Color::black();
    const View views[] = {
        {0, 0, 60, {0.5f, 0.5f}, red},
        {90, 0, 60, {0.5f, 0.5f}, green},
        {-90, 0, 60, {0.5f, 0.5f}, blue},
        {180, 0, 60, {0.5f, 0.5f}, yellow},  // across the image's left and right edges
        {0, -60, 60, {0.5f, 0.5f}, up},      // pitch up
        {0, 60, 60, {0.5f, 0.5f}, down},
        // 90 degrees high, 16:9: the edges' middles are 58 degrees off the axis.
        {0, 0, 90, {0.95f, 0.5f}, green},
        {0, 0, 90, {0.05f, 0.5f}, blue},
        {0, 0, 90, {0.98f, 0.98f}, green},  // 59.6 degrees right, 25.9 up
        // 120 degrees high: the top and bottom middles are 59 degrees up and down.
        {0, 0, 120, {0.5f, 0.98f}, up},
        {0, 0, 120, {0.5f, 0.02f}, down},
        {90, -30, 60, {0.5f, 0.5f}, green},
        {30, 0, 60, {0.1f, 0.5f}, red},      // 39 degrees left of yaw 30
        {150, 0, 60, {0.9f, 0.5f}, yellow},  // 189 degrees: past the seam
    };
    for (const View& v : views) {
        cam->transform()->SetRotation(Quaternion::Euler(v.pitch, v.yaw, 0));
        cam->SetFieldOfView(v.fov);
        cam->Render();
        EXPECT_EQ(v.expected, RenderedAt(cam, v.viewport))
            << "yaw " << v.yaw << " pitch " << v.pitch << " fov " << v.fov << " at " << v.viewport.x << ","
            << v.viewport.y;
    }
}

TEST(PanoramaRenderTest, ReadsWrapAroundTheSeamAndRotationTurnsTheImage) {
    // Four columns: red, green, blue, white; looking back lands between white and red.
    auto strip = std::make_shared<Texture2D>(4, 2, TextureFormat::RGBA32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            strip->SetPixel(x, y,
                            x == 0   ? Color::red()
                            : x == 1 ? Color::green()
                            : x == 2 ? Color::blue()
                                     : Color::white());
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    auto sky = cam->gameObject()->AddComponent<Skybox>();
    sky->SetMaterial(RenderSettings::CreatePanoramaMaterial(strip));
    cam->SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    cam->SetFieldOfView(1);
    auto centre = [&] { return RenderedAt(cam, {0.5f, 0.5f}); };
    auto expectNear = [](Color e, Color a) {
        EXPECT_NEAR(e.r, a.r, 2 / 255.0f);
        EXPECT_NEAR(e.g, a.g, 2 / 255.0f);
        EXPECT_NEAR(e.b, a.b, 2 / 255.0f);
        EXPECT_EQ(1.0f, a.a);
    };
    cam->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    cam->Render();
    expectNear({1, 0.5f, 0.5f, 1}, centre());
    cam->transform()->SetRotation(Quaternion::identity());
    cam->Render();
    expectNear({0, 0.5f, 0.5f, 1}, centre());
    // Turned 90 degrees, the image at -90 degrees (where red meets green) comes to the front.
    sky->material()->SetFloat("_Rotation", 90);
    cam->Render();
    expectNear({0.5f, 0.5f, 0, 1}, centre());
    sky->material()->SetColor("_Tint", Color(0.5f, 0.5f, 0.5f, 1));
    cam->Render();
    expectNear({0.25f, 0.25f, 0, 1}, centre());
}

TEST(PanoramaRenderTest, TheSamplersArctangentIsCloseToTheLibrarys) {
    float worst = 0;
    for (int i = 0; i < 3600; ++i) {
        float a = i * 0.1f * Mathf::Deg2Rad;
        for (float r : {0.001f, 1.0f, 250.0f}) {
            float y = std::sin(a) * r, x = std::cos(a) * r;
            worst = std::max(worst, std::fabs(std::remainder(
                                        PanoramaSampler::FastAtan2(y, x) - std::atan2(y, x), 2 * Mathf::PI)));
        }
    }
    EXPECT_LT(worst, 2e-6f);
    EXPECT_EQ(0.0f, PanoramaSampler::FastAtan2(0, 0));
    Vector2 uv = PanoramaSampler::DirectionToUV({1, 0, 0});
    EXPECT_NEAR(0.75f, uv.x, 1e-6f);
    EXPECT_NEAR(0.5f, uv.y, 1e-6f);
    EXPECT_NEAR(1.0f, PanoramaSampler::DirectionToUV({0, 1, 0}).y, 1e-6f);
}

TEST(PanoramaRenderTest, WithoutAPanoramaTheSkyClearsToTheBackgroundColour) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetTargetTexture(std::make_shared<RenderTexture>(4, 4));
    cam->SetBackgroundColor(Color(0, 0, 1, 1));
    cam->Render();
    EXPECT_EQ(Color::blue(), RenderedAt(cam, {0.5f, 0.5f}));
    cam->SetClearFlags(CameraClearFlags::Nothing);
    cam->SetBackgroundColor(Color::red());
    cam->Render();
    EXPECT_EQ(Color::blue(), RenderedAt(cam, {0.5f, 0.5f}));
}

TEST(PanoramaRenderTest, TheFastPathMatchesAPlainPerPixelReference) {
    // A smooth image with fine stripes, so coordinate errors of a fraction of a texel show.
    // Both layouts: RGB texels are read in wider loads away from the seam.
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        const int W = 512, H = 256;
        auto pano = std::make_shared<Texture2D>(W, H, format);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                pano->SetPixel(x, y,
                               Color(0.5f + 0.5f * std::sin(x * 3.0f * 2 * Mathf::PI / W),
                                     0.5f + 0.5f * std::cos(y * 0.05f), 0.5f + 0.5f * std::sin(x * 0.4f), 1));
        auto texel = [&](int x, int y) {
            x = (x % W + W) % W;
            y = std::clamp(y, 0, H - 1);
            return pano->GetPixel(x, y);
        };
        auto reference = [&](Vector3 d) {
            double u = 0.5 + std::atan2(d.x, d.z) / (2 * M_PI);
            double v = 0.5 + std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) / M_PI;
            double fx = u * W - 0.5, fy = v * H - 0.5;
            int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            float tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
            return Color::LerpUnclamped(Color::LerpUnclamped(texel(x0, y0), texel(x0 + 1, y0), tx),
                                        Color::LerpUnclamped(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx),
                                        ty);
        };
        RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(pano));
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        // Views without roll draw each row's right half as the left's mirror image, so an odd
        // width (a middle column of its own) too.
        struct Case {
            float yaw, pitch, fov;
            bool physical;
            int width;
        } cases[] = {{10, -89, 90, false, 96},
                     {180, 0, 60, false, 97},
                     {-60, 45, 30, false, 96},
                     {0, 88, 120, false, 97},
                     {75, -20, 0, true, 96}};
        for (const Case& k : cases) {
            cam->SetTargetTexture(std::make_shared<RenderTexture>(k.width, 64));
            cam->transform()->SetRotation(Quaternion::Euler(k.pitch, k.yaw, 0));
            cam->SetUsePhysicalProperties(k.physical);
            if (k.physical) {
                cam->SetFocalLength(20);
                cam->SetLensShift({0.2f, -0.1f});
            } else {
                cam->SetFieldOfView(k.fov);
            }
            cam->Render();
            float worst = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < k.width; ++x) {
                    Vector3 d =
                        cam->ViewportPointToRay({(x + 0.5f) / k.width, (y + 0.5f) / 64, 0}).direction();
                    Color e = reference(d), a = cam->targetTexture()->pixelBuffer().Get(x, y);
                    worst =
                        std::max({worst, std::fabs(e.r - a.r), std::fabs(e.g - a.g), std::fabs(e.b - a.b)});
                }
            EXPECT_LT(worst, 1.5f / 255) << "yaw " << k.yaw << " pitch " << k.pitch << " channels "
                                         << (format == TextureFormat::RGB24 ? 3 : 4);
        }
    }
}

// A still view keeps its sample positions from its second frame on: kept frames are the same
// bytes as computed ones, and a change of any input is drawn as it would be afresh.
TEST(PanoramaRenderTest, AStillViewsKeptFramesMatchAndAnyChangeIsDrawnAfresh) {
    auto pano = std::make_shared<Texture2D>(512, 256, TextureFormat::RGB24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            pano->SetPixel(x, y, Color((x % 7) / 7.0f, (y % 5) / 5.0f, (x ^ y) % 3 / 3.0f, 1));
    struct Draw {
        PanoramaView view;
        PixelRect viewport{0, 0, 40, 24};
        float rotation = 0;
    };
    auto draw = [&](const Draw& d) {
        PixelBuffer out(40, 24, PixelLayout::RGBA8);
        PanoramaSampler::Draw(*pano, d.view, out, d.viewport, Color::white(), d.rotation);
        return std::vector<uint8_t>(out.Row8(0), out.Row8(0) + 40 * 24 * 4);
    };
    Draw still;
    still.view.forward = Vector3(0.6f, 0.1f, 0.79f).normalized();
    still.view.right = Vector3::Cross(Vector3::up(), still.view.forward).normalized();
    still.view.up = Vector3::Cross(still.view.forward, still.view.right);
    Draw other = still;
    other.view.tanX = 2;
    struct Change {
        const char* name;
        void (*apply)(Draw&);
    } changes[] = {
        {"lens shift",
         [](Draw& d) {
             d.view.ndcShift = {0.1f, 0};
         }},
        {"rotation", [](Draw& d) { d.rotation = 30; }},
        {"view angle", [](Draw& d) { d.view.tanY = 0.5f; }},
        {"axis", [](Draw& d) { d.view.forward.y += 0.01f; }},
        {"viewport",
         [](Draw& d) {
             d.viewport = {4, 2, 30, 20};
         }},
    };
    const std::vector<uint8_t> first = draw(still);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(first, draw(still));  // the second frame keeps the positions
        EXPECT_EQ(first, draw(still));  // the third reads them
        Draw changed = still;
        c.apply(changed);
        const std::vector<uint8_t> afterKept = draw(changed);
        EXPECT_NE(first, afterKept);
        draw(other);
        EXPECT_EQ(afterKept, draw(changed));  // the same frame, computed without anything kept
        draw(still);
    }
}

// A view that only turns about the up axis reads the positions kept for its first heading,
// moved along the image's rows: each heading, across the seam and at the poles too, draws as it
// would afresh. The turned axes differ from the kept ones in their last bits, which may move a
// position by a weight step or tip a span between interpolated and exact (1/64 texel); on this
// image (at most 25 levels from one texel to the next) that is one level at most, a texel's
// error up to 25.
TEST(PanoramaRenderTest, ATurningViewReadsItsKeptPositionsMovedAlongTheRows) {
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        auto pano = std::make_shared<Texture2D>(512, 256, format);
        const float turn = 2 * Mathf::PI;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 512; ++x)
                pano->SetPixel(
                    x, y,
                    Color(0.5f + 0.5f * std::sin(x * turn / 64), 0.5f + 0.5f * std::cos(y * turn / 32),
                          0.5f + 0.5f * std::sin((x + y) * turn / 48), 1));
        auto view = [](float yaw, float pitch, float roll) {
            const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
            PanoramaView v;
            v.right = q * Vector3::right();
            v.up = q * Vector3::up();
            v.forward = q * Vector3::forward();
            v.tanX = 0.9f;
            v.tanY = 0.5f;
            return v;
        };
        auto draw = [&](const PanoramaView& v, float rotation = 0) {
            PixelBuffer out(40, 24, PixelLayout::RGBA8);
            PanoramaSampler::Draw(*pano, v, out, {0, 0, 40, 24}, Color::white(), rotation);
            return std::vector<uint8_t>(out.Row8(0), out.Row8(0) + 40 * 24 * 4);
        };
        auto worstDifference = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
            int worst = 0;
            for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
            return worst;
        };
        const PanoramaView other = view(0, 60, 0);
        struct Turn {
            float pitch, roll, from, to;
        } turns[] = {{-20, 0, 35, 36.5f}, {-20, 0, 35, 200}, {10, 0, 170, 190},      {-85, 0, 10, -100},
                     {-90, 0, 10, 100},   {30, 15, 0, 120},  {0, 0, -179.5f, 179.5f}};
        for (const Turn& t : turns) {
            SCOPED_TRACE(testing::Message()
                         << "pitch " << t.pitch << " roll " << t.roll << " from " << t.from << " to " << t.to
                         << " channels " << (format == TextureFormat::RGB24 ? 3 : 4));
            draw(other);
            const std::vector<uint8_t> from = draw(view(t.from, t.pitch, t.roll));
            EXPECT_EQ(from, draw(view(t.from, t.pitch, t.roll)));  // kept
            const std::vector<uint8_t> turned = draw(view(t.to, t.pitch, t.roll));
            EXPECT_NE(from, turned);
            draw(other);
            EXPECT_LE(worstDifference(turned, draw(view(t.to, t.pitch, t.roll))), 1);
        }
    }
}

// A level view keeps the positions of its left half (and the middle column of an odd width)
// only, the right half being their mirror image: its kept, read and copied frames are the bytes
// of the one computed afresh, at any width, and a rolled view (not mirrored) keeps them all.
TEST(PanoramaRenderTest, AMirroredViewsKeptHalfDrawsTheWholeRow) {
    auto pano = std::make_shared<Texture2D>(512, 256, TextureFormat::RGB24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            pano->SetPixel(x, y,
                           Color((x * 5 % 256) / 255.0f, (y * 3 % 256) / 255.0f, ((x ^ y) & 31) / 31.0f, 1));
    pano->Apply();
    for (float roll : {0.0f, 10.0f})
        for (int width : {1, 2, 41, 64}) {
            SCOPED_TRACE(testing::Message() << "roll " << roll << " width " << width);
            const Quaternion q = Quaternion::Euler(-20, 37, roll);
            PanoramaView view;
            view.right = q * Vector3::right();
            view.up = q * Vector3::up();
            view.forward = q * Vector3::forward();
            view.tanX = 1.1f;
            view.tanY = 0.6f;
            PanoramaView other = view;
            other.tanX = 2;
            auto draw = [&](const PanoramaView& v) {
                PixelBuffer out(width, 9, PixelLayout::RGBA8);
                PanoramaSampler::Draw(*pano, v, out, {0, 0, width, 9});
                return out.bytes();
            };
            draw(other);
            const std::vector<uint8_t> fresh = draw(view);
            for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(fresh, draw(view)) << "frame " << frame;
        }
}

// Sample positions are fixed-point: a picture too wide for them (a malformed file, say) leaves
// the view as it was rather than reading outside the image.
TEST(PanoramaRenderTest, APictureTooWideForTheSamplerIsNotDrawn) {
    Texture2D wide(1 << 19, 1, TextureFormat::RGB24);
    PixelBuffer out(8, 8, PixelLayout::RGBA8);
    out.Set(3, 3, Color::blue());
    PanoramaSampler::Draw(wide, PanoramaView{}, out, {0, 0, 8, 8});
    EXPECT_EQ(Color::blue(), out.Get(3, 3));
}

// From its third frame a still view copies the picture kept of it: a new tint, heading, picture
// or target layout is drawn as a frame computed without anything kept, and is kept in its turn.
TEST(PanoramaRenderTest, AStillViewsCopiedPictureFollowsTintHeadingPictureAndTarget) {
    auto pano = std::make_shared<Texture2D>(512, 256, TextureFormat::RGB24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            pano->SetPixel(x, y, Color((x % 7) / 7.0f, (y % 5) / 5.0f, (x ^ y) % 3 / 3.0f, 1));
    pano->Apply();
    PanoramaView still;
    still.forward = Vector3(0.6f, 0.1f, 0.79f).normalized();
    still.right = Vector3::Cross(Vector3::up(), still.forward).normalized();
    still.up = Vector3::Cross(still.forward, still.right);
    PanoramaView other = still;
    other.tanX = 2;
    struct Look {
        Color tint = Color::white();
        float rotation = 0;
        PixelLayout layout = PixelLayout::RGBA8;
    };
    auto draw = [&](const PanoramaView& view, const Look& look) {
        PixelBuffer out(40, 24, look.layout);
        PanoramaSampler::Draw(*pano, view, out, {0, 0, 40, 24}, look.tint, look.rotation);
        return out.bytes();
    };
    struct Case {
        const char* name;
        Look look;
        bool repaint;  // the picture changes (and says so) before the look is drawn
    } cases[] = {
        {"tint", {Color(0.5f, 0.8f, 1, 1), 0, PixelLayout::RGBA8}, false},
        {"heading", {Color::white(), 0.5f, PixelLayout::RGBA8}, false},
        {"target layout", {Color::white(), 0, PixelLayout::RGB8}, false},
        {"picture", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw(other, {});
        const std::vector<uint8_t> base = draw(still, {});
        for (int i = 0; i < 3; ++i) EXPECT_EQ(base, draw(still, {}));  // kept, then copied
        if (c.repaint) {
            for (int y = 100; y < 170; ++y)
                for (int x = 0; x < 512; ++x) pano->SetPixel(x, y, Color(1, 0, 0, 1));
            pano->Apply();
        }
        std::vector<std::vector<uint8_t>> frames;
        for (int i = 0; i < 3; ++i) frames.push_back(draw(still, c.look));
        draw(other, {});
        const std::vector<uint8_t> fresh = draw(still, c.look);
        EXPECT_NE(base, fresh);
        for (const auto& f : frames) EXPECT_EQ(fresh, f);
    }
}

// Eight pixels at a time and four give the same bytes: both layouts of picture and target, views
// across the seam, near a pole and turned, rows of a width that leaves pixels over.
TEST(PanoramaRenderTest, WideAndNarrowSamplingDrawTheSameBytes) {
    struct Look {
        float yaw, pitch;
    } looks[] = {{178, 0}, {30, 80}, {-95, -30}};
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        auto pano = std::make_shared<Texture2D>(256, 128, format);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x)
                pano->SetPixel(
                    x, y, Color((x * 7 % 256) / 255.0f, (y * 3 % 128) / 127.0f, ((x ^ y) & 15) / 15.0f, 1));
        pano->Apply();
        for (PixelLayout layout : {PixelLayout::RGBA8, PixelLayout::RGB8})
            for (const Look& l : looks) {
                const Quaternion q = Quaternion::Euler(l.pitch, l.yaw, 0);
                PanoramaView view;
                view.right = q * Vector3::right();
                view.up = q * Vector3::up();
                view.forward = q * Vector3::forward();
                view.tanX = 1.2f;
                view.tanY = 0.7f;
                std::vector<uint8_t> drawn[2];
                for (int wide = 0; wide < 2; ++wide) {
                    WidePaths::SetEnabled(wide == 1);
                    PixelBuffer out(93, 40, layout);
                    PanoramaSampler::Draw(*pano, view, out, {0, 0, 93, 40});
                    drawn[wide] = out.bytes();
                }
                WidePaths::SetEnabled(true);
                EXPECT_EQ(drawn[0], drawn[1]) << "yaw " << l.yaw << " pitch " << l.pitch << " texel channels "
                                              << (format == TextureFormat::RGB24 ? 3 : 4);
            }
    }
}
