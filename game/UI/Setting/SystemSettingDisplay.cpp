/*
 * Draws the settings page's widgets and lets the player hear a volume while setting it. Setup
 * fills the sliders and, the first time, ties their listeners: each value change goes straight to
 * its audio channel, while presses and releases play samples and hold the lock the controller
 * checks before using the d-pad. The Update and Set methods redraw labels from values the caller
 * passes or from LanguageManager. Nothing is stored here; UpdateSetting only copies the rounded
 * slider values into the caller's record.
 */
#include "game/UI/Setting/SystemSettingDisplay.h"

#include <cfenv>
#include <cmath>

#include "audio/BGMManager.h"
#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixMusicPlayer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common/Datas/DeviceData.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::UI {

namespace {
const Engine::Color kWhite(1, 1, 1, 1);
// Each channel is 150 / 255, about 0.59, at full alpha; used for the language labels while they
// are locked.
const Engine::Color kGrey(150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1);

Vix::VixAudioManager* Audio() {
    return Vix::VixAudioManager::IsDestroyed() ? nullptr : Vix::VixAudioManager::I();
}
Vix::BGMManager* Bgm() {
    return Vix::BGMManager::IsDestroyed() ? nullptr : Vix::BGMManager::I();
}
// An unset label is skipped, so a layout may leave some of them out.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.get()) t->SetText(text);
}
void SetColor(const Engine::Ref<Engine::Text>& label, const Engine::Color& c) {
    if (Engine::Text* t = label.get()) t->SetColor(c);
}
// A touch area's label takes the colour but keeps its own alpha: it is clear, so that the visible
// label is not drawn a second time over itself.
void SetColliderColor(const Engine::Ref<Engine::Text>& collider, const Engine::Color& c) {
    if (Engine::Text* t = collider.get()) t->SetColor(Engine::Color(c.r, c.g, c.b, t->color().a));
}
// The fallback decides what a missing slider means: UpdateSetting passes the stored volume to keep
// it, the music handlers pass 0.
float ValueOf(const Engine::Ref<Engine::Slider>& slider, float fallback) {
    const Engine::Slider* s = slider.get();
    return s ? s->value() : fallback;
}
}  // namespace

void SystemSettingDisplay::Show() {
    gameObject()->SetActive(true);
}

void SystemSettingDisplay::Hide() {
    gameObject()->SetActive(false);
}

