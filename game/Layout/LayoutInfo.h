#pragma once
// A layout (a set of positions items are put on), looked up by "Layout/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class LayoutInfo : public Settings::InfoBase {
public:
    LayoutInfo() : InfoBase(Settings::BaseType::Layout) {}

    static void Reflect(Engine::TypeBuilder<LayoutInfo>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
