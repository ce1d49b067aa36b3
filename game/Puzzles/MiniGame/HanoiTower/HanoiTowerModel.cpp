/*
 * Holds the dishes on each slot and decides which moves are legal. Build has to succeed first: it
 * checks the layout against the scene's slots and dishes, then fills m_datas. Check judges a move
 * without changing anything, and Move asks Check before it touches the stacks. The queries read
 * the same map, where the back of a vector is the top of its stack.
 */
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerModel.h"

#include <algorithm>
#include <set>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

// A false return can leave the stacks partly filled, so play needs a true one first.
bool HanoiTowerModel::Build(const std::vector<HanoiTowerSlotPos>& slots,
                            const std::map<HanoiTowerDishTarget, int>& priorities,
                            const std::vector<HanoiTowerDishTarget>& dishes, const HanoiTowerSetting& layout,
                            std::string& error) {
    m_datas.clear();
    m_priorities = priorities;
    for (HanoiTowerSlotPos pos : slots) {
        if (pos == HanoiTowerSlotPos::Unknown) {
            error = "a slot without a position";
            return false;
        }
        if (!m_datas.emplace(pos, std::vector<HanoiTowerDishTarget>{}).second) {
            error = "slot " + std::string(Engine::EnumToString(pos)) + " listed twice";
            return false;
        }
    }
    std::set<HanoiTowerDishTarget> seen;
    for (HanoiTowerDishTarget dish : dishes) {
        if (dish == HanoiTowerDishTarget::Unknown || !seen.insert(dish).second) {
            error = "dish " + std::string(Engine::EnumToString(dish)) + " listed twice or unnamed";
            return false;
        }
    }
    // One set serves the whole layout, so a dish repeated in another group is caught too. Two
    // groups may share a slot; the later group's dishes then go on top.
    std::set<HanoiTowerDishTarget> placed;
    for (const HanoiTowerGroup& group : layout.Infos) {
        auto stack = m_datas.find(group.Slot);
        if (stack == m_datas.end()) {
            error = "the layout names slot " + std::string(Engine::EnumToString(group.Slot)) +
                    ", not in the scene";
            return false;
        }
        for (HanoiTowerDishTarget dish : group.Dishes) {
            if (!seen.contains(dish)) {
                error =
                    "the layout names dish " + std::string(Engine::EnumToString(dish)) + ", not in the scene";
                return false;
            }
            if (!placed.insert(dish).second) {
                error = "the layout places dish " + std::string(Engine::EnumToString(dish)) + " twice";
                return false;
            }
            stack->second.push_back(dish);
        }
    }
    for (HanoiTowerDishTarget dish : dishes)
        if (!placed.contains(dish)) {
            error = "the layout does not place dish " + std::string(Engine::EnumToString(dish));
            return false;
        }
    return true;
}

// A dish with no entry counts as 0.
int HanoiTowerModel::PriorityOf(HanoiTowerDishTarget dish) const {
    auto it = m_priorities.find(dish);
    return it == m_priorities.end() ? 0 : it->second;
}

// The order matters: at() needs known slots and back() a non-empty stack. With priorities, 2 may
// go onto 3, while 3 onto 2, or 3 onto another 3, gives TooLarge.
HanoiTowerModel::Refusal HanoiTowerModel::Check(HanoiTowerDishTarget dish, HanoiTowerSlotPos from,
                                                HanoiTowerSlotPos to) const {
    if (from == to || to == HanoiTowerSlotPos::Unknown || !m_datas.contains(to) || !m_datas.contains(from))
        return Refusal::SameOrNoSlot;
    const auto& source = m_datas.at(from);
    if (source.empty() || source.back() != dish) return Refusal::NotTop;
    const auto& target = m_datas.at(to);
    if (!target.empty() && PriorityOf(dish) >= PriorityOf(target.back())) return Refusal::TooLarge;
    return Refusal::None;
}

bool HanoiTowerModel::Move(HanoiTowerDishTarget dish, HanoiTowerSlotPos from, HanoiTowerSlotPos to) {
    if (Check(dish, from, to) != Refusal::None) return false;
    // Check has shown that both slots exist and the source is not empty, so pop_back is valid and
    // operator[] adds no new slot.
    m_datas[from].pop_back();
    m_datas[to].push_back(dish);
    return true;
}

bool HanoiTowerModel::IsTop(HanoiTowerDishTarget dish) const {
    return std::any_of(m_datas.begin(), m_datas.end(), [dish](const auto& entry) {
        return !entry.second.empty() && entry.second.back() == dish;
    });
}

// A slot that was never built also reads as empty, yet Check refuses it as a target.
bool HanoiTowerModel::IsEmpty(HanoiTowerSlotPos pos) const {
    auto it = m_datas.find(pos);
    return it == m_datas.end() || it->second.empty();
}

HanoiTowerSlotPos HanoiTowerModel::SlotOf(HanoiTowerDishTarget dish) const {
    for (const auto& [pos, stack] : m_datas)
        if (std::find(stack.begin(), stack.end(), dish) != stack.end()) return pos;
    return HanoiTowerSlotPos::Unknown;
}

// An absent slot yields a shared empty vector, so there is always something to refer to. A
// reference to a real stack follows later moves but ends with the next Build, which clears the
// map.
const std::vector<HanoiTowerDishTarget>& HanoiTowerModel::Stack(HanoiTowerSlotPos pos) const {
    static const std::vector<HanoiTowerDishTarget> kNone;
    auto it = m_datas.find(pos);
    return it == m_datas.end() ? kNone : it->second;
}

}  // namespace Tarn::Puzzles
