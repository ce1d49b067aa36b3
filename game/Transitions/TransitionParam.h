#pragma once
// A view transition, looked up by "Transition/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class TransitionParam : public Settings::InfoBase {
public:
    TransitionParam() : InfoBase(Settings::BaseType::Transition) {}

    static void Reflect(Engine::TypeBuilder<TransitionParam>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
