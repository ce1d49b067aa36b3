#pragma once
// A chip of the gift box: its identity and the holder it belongs to while it sits in a slot.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

class GiftLockChip : public Engine::MonoBehaviour {
public:
    int m_index = 0;
    Engine::Ref<Engine::Transform> Parent;

    int Index() const { return m_index; }
    // Records the chip's current parent as its holder.
    void GetParent() { Parent = transform()->parent(); }
    // Keeps the chip's world position and rotation.
    void SetParent(Engine::Transform* parent) { transform()->SetParent(parent, true); }

    static void Reflect(Engine::TypeBuilder<GiftLockChip>& t);
};

}  // namespace Tarn::Puzzles
