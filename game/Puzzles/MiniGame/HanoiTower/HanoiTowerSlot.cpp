#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerSlot.h"

#include "engine/core/GameObject.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerDish.h"

namespace Tarn::Puzzles {

int HanoiTowerSlot::Count() const {
    // The dishes' own active flags: the puzzle is laid out while its root is still hidden.
    int n = 0;
    for (const HanoiTowerDish* dish : gameObject()->GetComponentsInChildren<HanoiTowerDish>(true))
        if (dish->gameObject()->activeSelf()) ++n;
    return n;
}

void HanoiTowerSlot::MoveDish(HanoiTowerDish* dish) {
    if (!dish) return;
    // Counted before the dish comes, so it lands on the top of the others.
    const int n = Count() - (dish->transform()->parent() == transform() ? 1 : 0);
    dish->transform()->SetParent(transform(), false);
    const float z = dish->transform()->localPosition().z;
    dish->transform()->SetLocalPosition({0, DistanceY * static_cast<float>(n), z});
}

void HanoiTowerSlot::Reflect(Engine::TypeBuilder<HanoiTowerSlot>& t) {
    t.Field("Pos", &HanoiTowerSlot::Pos);
    t.Field("DistanceY", &HanoiTowerSlot::DistanceY);
}

}  // namespace Tarn::Puzzles
