/*
 * Pairs a font type with its display, as set-up data for an in-game part.
 */
#include "game/UI/Ingame/TweenTextGroup.h"

#include "game/UI/Ingame/TweenTextHandler.h"

namespace Tarn::UI {

void TweenTextGroup::Reflect(Engine::TypeBuilder<TweenTextGroup>& t) {
    t.Field("Type", &TweenTextGroup::Type);
    t.Field("Handler", &TweenTextGroup::Handler);
}

}  // namespace Tarn::UI
