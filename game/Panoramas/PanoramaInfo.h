#pragma once
// A panorama, looked up by "Panorama/<group>/<target>"; events refer to rows owned by the table.
#include "audio/Audio3DSettings.h"
#include "engine/reflection/Reflection.h"
#include "game/Panoramas/PanoramaMode.h"
#include "game/Settings/InfoBase.h"
#include "game/Settings/SceneField.h"

namespace Tarn {

class PanoramaInfo : public Settings::InfoBase {
public:
    PanoramaInfo() : InfoBase(Settings::BaseType::Panorama) {}

    // Cut enters with the Cut fade timings, anything else with the Common ones.
    Panoramas::PanoramaMode Mode = Panoramas::PanoramaMode::Common;
    // Its scene name is the address it loads by and the name it unloads by.
    Settings::SceneField Scene;
    // Installed for 3D tracks when this panorama becomes current.
    Vix::Audio3DSettings spatialAudioSettings;

    static void Reflect(Engine::TypeBuilder<PanoramaInfo>& t);
};

}  // namespace Tarn
