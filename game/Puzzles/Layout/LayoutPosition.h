#pragma once
// One position of a layout puzzle, with a 2D box collider that is on exactly while the
// position is free. Placing an object here announces it (LayoutEvents); picking it up does not.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Layout/PuzzleLayoutInteraction.h"

namespace Engine {
class BoxCollider2D;
}

namespace Tarn::Puzzles {

class LayoutObject;

class LayoutPosition : public Engine::MonoBehaviour {
public:
    PuzzleLayoutInteraction::PosInfo Info;
    // Set by the puzzle; called after a placement or an item change.
    std::function<void()> OnSlotUpdate;

    LayoutObject* layoutObject() const { return m_layoutObject.get(); }

    void Init();
    void UpdateSlot();
    void Place(LayoutObject* object);
    void PickUp(LayoutObject* object);
    void Shutdown();
    bool IsFree() const { return !m_layoutObject; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<LayoutPosition>& t);

private:
    void SetColliderEnabled(bool enabled);
    // The object's item changes go to this position (and on to the puzzle's check).
    void Hook(LayoutObject* object);

    Engine::Ref<LayoutObject> m_layoutObject;
    Engine::Ref<Engine::BoxCollider2D> m_collider;
};

}  // namespace Tarn::Puzzles
