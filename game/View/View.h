#pragma once
// A view: one way of looking at the game (a named settings asset). Minimal for now: the view
// work adds its cameras, depth and the rest.
#include <string_view>

#include "engine/assets/ScriptableObject.h"

namespace Tarn {

class View : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "View"; }
};

}  // namespace Tarn
