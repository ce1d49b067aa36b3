/*
 * Adds no fields of its own; the inherited target goes unused, since _target returns the own
 * object.
 */
#include "game/Input/Highlight/SelfActivationHighlight.h"

namespace Tarn::Inputs::Highlight {

void SelfActivationHighlight::Reflect(Engine::TypeBuilder<SelfActivationHighlight>& t) {
    t.Base<TargetObjectActivationHighlight>();
}

}  // namespace Tarn::Inputs::Highlight
