#pragma once
// The Hanoi tower puzzle: dishes dragged between three slots, a dish only onto an empty slot or a
// larger dish. It has no solved test of its own: once the Left slot holds no dish the item it
// covered can be reached, and the item-interaction base completes when that item is taken.
// Every accepted move sets the puzzle's own gamepad-hint row. A layout that cannot be played
// (slots or dishes twice, names not in the scene, a dish left out, no hint row) is refused at
// Init and the puzzle stays inert.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerModel.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Tarn::Puzzles {

class HanoiTowerDish;
class HanoiTowerSlot;

class HanoiTowerController : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Transform> m_rootDragging;
    Engine::Ref<Engine::Collider2D> m_itemCollider;
    std::vector<Engine::Ref<HanoiTowerSlot>> m_slots;
    std::vector<Engine::Ref<HanoiTowerDish>> m_dishs;
    HanoiTowerSetting m_gimmick;

    void Init() override;
    void OnPend() override;
    Engine::Task<void> OnBackStart() override;
    void OnDisable() override;

    void SwitchSlot(HanoiTowerDish* dish, HanoiTowerSlotPos from, HanoiTowerSlotPos to);
    void BeginDrag(HanoiTowerDish* dish);
    void UpdateColliders();

    bool IsInert() const { return m_inert; }
    const HanoiTowerModel& model() const { return m_model; }

    static void Reflect(Engine::TypeBuilder<HanoiTowerController>& t);

protected:
    void CurrentPuzzle() override;

private:
    // Any dish still held goes back, and the gamepad speaks again.
    void ReleaseDrags();
    void UpdateItemCollider(bool report);

    std::map<HanoiTowerSlotPos, Engine::Ref<HanoiTowerSlot>> m_slotPool;
    std::map<HanoiTowerDishTarget, Engine::Ref<HanoiTowerDish>> m_dishPool;
    HanoiTowerModel m_model;
    bool m_inert = false;
};

}  // namespace Tarn::Puzzles
