#pragma once
// A transition key for one pair of views.
#include <memory>
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn {

class View;

struct ViewOverrideSetup {
    std::shared_ptr<View> from;
    std::shared_ptr<View> to;
    std::string transitionKey;

    static void Reflect(Engine::TypeBuilder<ViewOverrideSetup>& t);
};

}  // namespace Tarn
