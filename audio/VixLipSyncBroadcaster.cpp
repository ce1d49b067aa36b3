/*
 * Finds the baked lip-sync data for a voice clip and plays it on the baked player of the same
 * object, whose frames go out to the listeners. Init must supply the data handler before
 * PlayLipSync can find a key. A failed lookup stops the line that was playing, so the mouth does
 * not go on with old data.
 */
#include "audio/VixLipSyncBroadcaster.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"

namespace Vix {

void VixLipSyncBroadcaster::Awake() {
    MonoSingleton::Awake();
    // A duplicate leaves m_lipSyncPlayer empty, so its OnDestroy has no callback to remove.
    if (IsDuplicate()) return;
    Engine::BakedLipSyncPlayer* player = GetComponent<Engine::BakedLipSyncPlayer>();
    if (!player) player = gameObject()->AddComponent<Engine::BakedLipSyncPlayer>();
    m_lipSyncPlayer = Engine::Ref<Engine::BakedLipSyncPlayer>(player);
    player->OnLipSyncUpdate.Add(
        Engine::Callback<const Engine::LipSyncFrame&>::Bind<&VixLipSyncBroadcaster::OnFrame>(this));
}

void VixLipSyncBroadcaster::OnDestroy() {
    if (Engine::BakedLipSyncPlayer* player = m_lipSyncPlayer.get())
        player->OnLipSyncUpdate.Remove(
            Engine::Callback<const Engine::LipSyncFrame&>::Bind<&VixLipSyncBroadcaster::OnFrame>(this));
    MonoSingleton::OnDestroy();
}

void VixLipSyncBroadcaster::Init(std::shared_ptr<VixAudioDataHandler> audioDataHandler) {
    m_audioDataHandler = std::move(audioDataHandler);
}

void VixLipSyncBroadcaster::StopLipSync() {
    if (Engine::BakedLipSyncPlayer* player = m_lipSyncPlayer.get()) player->Stop();
}

void VixLipSyncBroadcaster::PlayLipSync(const std::string& audioKey, const ClipPtr& playClip) {
    // A handler not yet set counts as a key without data.
    const AudioData* data = m_audioDataHandler ? m_audioDataHandler->GetAudioData(audioKey) : nullptr;
    if (!data) {
        StopLipSync();
        Engine::Debug::LogWarning("VixLipSyncBroadcaster.PlayLipSync: Audio data not found. audio key: " +
                                  audioKey);
        return;
    }
    const int index = m_audioDataHandler->IndexOf(audioKey, playClip);
    // The baked list may be shorter than the clip list or have empty slots. With two baked
    // entries, index 2 is refused before the list is read, and so is a null entry at index 1.
    if (index < 0 || index >= static_cast<int>(data->lipBakedDatas.size()) ||
        !data->lipBakedDatas[static_cast<size_t>(index)]) {
        StopLipSync();
        Engine::Debug::LogWarning("VixLipSyncBroadcaster.PlayLipSync: Clip not found. audio key: " +
                                  audioKey);
        return;
    }
    // The mouth moves with the sound: both wait the key's delay.
    if (Engine::BakedLipSyncPlayer* player = m_lipSyncPlayer.get())
        player->Play(data->lipBakedDatas[static_cast<size_t>(index)], data->Delay);
}

}  // namespace Vix

template struct Engine::RegisterComponent<Vix::VixLipSyncBroadcaster>;
