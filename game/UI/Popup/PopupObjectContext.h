#pragma once
// Where a popup came from: its parent, its place among its siblings and its world position, so
// it can be put back exactly there.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarn::UI {

struct PopupObjectContext {
    Engine::Ref<Engine::Transform> parent;
    int Sibling = 0;
    Engine::Vector3 Position;

    PopupObjectContext& CopyFrom(Engine::Transform* transform) {
        parent = Engine::Ref<Engine::Transform>(transform->parent());
        Sibling = transform->GetSiblingIndex();
        Position = transform->position();
        return *this;
    }
    PopupObjectContext& CopyTo(Engine::Transform* transform) {
        transform->SetParent(parent.get(), false);
        transform->SetSiblingIndex(Sibling);
        transform->SetPosition(Position);
        return *this;
    }
};

}  // namespace Tarn::UI
