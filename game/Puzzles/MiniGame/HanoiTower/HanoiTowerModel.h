#pragma once
// The Hanoi tower's rules without a scene: which dishes stand on which slot (bottom first), which
// dish may be dragged (only the top of a stack) and which drops are allowed (onto an empty slot or
// a strictly larger dish). The controller drives it and moves the images after it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerTypes.h"

namespace Tarn::Puzzles {

class HanoiTowerModel {
public:
    // Builds the stacks from the layout over the slots and dish priorities the scene has.
    // Refuses (false, with the reason) a slot or dish listed twice, a layout naming a slot or dish
    // that is not there, and a dish the layout does not place.
    bool Build(const std::vector<HanoiTowerSlotPos>& slots,
               const std::map<HanoiTowerDishTarget, int>& priorities,
               const std::vector<HanoiTowerDishTarget>& dishes, const HanoiTowerSetting& layout,
               std::string& error);

    // The reason a drop from `from` to `to` is refused, none when it is allowed.
    enum class Refusal { None, SameOrNoSlot, NotTop, TooLarge };
    Refusal Check(HanoiTowerDishTarget dish, HanoiTowerSlotPos from, HanoiTowerSlotPos to) const;
    // Moves the dish when allowed; true when it moved.
    bool Move(HanoiTowerDishTarget dish, HanoiTowerSlotPos from, HanoiTowerSlotPos to);

    bool IsTop(HanoiTowerDishTarget dish) const;
    bool IsEmpty(HanoiTowerSlotPos pos) const;
    // Unknown for a dish on no slot.
    HanoiTowerSlotPos SlotOf(HanoiTowerDishTarget dish) const;
    const std::vector<HanoiTowerDishTarget>& Stack(HanoiTowerSlotPos pos) const;
    const std::map<HanoiTowerSlotPos, std::vector<HanoiTowerDishTarget>>& Stacks() const { return m_datas; }

private:
    int PriorityOf(HanoiTowerDishTarget dish) const;

    std::map<HanoiTowerSlotPos, std::vector<HanoiTowerDishTarget>> m_datas;
    std::map<HanoiTowerDishTarget, int> m_priorities;
};

}  // namespace Tarn::Puzzles
