// Reference frames of the UI drawn into the screen: a few pixels checked exactly, the rest
// within 1/255.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowBands.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WidePaths.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

constexpr float kTolerance = 1.0f / 255.0f + 1e-4f;

class UIRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(40, 30);
        Font::SetDefaultPath(BundledFontPath());
    }
    // Draws the frame and reads it.
    PixelBuffer& Frame() {
        RenderPipeline::RenderFrame();
        return RenderPipeline::screenBuffer()->pixelBuffer();
    }
    void ExpectPixel(int x, int y, Color want) {
        Color got = RenderPipeline::screenBuffer()->pixelBuffer().Get(x, y);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(want[k], got[k], kTolerance) << "pixel " << x << "," << y << " channel " << k;
    }
};

// A texture of the given colours (rows bottom-up), read by point sampling.
std::shared_ptr<Texture2D> MakeTexture(int w, int h, std::initializer_list<Color> colours) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->filterMode = FilterMode::Point;
    t->wrapMode = TextureWrapMode::Clamp;
    int i = 0;
    for (Color c : colours) {
        t->SetPixel(i % w, i / w, c);
        ++i;
    }
    t->Apply();
    return t;
}

// The box of pixels brighter than `threshold` in the red channel; empty when none.
PixelRect LitBox(const PixelBuffer& p, float threshold = 0.2f) {
    int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.Get(x, y).r > threshold) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TEST_F(UIRendererTest, LaterSiblingsDrawOverEarlierOnesWithStraightAlphaAndGroupAlpha) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("red", canvas->transform(), {2, 2, 10, 10}, Color::red());
    MakeImage("green", canvas->transform(), {6, 6, 10, 10}, Color(0, 1, 0, 0.5f));
    Image* faded = MakeImage("blue", canvas->transform(), {20, 2, 4, 4}, Color::blue());
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.25f);
    Frame();
    ExpectPixel(2, 2, Color::red());        // first covered pixel: its centre is inside
    ExpectPixel(1, 1, Color::black());      // outside everything
    ExpectPixel(12, 3, Color::black());     // a rectangle's far edge is exclusive
    ExpectPixel(8, 8, {0.5f, 0.5f, 0, 1});  // half green over red
    ExpectPixel(14, 14, {0, 0.5f, 0, 1});   // half green over the black screen
    ExpectPixel(21, 3, {0, 0, 0.25f, 1});   // the group's alpha scales the image's
}

TEST_F(UIRendererTest, RootCanvasesDrawBySortingOrderThenHierarchy) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* under = MakeCanvas("Under", 0);
    Canvas* later = MakeCanvas("Later", 0);
    MakeImage("a", top->transform(), {0, 0, 10, 10}, Color::red());
    MakeImage("b", under->transform(), {0, 0, 10, 10}, Color::green());
    MakeImage("c", later->transform(), {5, 0, 10, 10}, Color::blue());
    Frame();
    ExpectPixel(2, 2, Color::red());    // order 5 over both order-0 canvases
    ExpectPixel(12, 2, Color::blue());  // the later order-0 canvas over the earlier one
    // A nested canvas draws in its parent's hierarchy order.
    Canvas* nested = MakeRect("Nested", under->transform(), {0, 0, 40, 30})->AddComponent<Canvas>();
    MakeImage("d", nested->transform(), {20, 20, 5, 5}, Color::white());
    Frame();
    ExpectPixel(22, 22, Color::white());
}

TEST_F(UIRendererTest, RectMasksClipTheGraphicsUnderThem) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* outer = MakeRect("outer", canvas->transform(), {4, 4, 20, 20});
    outer->AddComponent<RectMask2D>();
    GameObject* inner = MakeRect("inner", outer->transform(), {4, 0, 10, 30});
    inner->AddComponent<RectMask2D>();
    MakeImage("wide", inner->transform(), {-8, -8, 40, 40}, Color::red());
    Frame();
    ExpectPixel(8, 4, Color::red());  // inside both masks (corner of their overlap)
    ExpectPixel(17, 23, Color::red());
    ExpectPixel(7, 10, Color::black());   // left of the inner mask
    ExpectPixel(18, 10, Color::black());  // right of the inner mask
    ExpectPixel(10, 3, Color::black());   // below the outer mask
    ExpectPixel(10, 24, Color::black());  // above the outer mask
    // A disabled mask clips nothing.
    outer->GetComponent<RectMask2D>()->SetEnabled(false);
    Frame();
    ExpectPixel(10, 26, Color::red());
    ExpectPixel(7, 26, Color::black());
}

