#pragma once
// An item was obtained ("Get_" + key) or used ("Use_" + key); raised under its own type.
#include <string>
#include <utility>

#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

namespace Tarn::Utilities {

class ItemAudioEvent : public AudioEventSenderBase {
public:
    explicit ItemAudioEvent(std::string _eventName) : AudioEventSenderBase(std::move(_eventName)) {}
};

}  // namespace Tarn::Utilities
