/*
 * Pairs a flag test with a cursor; the flag is asked at each search, so the entry stops counting
 * once the flag is cleared.
 */
#pragma once
// A cursor entry on ConditionFlag.
#include "game/Common/Conditions/ConditionFlag.h"
#include "game/Common/Conditions/ICursorData.h"

namespace Tarn::Common {

class CursorConditionFlag : public ConditionFlag, public ICursorData {
public:
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;
    UI::CursorTarget cursorTarget() const override { return CursorTarget; }

    static void Reflect(Engine::TypeBuilder<CursorConditionFlag>& t);
};

}  // namespace Tarn::Common