TEST_F(UIRendererTest, ImageTypesMapTheSpriteOntoTheRectangle) {
    const Color a = Color::red(), b = Color::green(), c = Color::blue(), d = Color::white();
    // Simple: a 2x2 sprite stretched over 8x8 gives four 4x4 quadrants, tinted.
    {
        Canvas* canvas = MakeCanvas("Simple");
        Image* img = MakeImage("img", canvas->transform(), {0, 0, 8, 8}, Color(1, 1, 1, 1));
        img->SetSprite(Sprite::Create(MakeTexture(2, 2, {a, b, c, d}), {0, 0, 2, 2}, {0.5f, 0.5f}));
        img->SetColor({0.5f, 1, 1, 1});
        Frame();
        ExpectPixel(0, 0, {0.5f, 0, 0, 1});
        ExpectPixel(3, 3, {0.5f, 0, 0, 1});
        ExpectPixel(4, 0, b);
        ExpectPixel(7, 7, {0.5f, 1, 1, 1});
        canvas->gameObject()->SetActive(false);
    }
    // Sliced: a 3x3 sprite with one-texel borders keeps its corners one unit wide.
    {
        Canvas* canvas = MakeCanvas("Sliced");
        Image* img = MakeImage("img", canvas->transform(), {0, 0, 10, 6});
        img->SetSprite(Sprite::Create(MakeTexture(3, 3, {a, b, a, b, c, b, a, b, d}), {0, 0, 3, 3},
                                      {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect, Vector4(1, 1, 1, 1)));
        img->SetType(Image::Type::Sliced);
        Frame();
        ExpectPixel(0, 0, a);
        ExpectPixel(9, 5, d);
        ExpectPixel(5, 0, b);  // the bottom edge stretched
        ExpectPixel(0, 3, b);  // the left edge stretched
        ExpectPixel(1, 1, c);
        ExpectPixel(8, 4, c);  // the centre fills the rest
        canvas->gameObject()->SetActive(false);
    }
    // Filled: bars from their origin and a sweep.
    struct FillCase {
        Image::FillMethod method;
        int origin;
        float amount;
        int litX, litY, darkX, darkY;
    };
    const FillCase fills[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, 4, 5, 5, 5},
        {Image::FillMethod::Horizontal, 1, 0.25f, 8, 5, 6, 5},
        {Image::FillMethod::Vertical, 1, 0.5f, 1, 5, 1, 4},
        // A quarter clockwise from the bottom: the lower-left quarter.
        {Image::FillMethod::Radial360, 0, 0.25f, 2, 2, 7, 2},
        {Image::FillMethod::Radial360, 0, 0.75f, 7, 7, 7, 2},
    };
    for (const FillCase& f : fills) {
        Canvas* canvas = MakeCanvas("Filled");
        Image* img = MakeImage("img", canvas->transform(), {0, 0, 10, 10}, Color::red());
        img->SetSprite(Sprite::Create(MakeTexture(1, 1, {Color::white()}), {0, 0, 1, 1}, {0.5f, 0.5f}));
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(f.method);
        img->SetFillOrigin(f.origin);
        img->SetFillAmount(f.amount);
        Frame();
        SCOPED_TRACE(static_cast<int>(f.method) * 10 + f.origin);
        ExpectPixel(f.litX, f.litY, Color::red());
        ExpectPixel(f.darkX, f.darkY, Color::black());
        canvas->gameObject()->SetActive(false);
    }
}

TEST_F(UIRendererTest, RawImagesReadTheirTextureThroughTheUvRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* raw = MakeRect("raw", canvas->transform(), {0, 0, 6, 6})->AddComponent<RawImage>();
    raw->SetTexture(MakeTexture(2, 1, {Color::red(), Color::blue()}));
    raw->SetUVRect({0.5f, 0, 0.5f, 1});
    Frame();
    ExpectPixel(0, 0, Color::blue());
    ExpectPixel(5, 5, Color::blue());
    // Without a texture it is its colour.
    raw->SetTexture(nullptr);
    raw->SetColor(Color::green());
    Frame();
    ExpectPixel(3, 3, Color::green());
}

TEST_F(UIRendererTest, ARawImageWithoutATextureShowsItsMaterialsMainTexture) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* raw = MakeRect("raw", canvas->transform(), {0, 0, 6, 6})->AddComponent<RawImage>();
    auto material = std::make_shared<Material>();
    raw->SetMaterial(material);
    material->SetMainTexture(MakeTexture(2, 1, {Color::red(), Color::blue()}));
    raw->SetUVRect({0, 0, 0.5f, 1});
    Frame();
    ExpectPixel(3, 3, Color::red());
    // Pointed elsewhere, the same material changes what every image over it shows.
    material->SetMainTexture(MakeTexture(1, 1, {Color::green()}));
    Frame();
    ExpectPixel(3, 3, Color::green());
    // Its own texture comes first.
    raw->SetTexture(MakeTexture(1, 1, {Color::blue()}));
    Frame();
    ExpectPixel(3, 3, Color::blue());
}

TEST_F(UIRendererTest, TextGlyphsAreFreeTypesCoverageAtThePen) {
    Screen::SetResolution(60, 40);
    Canvas* canvas = MakeCanvas("Canvas");
    Text* text = MakeRect("label", canvas->transform(), {10, 5, 40, 30})->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("I");
    PixelBuffer& frame = Frame();
    // Upper-left: the pen at the rectangle's left edge, the baseline an ascent below its top.
    auto font = Font::Default();
    const GlyphBitmap* glyph = font->GetGlyphBitmap(U'I', 20);
    ASSERT_NE(nullptr, glyph);
    const int penY = static_cast<int>(std::lround(35 - font->Ascent(20)));
    for (int gy = 0; gy < glyph->rows; ++gy)
        for (int gx = 0; gx < glyph->width; ++gx) {
            float cov = glyph->coverage[gy * glyph->width + gx] / 255.0f;
            ExpectPixel(10 + glyph->left + gx, penY + glyph->top - 1 - gy, {cov, cov, cov, 1});
        }
    EXPECT_EQ(glyph->width * glyph->rows > 0, LitBox(frame).width > 0);
}

