/*
 * Pairs a story-progress test with a cursor; with GameFlowId 100 the entry passes at open node 101
 * but not at 100.
 */
#pragma once
// A cursor entry on ConditionGameFlow.
#include "game/Common/Conditions/ConditionGameFlow.h"
#include "game/Common/Conditions/ICursorData.h"

namespace Tarn::Common {

class CursorConditionGameFlow : public ConditionGameFlow, public ICursorData {
public:
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;
    UI::CursorTarget cursorTarget() const override { return CursorTarget; }

    static void Reflect(Engine::TypeBuilder<CursorConditionGameFlow>& t);
};

}  // namespace Tarn::Common
