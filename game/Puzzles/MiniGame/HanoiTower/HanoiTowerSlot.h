#pragma once
// One of the tower's three places. Dishes resting there are its children, stacked upwards by
// DistanceY in the slot's local units; its own image is what a dropped dish must be over.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerTypes.h"

namespace Tarn::Puzzles {

class HanoiTowerDish;

class HanoiTowerSlot : public Engine::MonoBehaviour {
public:
    HanoiTowerSlotPos Pos = HanoiTowerSlotPos::Unknown;
    float DistanceY = 35;

    // The active dishes under the slot.
    int Count() const;
    // Puts the dish on top of the dishes already there.
    void MoveDish(HanoiTowerDish* dish);

    static void Reflect(Engine::TypeBuilder<HanoiTowerSlot>& t);
};

}  // namespace Tarn::Puzzles
