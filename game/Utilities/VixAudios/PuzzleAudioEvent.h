#pragma once
// An audio moment of a puzzle ("Perform Music Box", "JigsawFinished" ...). It travels as an
// AudioEventSenderBase.
#include <string>
#include <utility>

#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

namespace Tarn::Utilities {

class PuzzleAudioEvent : public AudioEventSenderBase {
public:
    explicit PuzzleAudioEvent(std::string _eventName) : AudioEventSenderBase(std::move(_eventName)) {}
};

}  // namespace Tarn::Utilities