// A text scaled far past the screen asked for glyphs of thousands of pixels, each kept for the
// run: a few such labels held gigabytes. Past any screen nothing is drawn; large glyphs are kept
// a few at a time, small ones for good.
TEST_F(UIRendererTest, GiantGlyphsAreRefusedAndLargeOnesAreNotKeptForever) {
    auto font = Font::Default();
    EXPECT_EQ(nullptr, font->GetGlyphBitmap(U'A', 12000));
    const GlyphBitmap* small = font->GetGlyphBitmap(U'A', 20);
    ASSERT_NE(nullptr, small);
    const GlyphBitmap* large = font->GetGlyphBitmap(U'A', 1500);
    ASSERT_NE(nullptr, large);
    EXPECT_GT(large->rows, 1000);
    for (int size = 1501; size < 1600; ++size) ASSERT_NE(nullptr, font->GetGlyphBitmap(U'B', size));
    EXPECT_EQ(small, font->GetGlyphBitmap(U'A', 20));  // the small glyph is still the one kept
}

// A large glyph wholly outside the clip is passed over undrawn, so its bounds must hold every
// pixel FreeType covers, for every style and size, thin and empty glyphs included.
TEST_F(UIRendererTest, GlyphBoundsHoldEveryPixelOfTheGlyph) {
    auto font = Font::Default();
    const FontStyle styles[] = {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic,
                                FontStyle::BoldAndItalic};
    for (char32_t c : {U'A', U'g', U'i', U'.', U'W', U'j', U'|', U' '})
        for (int size : {1, 3, 12, 40, 257, 900})
            for (FontStyle style : styles) {
                Font::GlyphBounds b;
                ASSERT_TRUE(font->GetGlyphBounds(c, size, style, b));
                const GlyphBitmap* g = font->GetGlyphBitmap(c, size, style);
                ASSERT_NE(nullptr, g);
                if (g->width == 0 || g->rows == 0) continue;
                const std::string what = "glyph " + std::to_string(c) + " size " + std::to_string(size) +
                                         " style " + std::to_string(static_cast<int>(style));
                EXPECT_LE(b.xMin, g->left) << what;
                EXPECT_GE(b.xMax, g->left + g->width) << what;
                EXPECT_LE(b.yMin, g->top - g->rows) << what;
                EXPECT_GE(b.yMax, g->top) << what;
                // Near enough to pass over what lies just outside.
                EXPECT_GE(b.xMin, g->left - 3) << what;
                EXPECT_LE(b.yMax, g->top + 3) << what;
            }
    Font::GlyphBounds b;
    EXPECT_FALSE(font->GetGlyphBounds(U'A', 12000, FontStyle::Normal, b));     // refused, as its bitmap is
    EXPECT_FALSE(font->GetGlyphBounds(U'\u6F22', 300, FontStyle::Normal, b));  // not in the font
}

// A large text cut by the screen's edges: the glyph partly inside shows its coverage where it
// lies, the one wholly outside nothing.
TEST_F(UIRendererTest, ALargeTextCutByTheScreenShowsThePartsInside) {
    Screen::SetResolution(80, 60);
    Canvas* canvas = MakeCanvas("Canvas");
    Text* text = MakeRect("label", canvas->transform(), {-30, -200, 600, 500})->AddComponent<Text>();
    text->SetFontSize(400);
    text->SetText("IW");
    Frame();
    auto font = Font::Default();
    const GlyphBitmap* glyph = font->GetGlyphBitmap(U'I', 400);
    ASSERT_NE(nullptr, glyph);
    const int penX = -30, penY = static_cast<int>(std::lround(300 - font->Ascent(400)));
    std::vector<float> want(80 * 60, 0.0f);
    int inside = 0;
    for (int gy = 0; gy < glyph->rows; ++gy)
        for (int gx = 0; gx < glyph->width; ++gx) {
            const int x = penX + glyph->left + gx, y = penY + glyph->top - 1 - gy;
            if (x < 0 || x >= 80 || y < 0 || y >= 60) continue;
            want[y * 80 + x] = glyph->coverage[gy * glyph->width + gx] / 255.0f;
            inside += want[y * 80 + x] > 0;
        }
    ASSERT_GT(inside, 100);  // the I is cut by the bottom edge and shows
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const float c = want[y * 80 + x];
            ExpectPixel(x, y, {c, c, c, 1});
        }
}

