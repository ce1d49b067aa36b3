/*
 * Pairs a puzzle test with a cursor.
 */
#pragma once
// A cursor entry on ConditionPuzzle.
#include "game/Common/Conditions/ConditionPuzzle.h"
#include "game/Common/Conditions/ICursorData.h"

namespace Tarn::Common {

class CursorConditionPuzzle : public ConditionPuzzle, public ICursorData {
public:
    // Unknown unless it is set, the same value a cursor list gives when no entry applies.
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;
    UI::CursorTarget cursorTarget() const override { return CursorTarget; }

    static void Reflect(Engine::TypeBuilder<CursorConditionPuzzle>& t);
};

}  // namespace Tarn::Common
