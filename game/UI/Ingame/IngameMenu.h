#pragma once
// The in-game pause menu (a minimal one: open or closed). Open, it is a Menu-priority back
// target; Escape opens it, or closes it when open, unless something on screen keeps Escape from
// it: an All input lock, a back in progress, a view transition or the common dialog.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::UI {

class IngameMenu : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    void OnBack();
    bool AllowEscape() const;
    bool IsOpen() const { return m_open; }
    void Open();
    void Close();

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "IngameMenu"; }

    // The menu's page object, shown while open; the menu's own object when unset.
    Engine::Ref<Engine::GameObject> m_page;

    static void Reflect(Engine::TypeBuilder<IngameMenu>& t);

private:
    Engine::GameObject* Page();
    bool m_open = false;
};

}  // namespace Tarn::UI
