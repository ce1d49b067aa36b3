#pragma once
// The cursor an interactive point asks for, chosen by progress; Unknown when no entry applies.
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Conditions/ConditionalBase.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn::Common {

class ConditionalCusror : public ConditionalBase {
public:
    UI::CursorTarget GetCursorTarget() const;

    static void Reflect(Engine::TypeBuilder<ConditionalCusror>& t);
};

}  // namespace Tarn::Common
