#pragma once
// A button known without knowing its kind (a collider or a UI button).
#include "engine/ui/PersistentEvent.h"

namespace Tarn::Puzzles {

class IButton {
public:
    virtual ~IButton() = default;
    virtual Engine::PersistentEvent<>& onClick() = 0;
};

}  // namespace Tarn::Puzzles
