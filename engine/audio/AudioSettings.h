#pragma once
// The audio output's facts and its configuration-changed notification (a device plugged in or
// out). The platform raises it; tests raise it themselves.
#include "engine/events/ListenerList.h"

namespace Engine {

class AudioSettings {
public:
    // The argument says whether the output device itself changed.
    static ListenerList<bool>& OnAudioConfigurationChanged();
    static void RaiseConfigurationChanged(bool deviceWasChanged);
    static int outputSampleRate();
};

}  // namespace Engine
