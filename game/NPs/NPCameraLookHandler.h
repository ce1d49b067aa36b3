#pragma once
// A look that plays out in the scene: the progress scrubs an animator state, a loop sounds while
// the progress rises, full progress plays the finish sound and animation, and flags tell the flow
// that the look succeeded and that its finish animation has ended.
#include <memory>
#include <string>

#include "audio/VixAudioTrack.h"
#include "engine/async/Task.h"
#include "game/Common/AnimationTrigger.h"
#include "game/NPs/NPCameraLookBase.h"

namespace Tarn::NPs {

class NPCameraLookHandler : public NPCameraLookBase {
public:
    Common::AnimationTrigger progressAnimation;
    Common::AnimationTrigger finishAnimation;
    std::string successKey;
    std::string animEndKey;
    std::string progressingSoundKey;
    std::string finishSoundKey;

    void OnEnable() override;
    void OnDisable() override;
    void OnProgressing(float progress) override;
    void OnSuccess() override;
    void OnResetProgress() override;
    void OnProgressUp() override;
    void OnProgressDown() override;

    void UpdateAnimation(float value);
    Engine::Task<void> KickSuccess();
    static void SetFlag_True(const std::string& key);
    static void SetFlag_False(const std::string& key);
    static bool GetFlag(const std::string& key);
    void StartProgressSound();
    void StopProgressSound();
    bool IsProgressSoundPlaying() const { return static_cast<bool>(m_track); }

    static void Reflect(Engine::TypeBuilder<NPCameraLookHandler>& t);

private:
    Engine::Ref<Vix::VixAudioTrack> m_track;
};

}  // namespace Tarn::NPs
