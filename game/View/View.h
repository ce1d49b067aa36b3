#pragma once
// A view: one way of looking at the game, a settings asset that is equal to every view of its
// name. Minimal for now: the view work adds its cameras, depth and the rest.
#include <string_view>

#include "game/Common/UniqueNameSO.h"

namespace Tarn {

class View : public Common::UniqueNameSO {
public:
    std::string_view GetTypeName() const override { return "View"; }
};

}  // namespace Tarn
