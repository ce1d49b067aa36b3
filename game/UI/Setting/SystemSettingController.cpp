/*
 * Runs the settings page: stored device options go out to the audio channels and widgets, and the
 * volumes are read back when the page is disabled. Init has to come first; it loads the options,
 * subscribes to the language events and leaves the page hidden until Show puts it on the back
 * stack. Slider moves reach the channels through SystemSettingDisplay, while the switches are
 * flipped here, in the record DeviceCacher hands out by reference. Both pickers open through
 * OpenPicker, and a changed language comes back as an event that redraws the labels.
 */
#include "game/UI/Setting/SystemSettingController.h"

#include <algorithm>
#include <cmath>

#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixMusicPlayer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/Setting/LanguageUIHandler.h"
#include "game/UI/Setting/SystemSettingDisplay.h"
#include "game/UI/Setting/VoiceLanguageUIHandler.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

using Utilities::DomainEvents;

namespace {
// Like the two helpers below, asks IsDestroyed before touching the singleton, because the page can
// be disabled or closed while the game is shutting down. Callers must expect null.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
Vix::VixAudioManager* Audio() {
    return Vix::VixAudioManager::IsDestroyed() ? nullptr : Vix::VixAudioManager::I();
}
PopupUIHandler* Popups() {
    UIManager* ui = UIManager::IsDestroyed() ? nullptr : UIManager::I();
    return ui ? ui->PopupUIController() : nullptr;
}
const char* OnOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

// May be called again: a later call replaces the way back and stops at the m_inited test, so
// events are not registered twice. An empty callback becomes a lambda that does nothing.
void SystemSettingController::Init(std::function<void()> returnMenu) {
    m_returnMenu = returnMenu ? std::move(returnMenu) : [] {};
    if (m_inited) return;
    m_inited = true;
    if (LanguageUIHandler* picker = m_language.get()) picker->Init();
    if (VoiceLanguageUIHandler* picker = m_voiceLanguage.get()) picker->Init();
    // Has to run before HidePage. Hiding can trigger OnDisable, and with m_inited already set
    // SaveSetting then copies the sliders into the stored record, so they must hold the loaded
    // values by that time.
    LoadSetting();
    DomainEvents::Register<&SystemSettingController::HandleLanguage>(this);
    DomainEvents::Register<&SystemSettingController::HandleVoiceLanguage>(this);
    HidePage();
    // With languages locked, both language buttons leave the d-pad's target list. This is done
    // before the handler's Init, so that it starts from the shortened list.
    if (!m_canSetLanguage) {
        const Engine::MonoBehaviour* language = m_languageButton.get();
        const Engine::MonoBehaviour* voice = m_voiceLanguageButton.get();
        std::erase_if(m_dPadHandler.m_targets, [&](const Engine::Ref<Inputs::TarnDPadManualTargetBase>& r) {
            const auto* target = dynamic_cast<const TarnDPadManualUITarget*>(r.get());
            const Engine::MonoBehaviour* element = target ? target->UI() : nullptr;
            // The null test matters: an unset button reference is null too, and without the test a
            // target that has no UI element would compare equal to it and be erased.
            return element && (element == language || element == voice);
        });
    }
    m_dPadHandler.Init(this);
}

namespace {
// An edited or damaged save may hold any number: the channels and sliders take 0 to 1.
void KeepVolumeInRange(const char* name, float& volume) {
    // NaN fails both comparisons, so it is caught here along with the values that are too low or
    // too high.
    if (volume >= 0 && volume <= 1) return;
    // NaN is tested first because clamp would hand it back unchanged. So 1.7 becomes 1, -0.2
    // becomes 0 and NaN becomes 0.5.
    const float kept = std::isnan(volume) ? 0.5f : std::clamp(volume, 0.0f, 1.0f);
    Engine::Debug::LogWarning(Engine::Format(
        "[Settings] the stored {0} volume {1} is outside 0 to 1; {2} is used", name, volume, kept));
    volume = kept;
}
}  // namespace

// Corrects the four volumes in the shared record first, so that the channels and the sliders both
// get the corrected numbers. The channels are set even when there is no display.
void SystemSettingController::LoadSetting() {
    Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    KeepVolumeInRange("music", data.MusicVolume);
    KeepVolumeInRange("sound", data.SoundVolume);
    KeepVolumeInRange("voice", data.VoiceVolume);
    KeepVolumeInRange("ambience", data.AmbienceVolume);
    if (Vix::VixAudioManager* audio = Audio()) {
        audio->Music().SetPlayerVolume(data.MusicVolume);
        audio->Sound().SetVolume(data.SoundVolume);
        audio->Voice().SetVolume(data.VoiceVolume);
        audio->Ambience().SetVolume(data.AmbienceVolume);
        audio->SetVibration(data.IsVibration);
    }
    SystemSettingDisplay* display = m_displayer.get();
    if (!display) return;
    display->Setup(data);
    display->UpdateMotionMode(data.IsMotion);
    display->UpdateVibration(data.IsVibration);
    display->UpdateLanguage();
    display->UpdateVoiceLanguage();
    // The hint takes the opposite of the permission: with m_canSetLanguage false the hints appear,
    // the labels stop taking touches and the two lines below turn them grey.
    display->SetLanguageHint(!m_canSetLanguage);
    display->SetLanguageColor(m_canSetLanguage);
    display->SetVoiceLanguageColor(m_canSetLanguage);
}

// Called from OnDisable. Slider moves are heard at once but stored only here, so a long drag costs
// one save. The switches are not read back from the widgets; their click handlers have already
// changed the record.
void SystemSettingController::SaveSetting() {
    // Before Init the sliders hold the template's values, not the stored ones.
    SystemSettingDisplay* display = m_displayer.get();
    if (!display || !m_inited) return;
    Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    display->UpdateSetting(data);
    Common::DeviceCacher::SetDeviceData(data);
    Engine::Debug::Log(
        Engine::Format("[Settings] saved: music {0:0.00}, sound {1:0.00}, voice {2:0.00}, ambience {3:0.00}",
                       data.MusicVolume, data.SoundVolume, data.VoiceVolume, data.AmbienceVolume));
}

void SystemSettingController::Show() {
    Engine::Debug::Log("[Settings] open");
    if (SystemSettingDisplay* display = m_displayer.get())
        display->Show();
    else
        gameObject()->SetActive(true);
    // ReqeustToBack takes the page off the stack again with the matching Pop.
    if (Inputs::BackManager* back = Back()) back->Push(this);
}

void SystemSettingController::HidePage() {
    if (SystemSettingDisplay* display = m_displayer.get())
        display->Hide();
    else
        gameObject()->SetActive(false);
}

// Runs the two back steps itself. ReqeustToBack has no await, so the page is already popped and
// hidden when OnBackStart calls the return callback.
void SystemSettingController::Close() {
    ReqeustToBack().Forget();
    OnBackStart().Forget();
}

Engine::Task<bool> SystemSettingController::ReqeustToBack() {
    if (Inputs::BackManager* back = Back()) back->Pop(this);
    // Read before HidePage, which may clear the flag; a request that arrives while the page is
    // already inactive then logs no second close.
    const bool wasOpen = gameObject()->activeSelf();
    HidePage();
    if (wasOpen) Engine::Debug::Log("[Settings] close");
    return Engine::Task<bool>::FromResult(true);
}

Engine::Task<void> SystemSettingController::OnBackStart() {
    if (m_returnMenu) m_returnMenu();
    return Engine::Task<void>::CompletedTask();
}

// Coming back to the page, for instance from a picker, keeps the target that was selected; the
// default is used only when there is none.
Engine::Task<void> SystemSettingController::OnEnter() {
    if (m_dPadHandler.Current())
        m_dPadHandler.MoveToCurrent();
    else
        m_dPadHandler.MoveToDefault();
    // The argument means disable, so false lets the ticker run; OnLeave passes true.
    m_dPadHandler.SetDisableTicker(false);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> SystemSettingController::OnLeave() {
    m_dPadHandler.SetDisableTicker(true);
    return Engine::Task<void>::CompletedTask();
}

// Up and down change the target, left and right change the value of a selected slider. Any
// vertical part wins, so a diagonal press moves and leaves the value alone. Input is dropped while
// a slider is held by the pointer, so the two do not pull at the same value.
void SystemSettingController::OnDPad(Engine::Vector2 vec) {
    if (SystemSettingDisplay* display = m_displayer.get(); display && display->IsLocking()) return;
    if (vec.y != 0) {
        m_dPadHandler.OnDPad(vec);
        return;
    }
    const auto* target = dynamic_cast<const TarnDPadManualUITarget*>(m_dPadHandler.Current());
    // With the default step of 0.1, a slider at 0.5 goes to 0.6 for x = 1 and to 0.4 for x = -1.
    // SetValue notifies the listeners tied in Setup, so the channel follows at once.
    if (auto* slider = target ? dynamic_cast<Engine::Slider*>(target->UI()) : nullptr)
        slider->SetValue(slider->value() + vec.x * sliderDpadInput);
    // Also reached when the target is no slider: sideways input keeps the selection where it is.
    m_dPadHandler.MoveToCurrent();
}

// Flips the flag in the shared record. With an input manager alive the new value is handed to it;
// the direct SetDeviceData call is for when the manager is gone.
void SystemSettingController::OnMotionModeClicked() {
    Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    data.IsMotion = !data.IsMotion;
    if (SystemSettingDisplay* display = m_displayer.get()) display->UpdateMotionMode(data.IsMotion);
    Engine::Debug::Log(Engine::Format("[Settings] motion: {0}", OnOff(data.IsMotion)));
    if (!Inputs::InputManager::IsDestroyed())
        Inputs::InputManager::I()->SetMotionControl(data.IsMotion);
    else
        Common::DeviceCacher::SetDeviceData(data);
}

// Applies the new value to the audio manager, which drives the haptics, then redraws the label and
// stores the record. A missing manager or display skips its own step and the option is still
// stored.
void SystemSettingController::OnVibrationModeClicked() {
    Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    data.IsVibration = !data.IsVibration;
    if (Vix::VixAudioManager* audio = Audio()) audio->SetVibration(data.IsVibration);
    if (SystemSettingDisplay* display = m_displayer.get()) display->UpdateVibration(data.IsVibration);
    Common::DeviceCacher::SetDeviceData(data);
    Engine::Debug::Log(Engine::Format("[Settings] haptics: {0}", OnOff(data.IsVibration)));
}

void SystemSettingController::OnLanguangeClicked() {
    OpenPicker(m_language.get());
}

void SystemSettingController::OnVoiceLanguangeClicked() {
    OpenPicker(m_voiceLanguage.get());
}

// The one way in for both pickers. The permission is tested here too, so a click that gets past
// the greyed labels still opens nothing.
void SystemSettingController::OpenPicker(LanaugaeUIHandlerBase* picker) {
    if (!m_canSetLanguage || !picker) return;
    picker->gameObject()->SetActive(true);
    picker->Show();
    if (PopupUIHandler* popups = Popups()) popups->Add(picker->gameObject(), -1).Forget();
    // The callback can outlive the picker, so it holds a Ref and checks it, not the raw pointer.
    // It is assigned, not added: opening the same picker again replaces the old callback, and one
    // close removes the popup once.
    Engine::Ref<LanaugaeUIHandlerBase> ref(picker);
    picker->OnClose = [ref] {
        LanaugaeUIHandlerBase* p = ref.get();
        if (!p) return;
        p->gameObject()->SetActive(false);
        if (PopupUIHandler* popups = Popups()) popups->Remove(p->gameObject(), -1).Forget();
    };
}

void SystemSettingController::OpenTerms() {
    Analytics::PublisherHooks::OpenTerms();
}
void SystemSettingController::OpenPrivacyPolicy() {
    Analytics::PublisherHooks::OpenPrivacyPolicy();
}
void SystemSettingController::RateMe() {
    Analytics::PublisherHooks::RateMe();
}

// Looks the text up at each call, so it is in the language chosen at that moment. The confirm
// callback is empty because the dialog only informs.
void SystemSettingController::ShowHintMessage() {
    UIManager* ui = UIManager::IsDestroyed() ? nullptr : UIManager::I();
    DialogUI* dialog = ui ? ui->Dialog() : nullptr;
    if (!dialog) return;
    dialog->Confirm(
        Languages::LanguageManager::I()->GetMessage(m_languageHintKey), [] {}, true, true);
}

// The switch labels show translated words, so they are looked up again along with the language
// name. The sliders carry no text and are left alone.
void SystemSettingController::HandleLanguage(const std::shared_ptr<Languages::LanguageEvent>&) {
    SystemSettingDisplay* display = m_displayer.get();
    if (!display) return;
    const Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    display->UpdateLanguage();
    display->UpdateMotionMode(data.IsMotion);
    display->UpdateVibration(data.IsVibration);
}

void SystemSettingController::HandleVoiceLanguage(const Languages::VoiceLanguageChangedEvent&) {
    if (SystemSettingDisplay* display = m_displayer.get()) display->UpdateVoiceLanguage();
}

void SystemSettingController::OnDisable() {
    SaveSetting();
}

// Matches the two registrations in Init; one left behind would let a later event call into a
// destroyed component.
void SystemSettingController::OnDestroy() {
    DomainEvents::Unregister<&SystemSettingController::HandleLanguage>(this);
    DomainEvents::Unregister<&SystemSettingController::HandleVoiceLanguage>(this);
}

// The strings are the registered names, spelling included. Renaming a member in C++ does not
// change them, and changing a string breaks whatever refers to the member by that name. m_inited
// and m_returnMenu are runtime state and are not registered.
void SystemSettingController::Reflect(Engine::TypeBuilder<SystemSettingController>& t) {
    t.Field("m_displayer", &SystemSettingController::m_displayer);
    t.Field("m_language", &SystemSettingController::m_language);
    t.Field("m_voiceLanguage", &SystemSettingController::m_voiceLanguage);
    t.Field("m_canSetLanguage", &SystemSettingController::m_canSetLanguage);
    t.Field("m_languageHintKey", &SystemSettingController::m_languageHintKey);
    t.Field("sliderDpadInput", &SystemSettingController::sliderDpadInput);
    t.Field("m_dPadHandler", &SystemSettingController::m_dPadHandler);
    t.Field("m_languageButton", &SystemSettingController::m_languageButton);
    t.Field("m_voiceLanguageButton", &SystemSettingController::m_voiceLanguageButton);
    t.Method("Close", &SystemSettingController::Close);
    t.Method("OnMotionModeClicked", &SystemSettingController::OnMotionModeClicked);
    t.Method("OnVibrationModeClicked", &SystemSettingController::OnVibrationModeClicked);
    t.Method("OnLanguangeClicked", &SystemSettingController::OnLanguangeClicked);
    t.Method("OnVoiceLanguangeClicked", &SystemSettingController::OnVoiceLanguangeClicked);
    t.Method("OpenTerms", &SystemSettingController::OpenTerms);
    t.Method("OpenPrivacyPolicy", &SystemSettingController::OpenPrivacyPolicy);
    t.Method("RateMe", &SystemSettingController::RateMe);
    t.Method("ShowHintMessage", &SystemSettingController::ShowHintMessage);
}

namespace {
// Nothing calls this: its constructor runs at static initialisation and registers the component
// type.
const Engine::RegisterComponent<SystemSettingController> kSystemSettingControllerComponent;
// Named for the gamepad hints, which are keyed by the receiver's type.
const Engine::RegisterTypeNames<SystemSettingController> kSystemSettingControllerNames(
    {"SystemSettingController", "MonoBehaviour", "Behaviour", "Component", "Object", "IBackTarget",
     "IGamepadInputReciever"});
}  // namespace

}  // namespace Tarn::UI
