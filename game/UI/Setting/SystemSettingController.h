#pragma once
// The settings screen. Minimal for now: Show opens its display object and pushes it on the back
// stack; a back pops it and closes the display object, which disables the screen (those who
// opened it watch for that). The settings work adds the pages and widgets.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::UI {

class SystemSettingController : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    // The object shown while the screen is open; the controller's own object when unset.
    Engine::Ref<Engine::GameObject> m_display;

    void Init(std::function<void()> onClosed);
    void Show();
    void Close();
    // The publisher's links the screen offers (its buttons are bound to these in content).
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "SystemSettingController"; }

    static void Reflect(Engine::TypeBuilder<SystemSettingController>& t);

private:
    Engine::GameObject* Display();
    std::function<void()> m_onClosed;
};

}  // namespace Tarn::UI
