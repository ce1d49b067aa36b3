/*
 * Pairs a condition that always holds with a cursor, so a cursor list has an answer when none of
 * its other entries passes.
 */
#pragma once
// A cursor entry on ConditionDefault.
#include "game/Common/Conditions/ConditionDefault.h"
#include "game/Common/Conditions/ICursorData.h"

namespace Tarn::Common {

class CursorConditionDefault : public ConditionDefault, public ICursorData {
public:
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;
    UI::CursorTarget cursorTarget() const override { return CursorTarget; }

    static void Reflect(Engine::TypeBuilder<CursorConditionDefault>& t);
};

}  // namespace Tarn::Common
