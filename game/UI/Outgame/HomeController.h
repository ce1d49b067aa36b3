#pragma once
// The home menu's logic: new game, continue and a chosen chapter, the menu events the out-game
// root listens to, the home page's place on the back stack and its gamepad selection. It never
// goes back itself, so a back at home falls through to the quit question.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::Inputs {
class TarnDPadSelect;
}

namespace Tarn::UI {

class HomeDisplay;
class UIGamepadButton;

class HomeController : public Engine::MonoBehaviour,
                       public Inputs::IBackTarget,
                       public Inputs::IGamepadInputReciever {
public:
    using NewChapter = std::function<void(Common::Chapter)>;

    std::string m_checkRecordMsg;
    std::vector<Engine::Ref<Engine::Button>> m_selectButtons;

    Engine::ListenerList<> OnChapterClicked;
    Engine::ListenerList<> OnSettingClicked;
    Engine::ListenerList<> OnAboutUsClicked;
    Engine::ListenerList<> OnExitClicked;
    Engine::ListenerList<> OnCollectionClicked;

    HomeController();
    ~HomeController() override;

    // The presentation on the same object.
    HomeDisplay* Display();

    void Init(std::shared_ptr<Common::FlowData> record, NewChapter fnNewChapter,
              std::function<void()> fnRecord);
    // Completes once the pre-screen waits for its tap; the tap runs the menu entry later.
    Engine::Task<void> PerformEnterWithPreScreen();
    Engine::Task<void> PerformEnter();
    void PerformLeave();

    void OnNewGameClicked();
    void OnContinueGameClicked();
    void OnChapterSelected(Common::Chapter chapter);
    void EnterNewGame();
    void OnChapterMenuButtonClicked();
    void OnSettingButtonClicked();
    void OnAboutUsButtonClicked();
    void OnExitButtonClicked();
    void OnCollectionButtonClicked();
    void BindGamepadBtns();

    bool EnableDPadSelect() const { return m_enableDPadSelect; }
    void SetEnableDPadSelect(bool enable) { m_enableDPadSelect = enable; }
    Inputs::TarnDPadSelect* DPadSelect() const { return m_dPadSelect.get(); }
    bool HasNoRecord() const { return m_hasNoRecord; }
    Common::Chapter CurrentChapter() const { return m_currentChapter; }
    // The menu takes presses (its entry has ended and nothing has started or left).
    bool IsMenuShown();

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return false; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "HomeController"; }

    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2 vec) override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    void OnTriggerRelease() override {}

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<HomeController>& t);

private:
    // What the start tap runs.
    Engine::Task<void> MenuEntry();
    bool Selecting() const { return m_enableDPadSelect && m_dPadSelect; }
    static void SetHideByTransition(bool hide);

    Engine::Ref<HomeDisplay> m_display;
    std::shared_ptr<Common::FlowData> m_record;
    Common::Chapter m_currentChapter = Common::Chapter::Ch1;
    NewChapter m_startNewGameAction;
    std::function<void()> m_continueGameAction;
    bool m_hasNoRecord = true;
    bool m_enableDPadSelect = false;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    std::vector<std::unique_ptr<UIGamepadButton>> m_dPadTargets;
};

}  // namespace Tarn::UI
