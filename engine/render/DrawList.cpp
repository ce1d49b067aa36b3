/*
 * Collects drawn elements into one shared list between Begin and End. Add fills in the owner's
 * path, lets the tagger edit the element and then stores it; outside a recording it drops the
 * element.
 */
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::vector<DrawnElement>& Elements() {
    static std::vector<DrawnElement> elements;
    return elements;
}
std::function<void(DrawnElement&, const GameObject&)>& Tagger() {
    static std::function<void(DrawnElement&, const GameObject&)> tagger;
    return tagger;
}
[[maybe_unused]] const bool kReset = WorldReset::Register([] {
    Tagger() = nullptr;
    Elements().clear();
});
}  // namespace

const char* DrawnElement::KindName(Kind k) {
    switch (k) {
        case Kind::Panorama:
            return "panorama";
        case Kind::Text:
            return "text";
        case Kind::Mask:
            return "mask";
        default:
            return "image";
    }
}

void DrawList::Begin() {
    Elements().clear();
    s_recording = true;
}

std::vector<DrawnElement> DrawList::End() {
    s_recording = false;
    std::vector<DrawnElement> out;
    // The swap hands the elements over without copying them and leaves the shared list empty.
    out.swap(Elements());
    return out;
}

void DrawList::Add(DrawnElement element, const GameObject* owner) {
    if (!s_recording) return;
    if (owner) {
        // The path is set before the tagger runs, so the tagger can rely on it; a path given by
        // the caller is kept.
        if (element.path.empty()) element.path = PathOf(*owner);
        if (Tagger()) Tagger()(element, *owner);
    }
    Elements().push_back(std::move(element));
}

void DrawList::SetTagger(std::function<void(DrawnElement&, const GameObject&)> tagger) {
    Tagger() = std::move(tagger);
}

std::string DrawList::PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace Engine
