#pragma once
// The mouth of the voice playing now: a scene-component singleton that plays a line's baked
// lip-sync data on the baked player of its object and passes every frame on to OnLipSync. The
// data of a clip is the entry's lipBakedDatas at the clip's index. The player makes no sound (the
// voice channel plays the clip), and it starts when the line's sound does: after the key's delay.
#include <memory>
#include <string>

#include "audio/VixAudioDataHandler.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/BakedLipSyncPlayer.h"
#include "engine/events/ListenerList.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Vix {

class VixLipSyncBroadcaster : public Basalt::MonoSingleton<VixLipSyncBroadcaster> {
public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;

    Engine::ListenerList<const Engine::LipSyncFrame&> OnLipSync{Engine::WalkRule::Snapshot};

    void Init(std::shared_ptr<VixAudioDataHandler> audioDataHandler);
    // Starts the baked data of that clip of the key, replacing any line's; a key or clip without
    // data warns and leaves the mouth at rest.
    void PlayLipSync(const std::string& audioKey, const ClipPtr& playClip);
    void StopLipSync();
    Engine::BakedLipSyncPlayer* Player() const { return m_lipSyncPlayer.get(); }

    void Awake() override;
    void OnDestroy() override;
    static void Reflect(Engine::TypeBuilder<VixLipSyncBroadcaster>&) {}

private:
    void OnFrame(const Engine::LipSyncFrame& frame) { OnLipSync.Invoke(frame); }

    Engine::Ref<Engine::BakedLipSyncPlayer> m_lipSyncPlayer;
    std::shared_ptr<VixAudioDataHandler> m_audioDataHandler;
};

inline const Engine::RegisterComponent<VixLipSyncBroadcaster> kVixLipSyncBroadcasterComponent;

}  // namespace Vix