// Refreshes the slider positions on each call but ties the listeners only once. The sliders must
// be set when this first runs, as one assigned later would never be tied.
void SystemSettingDisplay::Setup(const Common::DeviceData& data) {
    struct Volume {
        Engine::Slider* slider;
        float value;
    };
    // Set without notifying, so loading does not run the listeners below on a repeated call;
    // LoadSetting gives the channels their volumes itself.
    for (Volume v :
         {Volume{m_BGMVolume.get(), data.MusicVolume}, Volume{m_SEVolume.get(), data.SoundVolume},
          Volume{m_voiceVolume.get(), data.VoiceVolume}, Volume{m_ambienceVolume.get(), data.AmbienceVolume}})
        if (v.slider) v.slider->SetValueWithoutNotify(v.value);
    // A second pass would tie everything again, and one release would then play its sample and log
    // its line twice.
    if (m_tied) return;
    m_tied = true;
    // Only the addresses are used. Four separate objects have four different addresses even with
    // equal values, so each callback gets a key of its own next to the shared this.
    static const char kMusic = 0, kSound = 0, kVoice = 0, kAmbience = 0;
    if (Engine::Slider* s = m_BGMVolume.get())
        s->onValueChanged().AddListener(Engine::Callback<float>::Make(this, &kMusic, [](float v) {
            // The manager is looked up at each change and not captured, so a slider moved after it
            // is destroyed does nothing.
            if (Vix::VixAudioManager* audio = Audio()) audio->Music().SetPlayerVolume(v);
        }));
    if (Engine::Slider* s = m_SEVolume.get())
        s->onValueChanged().AddListener(Engine::Callback<float>::Make(this, &kSound, [](float v) {
            if (Vix::VixAudioManager* audio = Audio()) audio->Sound().SetVolume(v);
        }));
    if (Engine::Slider* s = m_voiceVolume.get())
        s->onValueChanged().AddListener(Engine::Callback<float>::Make(this, &kVoice, [](float v) {
            if (Vix::VixAudioManager* audio = Audio()) audio->Voice().SetVolume(v);
        }));
    if (Engine::Slider* s = m_ambienceVolume.get())
        s->onValueChanged().AddListener(Engine::Callback<float>::Make(this, &kAmbience, [](float v) {
            if (Vix::VixAudioManager* audio = Audio()) audio->Ambience().SetVolume(v);
        }));

    // Presses and releases; every slider locks the d-pad while it is held.
    using Handler = void (SystemSettingDisplay::*)();
    // A typed null: a bare nullptr would also convert, but the name shows at the calls below which
    // sliders have no sample.
    const Handler none = nullptr;
    // This lambda captures by reference because it is used only inside Setup. The two
    // subscriptions it makes live on after Setup returns, so they copy what they need; name points
    // to a string literal and stays valid. AddTo ties them to this component's life.
    auto tieOr = [&](Engine::Slider* slider, Handler onDown, Handler onUp, const char* name) {
        if (!slider) return;
        Engine::Ref<Engine::Slider> ref(slider);
        Engine::Rx::OnPointerDownAsObservable(slider->gameObject())
            .Subscribe([this, onDown](Engine::PointerEventData*) {
                // Read by the controller through IsLocking: from here until the release its d-pad
                // input is ignored.
                m_isLocking = true;
                if (onDown) (this->*onDown)();
            })
            .AddTo(this);
        Engine::Rx::OnPointerUpAsObservable(slider->gameObject())
            .Subscribe([this, onUp, ref, name](Engine::PointerEventData*) {
                m_isLocking = false;
                if (onUp) (this->*onUp)();
                // Logged on release, not on each change, so one drag gives one line. If the slider
                // is gone by then, the Ref is null and 0 is logged.
                Released(name, ValueOf(ref, 0));
            })
            .AddTo(this);
    };
    tieOr(m_BGMVolume.get(), &SystemSettingDisplay::OnBGMDown, &SystemSettingDisplay::OnBGMUp, "Music");
    tieOr(m_SEVolume.get(), &SystemSettingDisplay::OnSEDown, &SystemSettingDisplay::OnSEUp, "Sound");
    tieOr(m_voiceVolume.get(), none, &SystemSettingDisplay::OnVoiceUp, "Voice");
    // No samples for ambience, but it is still tied for the lock and the log line.
    tieOr(m_ambienceVolume.get(), none, none, "Ambience");
}

void SystemSettingDisplay::Released(const char* name, float value) {
    Engine::Debug::Log(Engine::Format("[Settings] {0} volume {1:0.00}", name, value));
}

// The sample plays through the same channel the slider controls, so it is heard at the volume
// being set.
void SystemSettingDisplay::OnSEDown() {
    if (Vix::VixAudioManager* audio = Audio()) audio->Sound().PlayOneShot(m_soundDownSample);
}

void SystemSettingDisplay::OnSEUp() {
    if (Vix::VixAudioManager* audio = Audio()) audio->Sound().PlayOneShot(m_soundUpSample);
}

void SystemSettingDisplay::OnVoiceUp() {
    Vix::VixAudioManager* audio = Audio();
    if (!audio) return;
    // Stops the previous sample first; without this, quick repeated releases would lay several
    // voice lines over each other.
    audio->Voice().StopOneShot();
    audio->Voice().PlayOneShot(m_voiceSample);
}

