/*
 * Holds one shared list of sorting layers in which the position is the drawing order and the id is
 * the identity. Lookups scan from the front, so the first of any duplicates wins, and SetLayers
 * swaps the whole list.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
std::vector<SortingLayer>& List() {
    static std::vector<SortingLayer> list{{0, "Default"}};
    // Registered once, on the first use of the list; a world reset then restores the single
    // default layer.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { list = {{0, "Default"}}; });
    return list;
}
}  // namespace

int SortingLayer::value() const {
    const auto& l = List();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].id == id) return static_cast<int>(i);
    // An unknown id looks the same as the first layer; IsValid tells them apart.
    return 0;
}

const std::vector<SortingLayer>& SortingLayer::layers() {
    return List();
}

void SortingLayer::SetLayers(std::vector<SortingLayer> layers) {
    // Setting only a layer with id 5 yields Default at value 0 and that layer at value 1.
    if (std::none_of(layers.begin(), layers.end(), [](const SortingLayer& l) { return l.id == 0; }))
        layers.insert(layers.begin(), SortingLayer{0, "Default"});
    List() = std::move(layers);
}

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& l : List())
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& l : List())
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    const auto& l = List();
    return std::any_of(l.begin(), l.end(), [id](const SortingLayer& s) { return s.id == id; });
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& l = List();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].name == name) return static_cast<int>(i);
    return 0;
}

}  // namespace Engine
