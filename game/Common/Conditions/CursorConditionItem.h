/*
 * Pairs an item key with a cursor; ConditionalCusror asks with an empty value, which an entry with
 * a non-empty ItemKey does not pass.
 */
#pragma once
// A cursor entry on ConditionItem.
#include "game/Common/Conditions/ConditionItem.h"
#include "game/Common/Conditions/ICursorData.h"

namespace Tarn::Common {

class CursorConditionItem : public ConditionItem, public ICursorData {
public:
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;
    UI::CursorTarget cursorTarget() const override { return CursorTarget; }

    static void Reflect(Engine::TypeBuilder<CursorConditionItem>& t);
};

}  // namespace Tarn::Common