// Music is continuous, so a press either adjusts what is already playing or starts a sample when
// there is silence. OnBGMUp undoes only the second case.
void SystemSettingDisplay::OnBGMDown() {
    Vix::BGMManager* bgm = Bgm();
    if (!bgm) return;
    const float v = ValueOf(m_BGMVolume, 0);
    bgm->SetPlayerVolume(kPressTweenTime, v);
    // A sample only where nothing plays: at home, not under the story's music.
    if (bgm->PlayingKey().empty() && !m_isPlayingSampleBGM) {
        bgm->PlayBGM(m_bgmSample, kSampleFadeIn, v);
        // Marks the music as this page's own, so that the release may stop it. It stays set until
        // RestSampleBGM has waited, so a new press during the fade-out starts no second sample.
        m_isPlayingSampleBGM = true;
    }
}

void SystemSettingDisplay::OnBGMUp() {
    Vix::BGMManager* bgm = Bgm();
    if (!bgm) return;
    bgm->SetPlayerVolume(kPressTweenTime, ValueOf(m_BGMVolume, 0));
    // Music that was playing before the press is not ours: only its volume is changed and it plays
    // on.
    if (!m_isPlayingSampleBGM) return;
    bgm->StopBGM(kSampleFadeOut);
    // Not awaited: the release handler returns at once and the flag is cleared later.
    RestSampleBGM().Forget();
}

Engine::Task<void> SystemSettingDisplay::RestSampleBGM() {
    co_await Engine::Delay(kSampleRestWait);
    m_isPlayingSampleBGM = false;
}

// Looks the word up in the current language, so it has to be called again after a language change;
// HandleLanguage does that. The visible label and its touch area get the same text.
void SystemSettingDisplay::UpdateMotionMode(bool isMotion) {
    const std::string text = GetMessage(isMotion ? m_keyMotionOn : m_keyMotionOff);
    SetText(m_motionModeText, text);
    SetText(m_motionModeTextCollider, text);
}

void SystemSettingDisplay::UpdateVibration(bool isEnable) {
    const std::string text = GetMessage(isEnable ? m_keyVibrationOn : m_keyVibrationOff);
    SetText(m_vibrationText, text);
    SetText(m_vibrationTextCollider, text);
}

void SystemSettingDisplay::UpdateLanguage() {
    const std::string& name = Languages::LanguageManager::I()->DisplayName();
    SetText(m_languageText, name);
    SetText(m_languageTextCollider, name);
}

void SystemSettingDisplay::UpdateVoiceLanguage() {
    const std::string name = Languages::LanguageManager::I()->VoiceLanguageDisplayName();
    SetText(m_voiceLanguageText, name);
    SetText(m_voiceLanguageTextCollider, name);
}

// One flag drives two opposite things: with show true the hints appear and the four labels stop
// catching touches, with show false the hints go and the labels can be pressed. The loops go over
// pointers to the Refs, so no Ref is copied and unset labels are passed over.
void SystemSettingDisplay::SetLanguageHint(bool show) {
    for (const auto* hint : {&m_languageHintText, &m_voiceLanguageHintText})
        if (Engine::Text* t = hint->get()) t->gameObject()->SetActive(show);
    for (const auto* label :
         {&m_languageText, &m_languageTextCollider, &m_voiceLanguageText, &m_voiceLanguageTextCollider})
        if (Engine::Text* t = label->get()) t->SetRaycastTarget(!show);
}

// With false, the visible label turns grey, while the touch area takes the grey and keeps its own
// alpha.
void SystemSettingDisplay::SetLanguageColor(bool canSetLanguage) {
    const Engine::Color& c = canSetLanguage ? kWhite : kGrey;
    SetColor(m_languageText, c);
    SetColliderColor(m_languageTextCollider, c);
}

void SystemSettingDisplay::SetVoiceLanguageColor(bool canSetLanguage) {
    const Engine::Color& c = canSetLanguage ? kWhite : kGrey;
    SetColor(m_voiceLanguageText, c);
    SetColliderColor(m_voiceLanguageTextCollider, c);
}

