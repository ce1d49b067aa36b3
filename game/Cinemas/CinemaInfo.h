#pragma once
// One cinema (cut-scene video), looked up by "Cinema/<group>/<target>": the clip's address and
// the items timed against the video clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Cinemas/CinemaOSInfo.h"
#include "game/Cinemas/CinemaSoundInfo.h"
#include "game/Cinemas/DynamicTextInfo.h"
#include "game/Settings/InfoBase.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"

namespace Tarn::Cinemas {

class CinemaInfo : public Settings::InfoBase {
public:
    CinemaInfo() : InfoBase(Settings::BaseType::Cinema) {}

    std::string Path;
    std::vector<CinemaOSInfo> StaticOS;
    std::vector<DynamicTextInfo> DynamicOS;
    std::vector<std::shared_ptr<Utilities::CinemaAudioEvent>> AudioEvents;
    std::vector<CinemaSoundInfo> Sounds;

    static void Reflect(Engine::TypeBuilder<CinemaInfo>& t);
};

}  // namespace Tarn::Cinemas
