#pragma once
// The settings page's widgets: the four volume sliders (which drive the channels while they move
// and play samples when pressed and released), the motion and haptics labels and the two
// language entries with their hints. Show and Hide switch the page's object; the controller on
// it saves when it goes.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace Tarn::Common {
class DeviceData;
}

namespace Tarn::UI {

class SystemSettingDisplay : public Engine::MonoBehaviour {
public:
    static constexpr float kPressTweenTime = 0.1f;
    static constexpr float kSampleFadeIn = 0.2f;
    static constexpr float kSampleFadeOut = 5.0f;
    static constexpr float kSampleRestWait = 7.0f;

    Engine::Ref<Engine::Text> m_languageText, m_languageTextCollider, m_languageHintText;
    Engine::Ref<Engine::Text> m_voiceLanguageText, m_voiceLanguageTextCollider, m_voiceLanguageHintText;
    Engine::Ref<Engine::Text> m_motionModeText, m_motionModeTextCollider;
    Engine::Ref<Engine::Text> m_vibrationText, m_vibrationTextCollider;
    Engine::Ref<Engine::Slider> m_BGMVolume, m_SEVolume, m_voiceVolume, m_ambienceVolume;
    std::string m_keyMotionOn, m_keyMotionOff, m_keyVibrationOn, m_keyVibrationOff;
    std::string m_soundDownSample, m_soundUpSample, m_bgmSample, m_voiceSample;

    void Show();
    void Hide();
    // The sliders at the stored volumes; the first call also ties them to the channels.
    void Setup(const Common::DeviceData& data);
    void UpdateMotionMode(bool isMotion);
    void UpdateVibration(bool isEnable);
    void UpdateLanguage();
    void UpdateVoiceLanguage();
    void SetLanguageHint(bool show);
    void SetLanguageColor(bool canSetLanguage);
    void SetVoiceLanguageColor(bool canSetLanguage);
    // The record's four volumes from the sliders, each rounded to two decimals.
    void UpdateSetting(Common::DeviceData& data) const;
    // Two decimals, ties to even, of the value as a double (0.125 gives 0.12).
    static float GetRound2Value(float value);
    static std::string GetMessage(const std::string& key);

    bool IsPlayingSampleBGM() const { return m_isPlayingSampleBGM; }
    bool IsLocking() const { return m_isLocking; }

    static void Reflect(Engine::TypeBuilder<SystemSettingDisplay>& t);

private:
    void OnBGMDown();
    void OnBGMUp();
    void OnSEDown();
    void OnSEUp();
    void OnVoiceUp();
    void Released(const char* name, float value);
    // Clears the sample mark after the rest; a member task, so it ends with the page and never
    // touches it after.
    Engine::Task<void> RestSampleBGM();

    bool m_isPlayingSampleBGM = false;
    bool m_isLocking = false;
    bool m_tied = false;
};

}  // namespace Tarn::UI