TEST_F(UIRendererTest, TextFollowsAlignmentWrappingAndColourTags) {
    Screen::SetResolution(120, 60);
    Canvas* canvas = MakeCanvas("Canvas");
    Text* text = MakeRect("label", canvas->transform(), {10, 10, 100, 40})->AddComponent<Text>();
    text->SetFontSize(14);
    text->SetText("Tarn");
    struct AlignCase {
        TextAnchor anchor;
        int left, right, bottom, top;  // bounds the lit box must lie within
    };
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 10, 50, 30, 50},
        {TextAnchor::MiddleCenter, 40, 80, 20, 40},
        {TextAnchor::LowerRight, 70, 110, 10, 30},
    };
    for (const AlignCase& c : cases) {
        text->SetAlignment(c.anchor);
        PixelRect lit = LitBox(Frame());
        SCOPED_TRACE(static_cast<int>(c.anchor));
        ASSERT_FALSE(lit.empty());
        EXPECT_GE(lit.x, c.left);
        EXPECT_LE(lit.xMax(), c.right);
        EXPECT_GE(lit.y, c.bottom);
        EXPECT_LE(lit.yMax(), c.top);
    }
    // Wrapped at the rectangle's width: two lines, one line height apart.
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetText("Tarn Tarn");
    text->rectTransform()->SetSizeDelta({45, 40});
    PixelRect wrapped = LitBox(Frame());
    EXPECT_LE(wrapped.xMax(), 55);
    EXPECT_GT(wrapped.height, static_cast<int>(Font::Default()->LineHeight(14)));

    // A colour tag colours its characters only; the label's colour the rest.
    text->rectTransform()->SetSizeDelta({100, 40});
    text->SetColor(Color::white());
    text->SetText("<color=#00ff00>II</color>II");
    PixelBuffer& frame = Frame();
    bool green = false, white = false, other = false;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            Color p = frame.Get(x, y);
            if (p.g < 0.5f) continue;
            if (p.r < kTolerance && p.b < kTolerance)
                green = true;
            else if (std::fabs(p.r - p.g) < kTolerance && std::fabs(p.b - p.g) < kTolerance)
                white = true;
            else
                other = true;
        }
    EXPECT_TRUE(green);
    EXPECT_TRUE(white);
    EXPECT_FALSE(other);

    // Bold glyphs are drawn thicker, and take the room they are drawn in.
    text->SetText("Tarn");
    const float plain = text->preferredWidth();
    text->SetText("<b>Tarn</b>");
    EXPECT_GT(text->preferredWidth(), plain);
}

TEST_F(UIRendererTest, CameraCanvasesDrawInTheirCamerasPassAndWorldCanvasesByLayer) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    MakeImage("img", canvas->transform(), {4, 4, 8, 8}, Color::red());
    Frame();
    // Placed where an overlay canvas would put it, within a pixel's rounding at the edges.
    ExpectPixel(5, 5, Color::red());
    ExpectPixel(10, 10, Color::red());
    ExpectPixel(2, 2, Color::black());
    ExpectPixel(14, 14, Color::black());

    // A world canvas on a layer the camera does not see is not drawn.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->gameObject()->SetLayer(5);
    cam->SetCullingMask(~(1 << 5));
    Frame();
    ExpectPixel(8, 8, Color::black());
}

// Content gives a canvas its render mode and camera, and a camera its projection, clearing and
// depth: an orthographic camera drawing a world canvas into a texture, as the Study's sketchbook does.
TEST_F(UIRendererTest, ContentPlacesAWorldCanvasBeforeItsOwnCamera) {
    auto tree = std::make_shared<Json>(Json::parse(R"({"name": "Book",
        "children": [
          {"name": "Pages", "layer": 8, "transform": {"$type": "RectTransform", "sizeDelta": [100, 50], "scale": [0.01, 0.01, 0.01]},
           "components": [{"$type": "Canvas", "renderMode": "WorldSpace", "worldCamera": {"$object": "Eye", "$component": "Camera"}}],
           "children": [{"name": "Ink", "layer": 8, "transform": {"$type": "RectTransform", "sizeDelta": [50, 50], "position": [-25, 0, 0]},
                         "components": [{"$type": "Image", "plainColor": true, "color": {"r": 0, "g": 0, "b": 1, "a": 1}}]}]},
          {"name": "Eye", "transform": {"position": [0, 0, -2]},
           "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 0.25, "cullingMask": 256,
                           "clearFlags": "SolidColor", "backgroundColor": {"r": 1, "g": 1, "b": 1, "a": 1}, "depth": -10,
                           "nearClipPlane": 0.1, "farClipPlane": 10}]}]})"));
    GameObject* book = Instantiate(Prefab(tree, "Book"));
    auto* canvas = book->transform()->Find("Pages")->gameObject()->GetComponent<Canvas>();
    auto* eye = book->transform()->Find("Eye")->gameObject()->GetComponent<Camera>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(canvas->renderMode(), RenderMode::WorldSpace);
    EXPECT_EQ(canvas->worldCamera(), static_cast<IEventCamera*>(eye));
    EXPECT_TRUE(eye->orthographic());
    EXPECT_EQ(eye->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(eye->depth(), -10);
    EXPECT_EQ(eye->cullingMask(), 256);

    auto target = std::make_shared<RenderTexture>(20, 10);
    target->Create();
    eye->SetTargetTexture(target);
    eye->Render();
    EXPECT_EQ(target->pixelBuffer().Get(5, 5), Color(0, 0, 1, 1)) << "the ink on the left half";
    EXPECT_EQ(target->pixelBuffer().Get(15, 5), Color(1, 1, 1, 1)) << "the page's colour on the right";
}

