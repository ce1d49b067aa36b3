/*
 * Checks draw lists, recorded taps and a frame's pixels against rules of layout, and returns each
 * breach as a sentence; no faults means the rule held. Elements are listed in drawing order, so a
 * later one lies on top. Most rules first pass the list through Visible, while MaskColour and
 * TapsLand walk the raw order to find what lies above a mask or under a tap. ReadPicture supplies
 * the pixels MaskColour samples, and Lines joins the faults for a test's message.
 */
#include "tests/app/FrameRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace TarnTest::FrameRules {

namespace {

// A rectangle by its corners. Holds leaves out the far edges, so a point on the border of two
// neighbours belongs to one of them; Covers accepts equal edges.
struct Box {
    float x0, y0, x1, y1;
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
    bool Holds(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool Covers(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

// The list gives x, y, width and height: [10, 20, 30, 40] becomes (10, 20)-(40, 60).
Box BoxOf(const nlohmann::json& r) {
    const float x = r[0], y = r[1], w = r[2], h = r[3];
    return {x, y, x + w, y + h};
}

// Boxes that do not meet give crossed corners: spans 0-10 and 20-30 give x0 = 20 and x1 = 10,
// which Empty reports and Area counts as 0.
Box Overlap(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// What is seen of it: its alpha; for a text, times its colour's (a clear text draws no glyphs,
// as one kept only to catch taps has it; a clear image still stands where a tap lands).
float Alpha(const nlohmann::json& e) {
    const bool text = e.value("kind", "") == "text";
    // A colour that is absent or not four numbers leaves the alpha as it is.
    const float tint = text && e.contains("color") && e["color"].is_array() && e["color"].size() == 4
                           ? e["color"][3].get<float>()
                           : 1.0f;
    return e.value("alpha", 1.0f) * tint;
}

std::string Name(const nlohmann::json& e) {
    std::string s = e.value("kind", "?") + " " + e.value("path", "?");
    if (e.contains("text")) s += " \"" + e["text"].get<std::string>() + "\"";
    return s;
}

std::string Rect(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", b.x0, b.y0, b.x1, b.y1);
    return buf;
}

bool IsText(const nlohmann::json& e) {
    return e.value("kind", "") == "text";
}

// A text's drop shadow is drawn with it, not beside it.
bool IsShadow(const nlohmann::json& e) {
    const std::string path = e.value("path", "");
    // The size is tested first because the unsigned subtraction would wrap on a path shorter than
    // the suffix.
    return path.size() >= 7 && path.compare(path.size() - 7, 7, "/Shadow") == 0;
}

// The part of an element its clip lets through.
Box Shown(const nlohmann::json& e) {
    return Overlap(BoxOf(e["rect"]), BoxOf(e["clip"]));
}

// A text without recorded ink gets an empty box, and Visible then drops it.
Box Ink(const nlohmann::json& e) {
    return e.contains("ink") ? BoxOf(e["ink"]) : Box{0, 0, 0, 0};
}

// The slash is required so that a shared prefix is not taken for a parent: "A/B/C" is within
// "A/B", but "A/BC" is not.
bool Within(const std::string& path, const std::string& root) {
    return path == root ||
           (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

}  // namespace

// The elements a player can see, in their drawing order. One is dropped when it is nearly clear,
// wholly clipped, a text without ink, or covered by something later.
std::vector<nlohmann::json> Visible(const nlohmann::json& list) {
    const auto& elements = list["elements"];
    std::vector<nlohmann::json> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& e = elements[i];
        if (Alpha(e) <= 0.02f || Shown(e).Empty()) continue;
        if (IsText(e) && Ink(e).Empty()) continue;
        bool hidden = false;
        for (size_t j = i + 1; j < elements.size() && !hidden; ++j) {
            const auto& m = elements[j];
            const std::string kind = m.value("kind", "");
            // A single opaque mask or image has to cover the whole shown part; two that hide it
            // only between them do not count, and a half-covered element stays.
            hidden = (kind == "mask" || kind == "image") && Alpha(m) >= 0.99f && Shown(m).Covers(Shown(e));
        }
        if (!hidden) out.push_back(e);
    }
    return out;
}

// Compares each pair of texts by their ink, not their layout boxes, which may overlap with no
// glyphs touching. Up to 4 square pixels are allowed: a 2 by 2 touch passes, a 1 by 10 strip is a
// fault.
Faults TextsApart(const nlohmann::json& list) {
    std::vector<nlohmann::json> texts;
    for (const auto& e : Visible(list))
        if (IsText(e) && !IsShadow(e)) texts.push_back(e);
    Faults faults;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (Overlap(Ink(texts[i]), Ink(texts[j])).Area() > 4.0f)
                faults.push_back(Name(texts[j]) + " overlaps " + Name(texts[i]) + " at " +
                                 Rect(Overlap(Ink(texts[i]), Ink(texts[j]))));
    return faults;
}

Faults TextsOffButtons(const nlohmann::json& list) {
    const auto visible = Visible(list);
    Faults faults;
    for (const auto& b : visible) {
        if (!b.value("button", false) || IsText(b)) continue;
        const Box area = Shown(b);
        for (const auto& t : visible) {
            // A button's own label is known by its owner being the button's path, and may lie on
            // it.
            if (!IsText(t) || IsShadow(t) || t.value("owner", "") == b.value("path", "")) continue;
            if (Overlap(area, Ink(t)).Area() > 4.0f)
                faults.push_back(Name(t) + " lies on the button " + b.value("path", "?") + " at " +
                                 Rect(Overlap(area, Ink(t))));
        }
    }
    return faults;
}

Faults WithinScreen(const nlohmann::json& list) {
    // Two pixels of slack for edges that round outwards.
    const Box screen{-2.0f, -2.0f, list["screen"][0].get<float>() + 2.0f,
                     list["screen"][1].get<float>() + 2.0f};
    Faults faults;
    for (const auto& e : Visible(list)) {
        // A text is judged by its ink, since its box may be larger than its glyphs; anything else
        // by its full rectangle, even where a clip cuts it.
        const Box box = IsText(e) ? Ink(e) : BoxOf(e["rect"]);
        if (!screen.Covers(box)) faults.push_back(Name(e) + " at " + Rect(box) + " leaves the screen");
    }
    return faults;
}

Faults SpritesDrawn(const nlohmann::json& list) {
    Faults faults;
    for (const auto& e : Visible(list))
        if (e.value("kind", "") == "image" && e.value("sprite", "").empty() && !e.value("plainColor", false))
            faults.push_back(Name(e) + " has no sprite and is not a plain colour on purpose");
    return faults;
}

// Samples the picture under each opaque mask and counts the points that differ from the mask's
// colour. Points under a later element are left out, so a mask covered completely gives no fault.
Faults MaskColour(const nlohmann::json& list, const Picture& picture) {
    const auto& elements = list["elements"];
    Faults faults;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& m = elements[i];
        if (m.value("kind", "") != "mask" || Alpha(m) < 0.99f) continue;
        std::vector<Box> over;
        for (size_t j = i + 1; j < elements.size(); ++j)
            if (Alpha(elements[j]) > 0.02f) over.push_back(Shown(elements[j]));
        const Box area = Shown(m);
        // Colour parts run from 0 to 1 in the list and are scaled to bytes: 0.5 becomes 127.5,
        // rounded to 128.
        const int want[3] = {static_cast<int>(std::lround(m["color"][0].get<float>() * 255)),
                             static_cast<int>(std::lround(m["color"][1].get<float>() * 255)),
                             static_cast<int>(std::lround(m["color"][2].get<float>() * 255))};
        int wrong = 0, looked = 0;
        // Every eighth pixel is enough for a flat colour, starting 2 in from the edge: a span of 0
        // to 100 is looked at at 2, 10 and so on to 98.
        for (int y = static_cast<int>(area.y0) + 2; y < static_cast<int>(area.y1); y += 8)
            for (int x = static_cast<int>(area.x0) + 2; x < static_cast<int>(area.x1); x += 8) {
                if (x >= picture.width || y >= picture.height) continue;
                // The pixel's centre is what is tested against the boxes above, not its corner.
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                if (std::any_of(over.begin(), over.end(), [&](const Box& b) { return b.Holds(cx, cy); }))
                    continue;
                ++looked;
                // The picture's rows run from the top.
                const uint8_t* p = picture.rgba.data() +
                                   (static_cast<size_t>(picture.height - 1 - y) * picture.width + x) * 4;
                // Each channel may be off by 3, so a wanted 128 accepts 125 to 131.
                if (std::abs(p[0] - want[0]) > 3 || std::abs(p[1] - want[1]) > 3 ||
                    std::abs(p[2] - want[2]) > 3)
                    ++wrong;
            }
        if (wrong > 0)
            faults.push_back(Name(m) + " is at alpha 1 but " + std::to_string(wrong) + " of " +
                             std::to_string(looked) + " pixels under it are not its colour");
    }
    return faults;
}

// A panorama hidden by an opaque mask is not judged, and a list that shows none gives no fault.
Faults PanoramaIs(const nlohmann::json& list, const std::string& picture) {
    Faults faults;
    for (const auto& e : Visible(list))
        if (e.value("kind", "") == "panorama" && e.value("sprite", "") != picture)
            faults.push_back(Name(e) + " shows the picture '" + e.value("sprite", "") + "', not '" + picture +
                             "'");
    return faults;
}

// The drawn text has to equal the option exactly, and an option that is covered or clear counts as
// not drawn.
Faults OptionsDrawn(const nlohmann::json& list, const std::vector<std::string>& options) {
    const auto visible = Visible(list);
    Faults faults;
    for (const std::string& option : options)
        if (std::none_of(visible.begin(), visible.end(),
                         [&](const nlohmann::json& e) { return IsText(e) && e.value("text", "") == option; }))
            faults.push_back("the option \"" + option + "\" is not drawn");
    return faults;
}

// Compares what each tap hit with what was drawn on top at its point, so that a player gets what
// they see. A tap that hits nothing, or lands where nothing is drawn, is a fault of its own.
Faults TapsLand(const nlohmann::json& taps) {
    Faults faults;
    for (const auto& tap : taps) {
        const std::string where = "the tap of line " + std::to_string(tap.value("line", 0)) + " at (" +
                                  std::to_string(static_cast<int>(tap["point"][0].get<float>())) + ", " +
                                  std::to_string(static_cast<int>(tap["point"][1].get<float>())) + ")";
        const std::string hit = tap.value("hit", "");
        if (hit.empty()) {
            faults.push_back(where + " reaches nothing");
            continue;
        }
        // The top element a player sees there.
        const nlohmann::json* top = nullptr;
        // No break here: each later match replaces the one before, so the last, drawn on top,
        // remains.
        for (const auto& e : tap["drawn"])
            if (Alpha(e) > 0.02f && (IsText(e) ? Ink(e) : Shown(e)).Holds(tap["point"][0], tap["point"][1]))
                top = &e;
        if (!top) {
            faults.push_back(where + " reaches " + hit + " where nothing is drawn");
            continue;
        }
        // A UI hit lands when what shows there is the object hit, a part or label of it, or a
        // picture of the same piece that takes no taps itself (a photo over the panel that closes
        // it); never another button.
        const std::string path = top->value("path", "");
        // The piece is the hit's parent. For a hit on "Panel/Close", a drawn "Panel/Photo" lies
        // within "Panel" and lands unless it is a button. A path without a slash is its own piece.
        const std::string piece = hit.substr(0, hit.rfind('/'));
        const bool own = Within(path, hit) || Within(hit, path) || top->value("owner", "") == hit;
        const bool lands = tap.value("hitUI", false)
                               ? own || (Within(path, piece) && !top->value("button", false))
                               : top->value("kind", "") == "panorama";
        if (!lands)
            faults.push_back(where + " reaches " + hit + " but " + Name(*top) + " is drawn there on top");
    }
    return faults;
}

// A file that cannot be read or decoded gives back the Picture as it was constructed, with no
// pixels copied in.
Picture ReadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string png = bytes.str();
    Engine::Texture2D texture(1, 1);
    Picture p;
    if (!Engine::ImageConversion::LoadImage(texture, reinterpret_cast<const uint8_t*>(png.data()),
                                            png.size()))
        return p;
    // The size is read only after loading, which replaces the 1 by 1 the texture was made with.
    p.width = texture.width();
    p.height = texture.height();
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    const std::vector<Engine::Color32> pixels = texture.GetPixels32();  // bottom row first
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Turns the rows over so that the top one comes first: in a picture 3 high, row 0 is
            // read from source row 2. MaskColour's row arithmetic relies on this order.
            const Engine::Color32 c = pixels[static_cast<size_t>(p.height - 1 - y) * p.width + x];
            uint8_t* d = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    return p;
}

// Each fault goes on an indented line of its own; no faults give an empty string.
std::string Lines(const Faults& faults) {
    std::string s;
    for (const auto& f : faults) s += "\n  " + f;
    return s;
}

}  // namespace TarnTest::FrameRules
