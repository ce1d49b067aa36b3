#pragma once
// The slots and dishes of the Hanoi tower, by the names the layout uses, and the starting layout.
#include <cstdint>
#include <vector>

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

enum class HanoiTowerSlotPos : int32_t {
    Left = 0,
    Center = 1,
    Right = 2,
    Unknown = 99,
};

// Only a name: a dish's size is its Priority.
enum class HanoiTowerDishTarget : int32_t {
    Dish_5 = 0,
    Dish_4 = 1,
    Dish_3 = 2,
    Dish_2 = 3,
    Dish_1 = 4,
    Unknown = 99,
};

struct HanoiTowerGroup {
    HanoiTowerSlotPos Slot = HanoiTowerSlotPos::Unknown;
    std::vector<HanoiTowerDishTarget> Dishes;  // bottom dish first

    static void Reflect(Engine::TypeBuilder<HanoiTowerGroup>& t) {
        t.Field("Slot", &HanoiTowerGroup::Slot);
        t.Field("Dishes", &HanoiTowerGroup::Dishes);
    }
};

struct HanoiTowerSetting {
    std::vector<HanoiTowerGroup> Infos;

    static void Reflect(Engine::TypeBuilder<HanoiTowerSetting>& t) {
        t.Field("Infos", &HanoiTowerSetting::Infos);
    }
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::HanoiTowerSlotPos> {
    using enum Tarn::Puzzles::HanoiTowerSlotPos;
    static constexpr EnumEntry<Tarn::Puzzles::HanoiTowerSlotPos> entries[] = {
        {"Left", Left}, {"Center", Center}, {"Right", Right}, {"Unknown", Unknown}};
};
template <>
struct EnumInfo<Tarn::Puzzles::HanoiTowerDishTarget> {
    using enum Tarn::Puzzles::HanoiTowerDishTarget;
    static constexpr EnumEntry<Tarn::Puzzles::HanoiTowerDishTarget> entries[] = {
        {"Dish_5", Dish_5}, {"Dish_4", Dish_4}, {"Dish_3", Dish_3},
        {"Dish_2", Dish_2}, {"Dish_1", Dish_1}, {"Unknown", Unknown}};
};
}  // namespace Engine
