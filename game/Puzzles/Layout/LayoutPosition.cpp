#include "game/Puzzles/Layout/LayoutPosition.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/Puzzles/Events/LayoutEvents.h"
#include "game/Puzzles/Layout/LayoutObject.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
// The first object below the position that is authored active (the puzzle itself may still be
// hidden when the positions are first read).
LayoutObject* ChildObject(Engine::GameObject* root) {
    for (LayoutObject* object : root->GetComponentsInChildren<LayoutObject>(true))
        if (object->gameObject()->activeSelf()) return object;
    return nullptr;
}
}  // namespace

void LayoutPosition::Awake() {
    m_collider = GetComponent<Engine::BoxCollider2D>();
}

void LayoutPosition::Init() {
    Info.CurrentPosItemKey.clear();
    Info.IsCorrect = false;
    m_layoutObject = ChildObject(gameObject());
    if (LayoutObject* object = m_layoutObject.get()) {
        UpdateSlot();
        object->SetDraggable(true);
        // Hooked here too: an item dropped on an object that was never moved must still reach
        // the position, or the pass check would go on reading the old key.
        Hook(object);
    }
    // On exactly while free, also after a visit in the Before state shut it.
    SetColliderEnabled(!m_layoutObject);
    if (auto* hover = GetComponentInChildren<UI::CursorHoverableBehaviour>(true))
        hover->SetHoverObjectType(UI::CursorTarget::Puzzle_Grab);
}

void LayoutPosition::UpdateSlot() {
    LayoutObject* object = m_layoutObject.get();
    if (!object) return;
    object->transform()->SetPosition(transform()->position());
    object->transform()->SetParent(transform(), true);
    Info.CurrentPosItemKey = object->ItemKey;
}

void LayoutPosition::Place(LayoutObject* object) {
    m_layoutObject = object;
    UpdateSlot();
    if (object) Hook(object);
    SetColliderEnabled(false);
    Utilities::DomainEvents::Raise(std::make_shared<LayoutEvents>(Info.LayoutKey, Info.PosKey));
    if (OnSlotUpdate) OnSlotUpdate();
}

void LayoutPosition::Hook(LayoutObject* object) {
    Engine::Ref<LayoutPosition> self(this);
    object->OnItemUpdate = [self] {
        LayoutPosition* position = self.get();
        if (!position) return;
        if (LayoutObject* here = position->m_layoutObject.get())
            position->Info.CurrentPosItemKey = here->ItemKey;
        if (position->OnSlotUpdate) position->OnSlotUpdate();
    };
}

void LayoutPosition::PickUp(LayoutObject*) {
    m_layoutObject = nullptr;
    SetColliderEnabled(true);
    Info.IsCorrect = false;
    Info.CurrentPosItemKey.clear();
}

void LayoutPosition::Shutdown() {
    SetColliderEnabled(false);
    if (LayoutObject* object = m_layoutObject.get()) object->SetDraggable(false);
    if (auto* hover = GetComponentInChildren<UI::CursorHoverableBehaviour>(true))
        hover->SetHoverObjectType(UI::CursorTarget::Unknown);
}

void LayoutPosition::SetColliderEnabled(bool enabled) {
    if (Engine::BoxCollider2D* collider = m_collider.get()) collider->SetEnabled(enabled);
}

void LayoutPosition::Reflect(Engine::TypeBuilder<LayoutPosition>& t) {
    t.Field("Info", &LayoutPosition::Info);
    t.Field("m_layoutObject", &LayoutPosition::m_layoutObject);
}

}  // namespace Tarn::Puzzles
