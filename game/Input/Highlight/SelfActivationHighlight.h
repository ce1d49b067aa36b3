#pragma once
// A highlight that switches its own object.
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Highlight/TargetObjectActivationHighlight.h"

namespace Tarn::Inputs::Highlight {

class SelfActivationHighlight : public TargetObjectActivationHighlight {
public:
    Engine::GameObject* _target() const override { return gameObject(); }

    static void Reflect(Engine::TypeBuilder<SelfActivationHighlight>& t);
};

}  // namespace Tarn::Inputs::Highlight
