#pragma once
// The in-game pause menu: settings, back to home, exit, and return to play. It opens from the
// backpack bar's menu button, the bar's open request and the back key with an empty back stack,
// and refuses while anything else is in charge of the screen (IsAllowEsc). Open, it locks camera
// rotation and taps, sits on the back stack (which never removes it: Hide pops it) and takes the
// d-pad. m_performing guards every operation; a story step that hides the bar clears it and
// closes the menu even in the middle of an action.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subscription.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Items/ItemStorageDisplayer.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine
namespace Tarn::Inputs {
class TarnDPadSelect;
}
namespace Tarn::Items {
struct OnItemStorageStateChanged;
struct OnItemDetailShowing;
}  // namespace Tarn::Items

namespace Tarn::UI {

class SystemSettingController;
class UIGamepadButton;

class IngameMenu : public Engine::MonoBehaviour,
                   public Inputs::IBackTarget,
                   public Inputs::IAdditionalButtonGamepadReciever {
public:
    IngameMenu();
    ~IngameMenu() override;

    Engine::Ref<SystemSettingController> m_setting;
    Engine::Ref<Engine::Button> m_settingBtn;
    Engine::Ref<Engine::Button> m_toHomeBtn;
    Engine::Ref<Engine::Button> m_exitBtn;
    Engine::Ref<Engine::Button> m_returnBtn;
    std::string m_exitMsg;
    std::string m_goHomeMsg;
    Engine::Ref<Engine::CanvasGroup> m_fadeGroup;
    Engine::Ref<Engine::Image> m_mask;

    // Called by the middle in-game part when the in-game root is loaded.
    void Init();
    // The back key with an empty back stack in a chapter.
    void OnBack();
    bool IsAllowEsc() const;
    void Show(bool fade);
    Engine::Task<void> Hide();
    void Return();
    void SetMenuInteractivable(bool enable);
    void EnterSystemSetting();
    void ExitGame();
    void ToHome();

    bool IsOpen() const;
    bool IsPerforming() const { return m_performing; }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return false; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "IngameMenu"; }

    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override {}
    void OnTriggerRelease() override {}
    void OnNorthButton() override {}
    void OnWestButton() override {}
    void OnOptionButton() override {}

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<IngameMenu>& t);

private:
    void HandleItemStorageStateChanged(const Items::OnItemStorageStateChanged& e);
    void HandleItemDetailShowing(const Items::OnItemDetailShowing& e);
    void Init_GamepadHandle();
    Engine::Task<void> ShowAsync(bool fade);
    Engine::Task<void> GoHomeAsync();

    Engine::Rx::Subscription m_diposable;
    bool m_performingStory = false;
    bool m_performing = false;
    bool m_performingItemDetail = false;
    // The bar's last display state as its events told it.
    Items::ItemStorageDisplayer::ViewState m_storageState = Items::ItemStorageDisplayer::ViewState::Close;
    Inputs::InputLock m_lockRotate{Inputs::LockType::CameraRotate};
    Inputs::InputLock m_lockClick{Inputs::LockType::Click};
    std::vector<std::unique_ptr<UIGamepadButton>> m_dpadTargets;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dpadSelect;
    bool m_inited = false;
};

}  // namespace Tarn::UI
