#pragma once
// The stream of lip-sync samples of the voice playing now. Stands in until the voice player
// comes: whoever plays a voice (and tests) publishes samples, and every subscriber gets each one.
#include "engine/audio/LipSyncSprite.h"
#include "engine/events/ListenerList.h"
#include "framework/Utilities/Singleton.h"

namespace Vix {

class VixLipSyncBroadcaster : public Basalt::Singleton<VixLipSyncBroadcaster> {
public:
    Engine::ListenerList<const Engine::LipSyncSample&> OnLipSync{Engine::WalkRule::Snapshot};
    void Publish(const Engine::LipSyncSample& sample) { OnLipSync.Invoke(sample); }

private:
    friend class Basalt::Singleton<VixLipSyncBroadcaster>;
    VixLipSyncBroadcaster() = default;
};

}  // namespace Vix
