#pragma once
// A pocket's two looks: closed and open.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

struct PocketDisplay {
    Engine::Ref<Engine::Image> before;
    Engine::Ref<Engine::Image> after;

    void Open();

    static void Reflect(Engine::TypeBuilder<PocketDisplay>& t);
};

}  // namespace Tarn::Puzzles
