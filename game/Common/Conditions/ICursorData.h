#pragma once
// The payload of a cursor entry: the software cursor's target kind.
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn::Common {

class ICursorData {
public:
    virtual ~ICursorData() = default;
    virtual UI::CursorTarget cursorTarget() const = 0;
};

}  // namespace Tarn::Common