// While a recording runs, each drawn graphic lands in the draw list in drawing order, with its
// screen rectangle, its clip, its picture or text and glyph box, its alpha, and the button it
// belongs to; a mask's clip and a plain colour on purpose are kept. Outside a recording nothing is.
TEST_F(UIRendererTest, ARecordedFrameListsWhatItDrew) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* clip = MakeRect("Clip", canvas->transform(), {0, 0, 30, 30});
    clip->AddComponent<RectMask2D>();
    Button* button = MakeButton("Button", clip->transform(), {20, 5, 15, 10}, nullptr);
    auto* label = MakeRect("Label", button->transform(), {0, 0, 15, 10})->AddComponent<Text>();
    label->SetText("Go");
    label->SetFontSize(8);
    Image* fade = MakeImage("Fade", canvas->transform(), {0, 0, 40, 30}, Color(0, 0, 0, 0.5f));
    fade->SetPlainColor(true);

    Frame();
    DrawList::Begin();
    EXPECT_TRUE(DrawList::End().empty());  // the frame was drawn before the recording

    DrawList::Begin();
    Frame();
    const std::vector<DrawnElement> list = DrawList::End();
    EXPECT_FALSE(DrawList::recording());
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(DrawnElement::Kind::Image, list[0].kind);
    EXPECT_EQ("Canvas/Clip/Button", list[0].path);
    EXPECT_TRUE(list[0].button);
    EXPECT_EQ("Canvas/Clip/Button", list[0].owner);
    EXPECT_EQ(Rect(20, 5, 15, 10), list[0].rect);
    EXPECT_EQ(Rect(20, 5, 10, 10), list[0].clip);  // cut by the mask at x = 30
    EXPECT_TRUE(list[0].sprite.empty());
    EXPECT_FALSE(list[0].plainColor);
    EXPECT_EQ(DrawnElement::Kind::Text, list[1].kind);
    EXPECT_EQ("Go", list[1].text);
    EXPECT_EQ("Canvas/Clip/Button", list[1].owner);
    EXPECT_FALSE(list[1].button);
    EXPECT_GT(list[1].ink.width, 0);
    EXPECT_GE(list[1].ink.x, 20);
    EXPECT_LE(list[1].ink.x + list[1].ink.width, 30);
    EXPECT_EQ("Canvas/Fade", list[2].path);
    EXPECT_TRUE(list[2].plainColor);
    EXPECT_FLOAT_EQ(0.5f, list[2].alpha);

    // The game's tagger sees each element with its object.
    DrawList::SetTagger([](DrawnElement& e, const GameObject& go) {
        if (go.name() == "Fade") e.kind = DrawnElement::Kind::Mask;
    });
    DrawList::Begin();
    Frame();
    EXPECT_EQ(DrawnElement::Kind::Mask, DrawList::End().back().kind);
    DrawList::SetTagger(nullptr);
}

// Upright one-colour rectangles fill whole rows at once: every byte must be what blending each
// pixel on its own gives, for every value a destination channel can hold, halves included (a
// half rounds to even), and only pixels whose centres lie inside are touched.
TEST_F(UIRendererTest, OneColourRectanglesBlendEveryDestinationByteAsPixelByPixel) {
    Screen::SetResolution(256, 4);
    Canvas* canvas = MakeCanvas("Canvas");
    auto ramp = std::make_shared<Texture2D>(256, 1);
    ramp->filterMode = FilterMode::Point;
    for (int x = 0; x < 256; ++x)
        ramp->SetPixel(x, 0,
                       Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x),
                               static_cast<uint8_t>(x * 7), static_cast<uint8_t>(x)});
    ramp->Apply();
    auto* back = MakeRect("ramp", canvas->transform(), {0, 0, 256, 4})->AddComponent<RawImage>();
    back->SetTexture(ramp);
    Image* top = MakeImage("fill", canvas->transform(), {3.4f, 0.7f, 247.2f, 2.5f});
    const Color colours[] = {{0, 0, 0, 0.5f},
                             {1, 1, 1, 0.7f},
                             {0.1f, 0.1f, 0.15f, 0.8f},
                             {0, 0, 0, 0.2f},
                             {0.33f, 0.66f, 0.99f, 0.41f},
                             {0.2f, 0.4f, 0.6f, 1},
                             {1, 0, 0, 0},
                             {0.5f, 0.25f, 0.75f, 0.5f}};
    for (size_t n = 0; n < std::size(colours); ++n) {
        const Color c = colours[n];
        top->SetColor(c);
        top->gameObject()->SetActive(false);
        const std::vector<uint8_t> before = Frame().bytes();
        top->gameObject()->SetActive(true);
        const std::vector<uint8_t> after = Frame().bytes();
        const float add[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        const float k = (1.0f - c.a) * (1.0f / 255.0f);
        int wrong = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 256; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    const size_t i = (static_cast<size_t>(y) * 256 + x) * 4 + ch;
                    const bool inside = x >= 3 && x <= 250 && y >= 1 && y <= 2 && c.a > 0;
                    uint8_t want = before[i];
                    if (inside && c.a >= 1) {
                        want = ch == 3
                                   ? 255
                                   : static_cast<uint8_t>(std::lrint(std::clamp(c[ch], 0.0f, 1.0f) * 255.0f));
                    } else if (inside) {
                        const float v = std::clamp(add[ch] + static_cast<float>(before[i]) * k, 0.0f, 1.0f);
                        want = static_cast<uint8_t>(std::lrint(v * 255.0f));
                    }
                    if (after[i] != want && ++wrong <= 3)
                        ADD_FAILURE() << "colour " << n << " pixel " << x << "," << y << " channel " << ch
                                      << ": " << int(after[i]) << " for " << int(want);
                }
        EXPECT_EQ(wrong, 0) << "colour " << n;
    }
}

