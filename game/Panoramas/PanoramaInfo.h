#pragma once
// A panorama, looked up by "Panorama/<group>/<target>"; events refer to rows owned by the table.
// Minimal for now: the key fields only; the panorama work adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class PanoramaInfo : public Settings::InfoBase {
public:
    PanoramaInfo() : InfoBase(Settings::BaseType::Panorama) {}

    static void Reflect(Engine::TypeBuilder<PanoramaInfo>& t);
};

}  // namespace Tarn
