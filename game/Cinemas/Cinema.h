#pragma once
// The load state of one cinema's clip, kept by the cinema manager per cinema key.
#include <memory>

#include "engine/events/ListenerList.h"
#include "engine/video/VideoClip.h"
#include "game/Cinemas/CinemaStatus.h"

namespace Tarn::Cinemas {

class Cinema {
public:
    std::shared_ptr<Engine::VideoClip> Clip;
    CinemaStatus Status = CinemaStatus::Loading;
    // Run once the clip has arrived, in the order added.
    Engine::ListenerList<> OnLoaded{Engine::WalkRule::Live};
};

}  // namespace Tarn::Cinemas
