#pragma once
// One move of a gift-lock turn: the chip in From lands in To.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

class GiftLockSlot;

struct GiftLockTarget {
    Engine::Ref<GiftLockSlot> From;
    Engine::Ref<GiftLockSlot> To;

    static void Reflect(Engine::TypeBuilder<GiftLockTarget>& t);
};

}  // namespace Tarn::Puzzles
