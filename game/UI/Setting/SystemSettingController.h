#pragma once
// The settings page, shown from the home menu and from the pause menu: volumes, motion and
// haptics switches, the text and voice languages (each a picker popup) and the publisher's links.
// Init loads the stored options into the channels and the widgets; volumes are written when the
// page is disabled, the switches at once. Open, it is a back target that returns through the
// callback given at Init, and takes the gamepad over its widgets.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualHandler.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class Button;
}
namespace Tarn::Languages {
class LanguageEvent;
struct VoiceLanguageChangedEvent;
}  // namespace Tarn::Languages

namespace Tarn::UI {

class LanaugaeUIHandlerBase;
class LanguageUIHandler;
class SystemSettingDisplay;
class VoiceLanguageUIHandler;

class SystemSettingController : public Engine::MonoBehaviour,
                                public Inputs::IBackTarget,
                                public Inputs::IGamepadInputReciever {
public:
    Engine::Ref<SystemSettingDisplay> m_displayer;
    Engine::Ref<LanguageUIHandler> m_language;
    Engine::Ref<VoiceLanguageUIHandler> m_voiceLanguage;
    bool m_canSetLanguage = true;
    std::string m_languageHintKey;
    float sliderDpadInput = 0.1f;
    Inputs::TarnDPadManualHandler m_dPadHandler;
    Engine::Ref<Engine::Button> m_languageButton;
    Engine::Ref<Engine::Button> m_voiceLanguageButton;

    // The home menu passes its way back; the pause menu passes none.
    void Init(std::function<void()> returnMenu);
    void Show();
    // The page's own close control: the same as a back.
    void Close();
    void LoadSetting();
    void SaveSetting();

    void OnMotionModeClicked();
    void OnVibrationModeClicked();
    void OnLanguangeClicked();
    void OnVoiceLanguangeClicked();
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();
    void ShowHintMessage();

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "SystemSettingController"; }

    void OnRightStick(Engine::Vector2 v) override { m_dPadHandler.OnRightStick(v); }
    void OnLeftStick(Engine::Vector2 v) override { m_dPadHandler.OnLeftStick(v); }
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override { m_dPadHandler.OnTrigger(); }
    void OnTriggerRelease() override { m_dPadHandler.OnTriggerRelease(); }

    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<SystemSettingController>& t);

private:
    void HandleLanguage(const std::shared_ptr<Languages::LanguageEvent>& e);
    void HandleVoiceLanguage(const Languages::VoiceLanguageChangedEvent& e);
    void OpenPicker(LanaugaeUIHandlerBase* picker);
    void HidePage();

    std::function<void()> m_returnMenu = [] {};
    bool m_inited = false;
};

}  // namespace Tarn::UI
