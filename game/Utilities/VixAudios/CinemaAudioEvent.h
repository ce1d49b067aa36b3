#pragma once
// An audio moment of a cinema, triggered when the video time first reaches delay (seconds).
// It travels as an AudioEventSenderBase.
#include <string>
#include <utility>

#include "engine/reflection/TypeBuilder.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

namespace Tarn::Utilities {

class CinemaAudioEvent : public AudioEventSenderBase {
public:
    CinemaAudioEvent() = default;
    CinemaAudioEvent(std::string _eventName, float _delay)
        : AudioEventSenderBase(std::move(_eventName)), delay(_delay) {}

    float delay = 0;

    // Read from the cinema rows.
    static void Reflect(Engine::TypeBuilder<CinemaAudioEvent>& t);
};

}  // namespace Tarn::Utilities
