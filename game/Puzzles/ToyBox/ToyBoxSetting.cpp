/*
 * Reads tile records straight from the component data of cell templates. TileShapes hands each
 * template in the list to TileOf, which decodes the first cell component it finds. A template that
 * yields no record is left out.
 */
#include "game/Puzzles/ToyBox/ToyBoxSetting.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Tarn::Puzzles::ToyBox::ToyBoxSetting>;

namespace Tarn::Puzzles::ToyBox {

namespace {
bool NamesCell(const std::string& type) {
    return type == "ToyBoxCell" || type == "Tarn::Puzzles::ToyBox::ToyBoxCell";
}
}  // namespace

std::optional<ToyBoxGamePad::BoxData> ToyBoxSetting::TileOf(const Engine::Prefab& prefab) {
    const Engine::Json& tree = prefab.Tree();
    auto components = tree.find("components");
    if (components == tree.end() || !components->is_array()) return std::nullopt;
    for (const Engine::Json& c : *components) {
        if (!c.is_object() || !NamesCell(c.value("$type", std::string()))) continue;
        ToyBoxGamePad::BoxData tile;
        // A cell without this key still counts: the default tile is returned, with no openings and
        // type Empty.
        if (auto data = c.find("ToyBoxData"); data != c.end()) {
            try {
                Engine::FieldCodec<ToyBoxGamePad::BoxData>::FromJson(tile, *data);
            } catch (const std::exception& e) {
                Engine::Debug::LogError("[ToyBoxSetting] " + prefab.Source() +
                                        ": bad ToyBoxData: " + e.what());
                // A record that fails to decode costs only this template, since TileShapes skips
                // an empty result.
                return std::nullopt;
            }
        }
        return tile;
    }
    return std::nullopt;
}

std::vector<ToyBoxGamePad::BoxData> ToyBoxSetting::TileShapes() const {
    std::vector<ToyBoxGamePad::BoxData> out;
    // Skipped entries leave no gap, so a position in the result need not match the position in
    // BoxParis.
    for (const auto& prefab : BoxParis)
        if (prefab)
            if (auto tile = TileOf(*prefab)) out.push_back(*tile);
    return out;
}

void ToyBoxSetting::Reflect(Engine::TypeBuilder<ToyBoxSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("BoxParis", &ToyBoxSetting::BoxParis);
}

}  // namespace Tarn::Puzzles::ToyBox
