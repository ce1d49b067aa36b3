#pragma once
// One language a picker offers, with the mark shown on its button while it is the chosen one.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
}

namespace Tarn::UI {

struct Selection {
    std::string LanguageKey;
    Engine::Ref<Engine::Image> Selected;

    static void Reflect(Engine::TypeBuilder<Selection>& t);
};

}  // namespace Tarn::UI
