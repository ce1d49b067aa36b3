#pragma once
// One reel of a special combination and the image it must show.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

class SlotGroup;

struct SlotLockAnswer {
    Engine::Ref<SlotGroup> targetGroup;
    Engine::Ref<Engine::Image> targetAnswer;

    static void Reflect(Engine::TypeBuilder<SlotLockAnswer>& t);
};

}  // namespace Tarn::Puzzles
