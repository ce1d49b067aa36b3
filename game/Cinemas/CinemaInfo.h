#pragma once
// A cinema (cut-scene video), looked up by "Cinema/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class CinemaInfo : public Settings::InfoBase {
public:
    CinemaInfo() : InfoBase(Settings::BaseType::Cinema) {}

    static void Reflect(Engine::TypeBuilder<CinemaInfo>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