// Big patches fill in row bands on the workers: a frame of sampled, sliced, rotated (plain and
// sampled), swept and one-colour images comes out byte for byte as in one band.
TEST_F(UIRendererTest, AFrameOfBigPatchesIsTheSameInOneBandAndInFour) {
    Screen::SetResolution(480, 320);
    Canvas* canvas = MakeCanvas("Canvas");
    auto picture = std::make_shared<Texture2D>(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(x, y,
                              Color(x / 63.0f, y / 47.0f, ((x ^ y) & 7) / 7.0f, 0.4f + (x % 5) * 0.15f));
    picture->Apply();
    auto sprite = Sprite::Create(picture, {0, 0, 64, 48}, {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect,
                                 Vector4(6, 6, 6, 6));
    MakeImage("plain", canvas->transform(), {0, 0, 480, 320}, Color(0.2f, 0.3f, 0.4f, 1));
    MakeImage("picture", canvas->transform(), {10.3f, 5.6f, 300, 250})->SetSprite(sprite);
    Image* sliced =
        MakeImage("sliced", canvas->transform(), {150, 40, 320.5f, 270}, Color(1, 0.9f, 0.8f, 0.6f));
    sliced->SetSprite(sprite);
    sliced->SetType(Image::Type::Sliced);
    Image* turned =
        MakeImage("turned", canvas->transform(), {60, 30, 300, 260}, Color(0.9f, 0.2f, 0.1f, 0.5f));
    turned->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 17));
    Image* turnedPicture =
        MakeImage("turned picture", canvas->transform(), {80, 10, 330, 240}, Color(1, 1, 1, 0.7f));
    turnedPicture->SetSprite(sprite);
    turnedPicture->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -24));
    Image* swept =
        MakeImage("swept", canvas->transform(), {100, 20, 300, 280}, Color(0.1f, 0.8f, 0.3f, 0.45f));
    swept->SetSprite(sprite);
    swept->SetType(Image::Type::Filled);
    swept->SetFillMethod(Image::FillMethod::Radial360);
    swept->SetFillAmount(0.6f);
    MakeImage("veil", canvas->transform(), {0, 0, 480, 320}, Color(0, 0, 0, 0.3f));
    const int bands = RowBands::count();
    RowBands::SetCount(1);
    const std::vector<uint8_t> one = Frame().bytes();
    RowBands::SetCount(4);
    const std::vector<uint8_t> four = Frame().bytes();
    RowBands::SetCount(bands);
    EXPECT_TRUE(one == four);
    EXPECT_NE(std::count(one.begin(), one.end(), one[0]), static_cast<long>(one.size()));
}

// An upright picture stretched over the screen reads each pixel as the texture's own Sample at
// the pixel's centre, blended as one-colour fills are: 8-bit and float textures, bilinear and
// point reads, clamped and repeated edges, opaque and translucent pictures and tints, and rows
// whose pixels are by turns untouched, blended and stored; with and without the wide blend.
TEST_F(UIRendererTest, UprightPicturesAreTheTexturesSampleAtEachPixelCentre) {
    constexpr int kW = 35, kH = 16;  // rows of whole fours and a few pixels more
    Screen::SetResolution(kW, kH);
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("under", canvas->transform(), {0, 0, kW, kH}, Color(0.2f, 0.5f, 0.7f, 1));
    auto* raw = MakeRect("picture", canvas->transform(), {0, 0, kW, kH})->AddComponent<RawImage>();
    const Rect uv{-0.25f, 0.125f, 1.5f, 1};  // reads past both side edges
    raw->SetUVRect(uv);
    enum class Alpha { Opaque, Translucent, Mixed };  // Mixed: 0, 0.5, 1, 1 along a texel row
    struct Case {
        bool floats;
        Alpha alpha;
        FilterMode filter;
        TextureWrapMode wrap;
        Color tint;
    };
    const Case cases[] = {
        {true, Alpha::Opaque, FilterMode::Bilinear, TextureWrapMode::Clamp, Color::white()},
        {true, Alpha::Translucent, FilterMode::Bilinear, TextureWrapMode::Repeat, Color(1, 0.8f, 0.6f, 0.7f)},
        {true, Alpha::Opaque, FilterMode::Point, TextureWrapMode::Repeat, Color::white()},
        {false, Alpha::Opaque, FilterMode::Bilinear, TextureWrapMode::Repeat, Color::white()},
        {false, Alpha::Translucent, FilterMode::Bilinear, TextureWrapMode::Clamp, Color(0.9f, 1, 0.5f, 0.6f)},
        {false, Alpha::Translucent, FilterMode::Point, TextureWrapMode::Mirror, Color::white()},
        {false, Alpha::Mixed, FilterMode::Bilinear, TextureWrapMode::Clamp, Color(0.7f, 0.9f, 1, 1)},
        {true, Alpha::Mixed, FilterMode::Bilinear, TextureWrapMode::Repeat, Color::white()},
    };
    for (size_t n = 0; n < 2 * std::size(cases); ++n) {
        const Case& c = cases[n % std::size(cases)];
        WidePaths::SetEnabled(n < std::size(cases));
        std::shared_ptr<Texture> picture;
        if (c.floats)
            picture = std::make_shared<RenderTexture>(4, 2, 0, RenderTextureFormat::ARGBHalf);
        else
            picture = std::make_shared<Texture2D>(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                picture->pixelBuffer().Set(x, y,
                                           Color(x / 3.0f, 0.3f + 0.6f * y, ((x + y) % 3) / 2.0f,
                                                 c.alpha == Alpha::Opaque        ? 1.0f
                                                 : c.alpha == Alpha::Translucent ? 0.4f + 0.15f * x
                                                                                 : std::min(1.0f, x * 0.5f)));
        picture->filterMode = c.filter;
        picture->wrapMode = c.wrap;
        raw->SetTexture(picture);
        raw->SetColor(c.tint);
        raw->gameObject()->SetActive(false);
        const std::vector<uint8_t> before = Frame().bytes();
        raw->gameObject()->SetActive(true);
        const std::vector<uint8_t> after = Frame().bytes();
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float u = uv.x + (static_cast<float>(x) + 0.5f) / kW * uv.width;
                const float v = uv.y + (static_cast<float>(y) + 0.5f) / kH * uv.height;
                const Color s = picture->Sample(u, v) * c.tint;
                const float k = (1.0f - s.a) * (1.0f / 255.0f);
                const float add[4] = {s.r * s.a, s.g * s.a, s.b * s.a, s.a};
                for (int ch = 0; ch < 4; ++ch) {
                    const size_t i = (static_cast<size_t>(y) * kW + x) * 4 + ch;
                    const uint8_t want = s.a <= 0.0f   ? before[i]
                                         : s.a >= 1.0f ? (ch == 3 ? 255 : byte(s[ch]))
                                                       : byte(add[ch] + static_cast<float>(before[i]) * k);
                    if (after[i] != want && ++wrong <= 3)
                        ADD_FAILURE() << "case " << n << " pixel " << x << "," << y << " channel " << ch
                                      << ": " << int(after[i]) << " for " << int(want);
                }
            }
        EXPECT_EQ(wrong, 0) << "case " << n;
    }
    WidePaths::SetEnabled(true);
}

