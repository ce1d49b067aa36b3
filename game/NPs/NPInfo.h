#pragma once
// An interactive point (a character or an object), looked up by "NPC/<group>/<target>" or
// "NPO/<group>/<target>". Its kind is its table's: the table's sync step sets it, so the
// parameterless form (needed to read rows from an asset) starts as Unknown.
// Minimal for now: the key fields only; the interactive-point work adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class NPInfo : public Settings::InfoBase {
public:
    explicit NPInfo(Settings::BaseType type = Settings::BaseType::Unknown) : InfoBase(type) {}

    static void Reflect(Engine::TypeBuilder<NPInfo>& t);
};

}  // namespace Tarn
