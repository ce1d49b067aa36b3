#pragma once
// Where the player stands in the out-game root, and the scene objects that belong there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

enum class HomeArea { Unknown = 0, Menu = 1, Setting = 2, About = 3, Chapter = 4 };

struct HomeAreaData {
    HomeArea Area = HomeArea::Unknown;
    std::vector<Engine::Ref<Engine::GameObject>> Targets;

    static void Reflect(Engine::TypeBuilder<HomeAreaData>& t) {
        t.Field("Area", &HomeAreaData::Area);
        t.Field("Targets", &HomeAreaData::Targets);
    }
};

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::HomeArea> {
    using enum Tarn::UI::HomeArea;
    static constexpr EnumEntry<Tarn::UI::HomeArea> entries[] = {
        {"Unknown", Unknown}, {"Menu", Menu}, {"Setting", Setting}, {"About", About}, {"Chapter", Chapter},
    };
};
}  // namespace Engine
