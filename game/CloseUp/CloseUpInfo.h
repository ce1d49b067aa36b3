#pragma once
// A close-up, looked up by "CloseUp/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class CloseUpInfo : public Settings::InfoBase {
public:
    CloseUpInfo() : InfoBase(Settings::BaseType::CloseUp) {}

    static void Reflect(Engine::TypeBuilder<CloseUpInfo>& t);
};

}  // namespace Tarn
