#pragma once
// The toy box's cell templates, one per tile shape, for pads generated instead of placed.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

namespace Tarn::Puzzles::ToyBox {

class ToyBoxSetting : public Engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<Engine::Prefab>> BoxParis;

    // The tile record a template's root ToyBoxCell carries; none when it has no such cell.
    static std::optional<ToyBoxGamePad::BoxData> TileOf(const Engine::Prefab& prefab);
    // The tile records of every template that has one, in list order.
    std::vector<ToyBoxGamePad::BoxData> TileShapes() const;

    static void Reflect(Engine::TypeBuilder<ToyBoxSetting>& t);
};

}  // namespace Tarn::Puzzles::ToyBox