namespace {

// What a turned or sheared picture on an overlay canvas must show: s and t stepped along each row
// from the first column of the picture's box, as every patch steps them, the texture's own Sample
// at (uv.x + s * uv.width, uv.y + t * uv.height) where both lie in [0, 1), tinted and blended over
// `before` as one-colour fills are. Without a texture, the tint alone.
std::vector<uint8_t> SteppedPicture(const RawImage& raw, const Texture* texture, Color tint,
                                    const std::vector<uint8_t>& before, int width, int height) {
    const Rect r = raw.rectTransform()->rect(), uv = raw.uvRect();
    const auto corners = raw.rectTransform()->GetWorldCorners();
    const Vector2 bl{corners[0].x, corners[0].y}, tl{corners[1].x, corners[1].y},
        br{corners[3].x, corners[3].y};
    const Vector2 ex = (br - bl) / r.width, ey = (tl - bl) / r.height;
    const Vector2 origin = bl - ex * r.x - ey * r.y;
    const Vector2 o = origin + ex * r.x + ey * r.y, ax = ex * r.width, ay = ey * r.height;
    const float inv = 1.0f / (ax.x * ay.y - ax.y * ay.x);
    float minX = o.x, maxX = o.x, minY = o.y, maxY = o.y;
    for (const Vector2& c : {o + ax, o + ay, o + ax + ay}) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              x1 = std::min(width, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(height, static_cast<int>(std::ceil(maxY)));
    auto byte = [](float v) { return static_cast<uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::vector<uint8_t> want = before;
    for (int y = y0; y < y1; ++y) {
        const float px = static_cast<float>(x0) + 0.5f - o.x, py = static_cast<float>(y) + 0.5f - o.y;
        float s = (px * ay.y - py * ay.x) * inv, t = (ax.x * py - ax.y * px) * inv;
        for (int x = x0; x < x1; ++x, s += ay.y * inv, t += -ax.y * inv) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            const Color c =
                texture ? texture->Sample(uv.x + s * uv.width, uv.y + t * uv.height) * tint : tint;
            if (c.a <= 0) continue;
            const float k = (1.0f - c.a) * (1.0f / 255.0f);
            const float add[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
            for (int ch = 0; ch < 4; ++ch) {
                uint8_t& d = want[(static_cast<size_t>(y) * width + x) * 4 + ch];
                d = c.a >= 1 ? (ch == 3 ? 255 : byte(c[ch])) : byte(add[ch] + static_cast<float>(d) * k);
            }
        }
    }
    return want;
}

}  // namespace

// A turned or sheared picture reads each pixel inside it as the texture's own Sample where the
// stepped s and t put it, blended as one-colour fills are: bilinear and point reads, clamped,
// repeated and mirrored edges, opaque, translucent and mixed texels and tints, parts off the
// screen, one-colour patches, and rows of whole eights and odd pixels; with and without the wide
// paths. A swept picture comes out the same on both paths.
TEST_F(UIRendererTest, TurnedPicturesAreTheTexturesSampleAtEachSteppedPixel) {
    constexpr int kW = 61, kH = 47;
    Screen::SetResolution(kW, kH);
    Canvas* canvas = MakeCanvas("Canvas");
    auto ramp = std::make_shared<Texture2D>(kW, kH);
    ramp->filterMode = FilterMode::Point;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ramp->SetPixel(
                x, y,
                Color32{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 5),
                        static_cast<uint8_t>((x * 7 + y * 13) & 255), static_cast<uint8_t>(128 + x)});
    ramp->Apply();
    MakeRect("under", canvas->transform(), {0, 0, kW, kH})->AddComponent<RawImage>()->SetTexture(ramp);
    GameObject* holder = MakeRect("holder", canvas->transform(), {0, 0, kW, kH});
    auto* raw = MakeRect("picture", holder->transform(), {0, 0, 1, 1})->AddComponent<RawImage>();
    enum class Alpha { Opaque, Translucent, Mixed };  // Mixed: 0, 0.5, 1 and more along a texel row
    struct Case {
        bool textured;
        FilterMode filter;
        TextureWrapMode wrap;
        Alpha alpha;
        Color tint;
        Rect rect, uv;
        float angle;
        Vector3 holderScale;  // non-uniform: the turned picture is sheared
    };
    const Case cases[] = {
        {true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         Alpha::Opaque,
         Color::white(),
         {14, 3, 40, 30},
         {0, 0, 1, 1},
         17,
         {1, 1, 1}},
        {true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         Alpha::Translucent,
         Color(1, 0.8f, 0.6f, 0.7f),
         {20, -6, 70, 36},
         {-0.2f, 0.1f, 1.4f, 0.9f},
         33,
         {1, 1, 1}},
        {true,
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         Alpha::Mixed,
         Color::white(),
         {50, 10, 45, 40},
         {-0.5f, -0.25f, 2, 1.5f},
         118,
         {1, 1, 1}},
        {true,
         FilterMode::Bilinear,
         TextureWrapMode::Mirror,
         Alpha::Translucent,
         Color(0.9f, 1, 0.5f, 0.6f),
         {8, 2, 40, 25},
         {0.3f, -0.4f, -1.7f, 1.8f},
         -21,
         {1.6f, 0.7f, 1}},
        {true,
         FilterMode::Point,
         TextureWrapMode::Clamp,
         Alpha::Mixed,
         Color(0.7f, 0.9f, 1, 1),
         {10, 4, 50, 30},
         {-0.1f, -0.1f, 1.2f, 1.2f},
         9,
         {1, 1, 1}},
        {true,
         FilterMode::Point,
         TextureWrapMode::Repeat,
         Alpha::Opaque,
         Color::white(),
         {30, 20, 60, 40},
         {0.1f, 0.2f, 3, 2},
         200,
         {1.3f, 0.8f, 1}},
        {true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         Alpha::Mixed,
         Color(1, 1, 1, 0.5f),
         {-30, -20, 160, 120},
         {0, 0, 0.5f, 1},
         41,
         {1, 1, 1}},
        {false,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         Alpha::Opaque,
         Color(0.3f, 0.6f, 0.9f, 0.45f),
         {12, 5, 44, 33},
         {0, 0, 1, 1},
         27,
         {1, 1, 1}},
        {false,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         Alpha::Opaque,
         Color(0.8f, 0.1f, 0.2f, 1),
         {5, 30, 60, 20},
         {0, 0, 1, 1},
         -48,
         {0.9f, 1.4f, 1}},
    };
    auto picture = std::make_shared<Texture2D>(7, 5);
    for (size_t n = 0; n < 2 * std::size(cases); ++n) {
        const Case& c = cases[n % std::size(cases)];
        WidePaths::SetEnabled(n < std::size(cases));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                picture->SetPixel(
                    x, y,
                    Color(x / 6.0f, 0.2f + 0.15f * y, ((x * 3 + y) % 5) / 4.0f,
                          c.alpha == Alpha::Opaque        ? 1.0f
                          : c.alpha == Alpha::Translucent ? 0.35f + 0.09f * x
                                                          : std::min(1.0f, ((x + y) % 4) * 0.5f)));
        picture->Apply();
        picture->filterMode = c.filter;
        picture->wrapMode = c.wrap;
        raw->SetTexture(c.textured ? picture : nullptr);
        raw->SetUVRect(c.uv);
        raw->SetColor(c.tint);
        holder->transform()->SetLocalScale(c.holderScale);
        auto* rt = raw->rectTransform();
        rt->SetSizeDelta({c.rect.width, c.rect.height});
        rt->SetAnchoredPosition({c.rect.x, c.rect.y});
        rt->SetLocalRotation(Quaternion::Euler(0, 0, c.angle));
        raw->gameObject()->SetActive(false);
        const std::vector<uint8_t> before = Frame().bytes();
        raw->gameObject()->SetActive(true);
        const std::vector<uint8_t> after = Frame().bytes();
        const std::vector<uint8_t> want =
            SteppedPicture(*raw, c.textured ? picture.get() : nullptr, c.tint, before, kW, kH);
        EXPECT_NE(before, want) << "case " << n << " draws nothing";
        int wrong = 0;
        for (size_t i = 0; i < want.size(); ++i)
            if (after[i] != want[i] && ++wrong <= 3)
                ADD_FAILURE() << "case " << n << " pixel " << (i / 4) % kW << "," << i / 4 / kW << " channel "
                              << i % 4 << ": " << int(after[i]) << " for " << int(want[i]);
        EXPECT_EQ(wrong, 0) << "case " << n;
    }
    raw->gameObject()->SetActive(false);
    Image* swept = MakeImage("swept", canvas->transform(), {6, 4, 50, 40}, Color(0.9f, 0.8f, 1, 0.8f));
    picture->wrapMode = TextureWrapMode::Clamp;
    swept->SetSprite(Sprite::Create(picture, {0, 0, 7, 5}, {0.5f, 0.5f}, 100));
    swept->SetType(Image::Type::Filled);
    swept->SetFillMethod(Image::FillMethod::Radial360);
    swept->SetFillAmount(0.63f);
    std::vector<uint8_t> frames[2];
    for (int wide = 0; wide < 2; ++wide) {
        WidePaths::SetEnabled(wide == 1);
        frames[wide] = Frame().bytes();
    }
    WidePaths::SetEnabled(true);
    EXPECT_TRUE(frames[0] == frames[1]);
    swept->gameObject()->SetActive(false);
    EXPECT_NE(Frame().bytes(), frames[1]);
}