// Changes the four volumes and no other option. A missing slider writes back the volume already in
// the record, rounded like the rest.
void SystemSettingDisplay::UpdateSetting(Common::DeviceData& data) const {
    data.MusicVolume = GetRound2Value(ValueOf(m_BGMVolume, data.MusicVolume));
    data.SoundVolume = GetRound2Value(ValueOf(m_SEVolume, data.SoundVolume));
    data.VoiceVolume = GetRound2Value(ValueOf(m_voiceVolume, data.VoiceVolume));
    data.AmbienceVolume = GetRound2Value(ValueOf(m_ambienceVolume, data.AmbienceVolume));
}

// Rounds to two decimals: 0.347 gives 34.7, then 35, then 0.35. On a tie the even number wins, so
// 0.625 gives 62.5 and becomes 0.62, while 0.375 gives 37.5 and becomes 0.38.
float SystemSettingDisplay::GetRound2Value(float value) {
    // nearbyint rounds in the current mode, which the game never leaves: to nearest, ties to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::string SystemSettingDisplay::GetMessage(const std::string& key) {
    return Languages::LanguageManager::I()->GetMessage(key);
}

// Registers the widgets, message keys and sample names under fixed strings, so a renamed member
// keeps its old registered name until the string is changed too. The lock, the tied flag and the
// sample flag are runtime state and stay out.
void SystemSettingDisplay::Reflect(Engine::TypeBuilder<SystemSettingDisplay>& t) {
    t.Field("m_languageText", &SystemSettingDisplay::m_languageText);
    t.Field("m_languageTextCollider", &SystemSettingDisplay::m_languageTextCollider);
    t.Field("m_languageHintText", &SystemSettingDisplay::m_languageHintText);
    t.Field("m_voiceLanguageText", &SystemSettingDisplay::m_voiceLanguageText);
    t.Field("m_voiceLanguageTextCollider", &SystemSettingDisplay::m_voiceLanguageTextCollider);
    t.Field("m_voiceLanguageHintText", &SystemSettingDisplay::m_voiceLanguageHintText);
    t.Field("m_motionModeText", &SystemSettingDisplay::m_motionModeText);
    t.Field("m_motionModeTextCollider", &SystemSettingDisplay::m_motionModeTextCollider);
    t.Field("m_vibrationText", &SystemSettingDisplay::m_vibrationText);
    t.Field("m_vibrationTextCollider", &SystemSettingDisplay::m_vibrationTextCollider);
    t.Field("m_BGMVolume", &SystemSettingDisplay::m_BGMVolume);
    t.Field("m_SEVolume", &SystemSettingDisplay::m_SEVolume);
    t.Field("m_voiceVolume", &SystemSettingDisplay::m_voiceVolume);
    t.Field("m_ambienceVolume", &SystemSettingDisplay::m_ambienceVolume);
    t.Field("m_keyMotionOn", &SystemSettingDisplay::m_keyMotionOn);
    t.Field("m_keyMotionOff", &SystemSettingDisplay::m_keyMotionOff);
    t.Field("m_keyVibrationOn", &SystemSettingDisplay::m_keyVibrationOn);
    t.Field("m_keyVibrationOff", &SystemSettingDisplay::m_keyVibrationOff);
    t.Field("m_soundDownSample", &SystemSettingDisplay::m_soundDownSample);
    t.Field("m_soundUpSample", &SystemSettingDisplay::m_soundUpSample);
    t.Field("m_bgmSample", &SystemSettingDisplay::m_bgmSample);
    t.Field("m_voiceSample", &SystemSettingDisplay::m_voiceSample);
}

namespace {
// Registers the type when static objects are constructed, before any code asks for it by hand.
const Engine::RegisterComponent<SystemSettingDisplay> kSystemSettingDisplayComponent;
}

}  // namespace Tarn::UI
