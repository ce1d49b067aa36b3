#pragma once
// A flag, looked up by "Flag/<group>/<target>". Every flag key the content uses is a row.
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class FlagInfo : public Settings::InfoBase {
public:
    FlagInfo() : InfoBase(Settings::BaseType::Flag) {}

    static void Reflect(Engine::TypeBuilder<FlagInfo>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
