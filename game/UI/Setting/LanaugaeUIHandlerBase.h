#pragma once
// A language picker popup of the settings screen: one button per offered language (made from a
// template, each key once), the chosen one marked. A press applies its language at once; confirm
// or back closes the popup and keeps the choice. It sits on the back stack while shown and takes
// the d-pad over its buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Languages/LanguageSetting.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Setting/LanguageChoiceButton.h"
#include "game/UI/Setting/Selection.h"

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {

class LanaugaeUIHandlerBase : public Engine::MonoBehaviour,
                              public Inputs::IBackTarget,
                              public Inputs::IGamepadInputReciever {
public:
    LanaugaeUIHandlerBase();
    ~LanaugaeUIHandlerBase() override;

    Engine::Ref<LanguageChoiceButton> m_langaugeButtonPrefab;
    Engine::Ref<Engine::Transform> m_langaugeButtonGroup;
    bool AutoGenerateMenu = true;
    // Empty: the language settings' infos.
    std::vector<Languages::LanguageInfo> m_infos;
    std::vector<Selection> m_selections;
    std::vector<UIGamepadButton> m_navigateButtons;
    // What the settings screen does when the popup closes.
    std::function<void()> OnClose;

    void Init();
    void Show();
    void Hidden();
    void OnLanguangeConfirmClicked() { Hidden(); }
    // Marks the key's button and applies the language (nothing happens for the current one).
    void OnValueChange(const std::string& languageKey);
    bool IsShow() const { return m_isShow; }
    // The buttons made from the template, in list order.
    const std::vector<Engine::Ref<LanguageChoiceButton>>& GeneratedButtons() const { return m_generated; }

    virtual std::string GetLanguageKey() const = 0;
    virtual void ChangeLanguage(const std::string& languageKey) = 0;

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }

    void OnRightStick(Engine::Vector2 v) override;
    void OnLeftStick(Engine::Vector2 v) override;
    void OnDPad(Engine::Vector2 v) override;
    void OnTrigger() override;
    void OnTriggerRelease() override {}

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<LanaugaeUIHandlerBase>& t);

private:
    void GenerateButtons();

    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    std::vector<Engine::Ref<LanguageChoiceButton>> m_generated;
    bool m_isShow = false;
    bool m_inited = false;
};

}  // namespace Tarn::UI
