/*
 * Renders the current frame on demand with the draw list recording, and keeps the result as a
 * picture, a JSON list or a tap record. Shot and Tapped both go through Record, which draws
 * afresh, so they show the world as it is at the call. The draw list's tagger is shared by the
 * whole program: the constructor installs TagMasks and the destructor clears it. Failing to make
 * the folder or to write the taps file sets m_failed, after which both calls do nothing.
 */
#include "app/FrameShots.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/WindowFrontEnd.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::App {

namespace {

nlohmann::json RectJson(const Engine::Rect& r) {
    auto round = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    return {round(r.x), round(r.y), round(r.width), round(r.height)};
}

nlohmann::json ElementJson(const Engine::DrawnElement& e) {
    nlohmann::json j;
    j["kind"] = Engine::DrawnElement::KindName(e.kind);
    j["path"] = e.path;
    j["rect"] = RectJson(e.rect);
    j["clip"] = RectJson(e.clip);
    // Text carries its words and ink box; the other kinds, masks included, carry a sprite instead.
    if (e.kind == Engine::DrawnElement::Kind::Text) {
        j["text"] = e.text;
        j["ink"] = RectJson(e.ink);
    } else {
        j["sprite"] = e.sprite;
    }
    j["color"] = {e.color.r, e.color.g, e.color.b, e.color.a};
    j["alpha"] = std::round(e.alpha * 1000.0f) / 1000.0f;
    // These three keys are written only when they apply, so a reader must take a missing one as
    // false or empty.
    if (e.button) j["button"] = true;
    if (!e.owner.empty()) j["owner"] = e.owner;
    if (e.plainColor) j["plainColor"] = true;
    return j;
}

// A mask handler's own image is a mask; its other images are not.
void TagMasks(Engine::DrawnElement& e, const Engine::GameObject& go) {
    // The walk starts at the object itself, as the handler may sit beside its image, and climbs to
    // the root.
    for (const Engine::Transform* t = go.transform(); t; t = t->parent())
        for (auto* mask : t->gameObject()->GetComponents<UI::MaskHandler>())
            if (Engine::Image* image = mask->m_mask.get(); image && image->gameObject() == &go) {
                e.kind = Engine::DrawnElement::Kind::Mask;
                return;
            }
}

}  // namespace

FrameShots::FrameShots(std::filesystem::path folder) : m_folder(std::move(folder)) {
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        std::fprintf(stderr, "tarn: cannot make the frames folder %s\n", m_folder.string().c_str());
        m_failed = true;
    }
    Engine::DrawList::SetTagger(TagMasks);
}

FrameShots::~FrameShots() {
    // This clears the tagger for every user of the draw list, so a second FrameShots still alive
    // would lose its mask tags.
    Engine::DrawList::SetTagger(nullptr);
}

std::vector<Engine::DrawnElement> FrameShots::Record(int& width, int& height, std::vector<uint8_t>& rgba) {
    Engine::RenderPipeline::Install();
    // Begin and End must enclose the rendering, and the pixels are read after it, so that the list
    // and the picture describe the same frame.
    Engine::DrawList::Begin();
    Engine::RenderPipeline::RenderFrame();
    std::vector<Engine::DrawnElement> elements = Engine::DrawList::End();
    ScreenRgba(width, height, rgba);
    return elements;
}

void FrameShots::ScreenRgba(int& width, int& height, std::vector<uint8_t>& rgba) {
    const Engine::PixelBuffer& p = Engine::RenderPipeline::screenBuffer()->pixelBuffer();
    width = p.width();
    height = p.height();
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The buffer's rows run the other way from the output's: at height 1080, output row 0
            // reads buffer row 1079.
            Engine::Color32 c = p.Get32(x, height - 1 - y);
            uint8_t* d = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
}

std::string FrameShots::DrawListJson(const std::vector<Engine::DrawnElement>& elements, int width,
                                     int height) {
    nlohmann::json j;
    j["screen"] = {width, height};
    j["elements"] = nlohmann::json::array();
    for (const auto& e : elements) j["elements"].push_back(ElementJson(e));
    return j.dump(1);
}

bool FrameShots::WriteText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the line ends as they are in the text, and an earlier file of the same
    // name is replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "tarn: could not write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

bool FrameShots::Shot(std::string_view name) {
    if (m_failed) return false;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const std::vector<Engine::DrawnElement> elements = Record(width, height, rgba);
    const std::string stem(name);
    // If the picture fails, the JSON is not written. Neither failure sets m_failed, so a later
    // shot is still tried.
    return WriteFramePng(width, height, rgba, m_folder / (stem + ".png")) &&
           WriteText(m_folder / (stem + ".json"), DrawListJson(elements, width, height));
}

void FrameShots::Tapped(Engine::Vector2 point, std::string_view target, int line) {
    if (m_failed) return;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const std::vector<Engine::DrawnElement> elements = Record(width, height, rgba);
    nlohmann::json tap;
    tap["line"] = line;
    tap["point"] = {point.x, point.y};
    tap["target"] = std::string(target);
    // What a press there reaches first, as the event system finds it.
    if (Engine::EventSystem* events = Engine::EventSystem::current()) {
        Engine::PointerEventData data;
        data.position = point;
        std::vector<Engine::RaycastResult> hits;
        events->RaycastAll(data, hits);
        // With no event system or nothing hit, the record has neither "hit" nor "hitUI". The
        // raycaster that found the object tells UI from the scene.
        if (!hits.empty() && hits.front().gameObject.get()) {
            tap["hit"] = Engine::DrawList::PathOf(*hits.front().gameObject.get());
            tap["hitUI"] = dynamic_cast<Engine::GraphicRaycaster*>(hits.front().module.get()) != nullptr;
        }
    }
    // What is drawn at the point, bottom first.
    nlohmann::json under = nlohmann::json::array();
    // The right and top edges are left out, so a point on the border of two touching boxes belongs
    // to one: x 10 with width 5 holds 10 but not 15.
    auto holds = [&point](const Engine::Rect& r) {
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
    };
    for (const auto& e : elements)
        if (holds(e.clip) && holds(e.rect)) under.push_back(ElementJson(e));
    tap["drawn"] = under;
    // The records are kept without brackets and the whole file is rewritten at each tap, so it is
    // a complete JSON array after every successful write, even if the run stops early.
    m_taps += (m_taps.empty() ? "" : ",\n") + tap.dump();
    if (!WriteText(m_folder / "taps.json", "[\n" + m_taps + "\n]\n")) m_failed = true;
}

}  // namespace Tarn::App
