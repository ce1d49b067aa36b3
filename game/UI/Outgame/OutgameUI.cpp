#include "game/UI/Outgame/OutgameUI.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

void OutgameUI::EnterExited() {
    DialogUI* dialog = UIManager::I()->Dialog();
    if (!dialog) {
        Engine::Debug::LogWarning("[OutgameUI] no dialog to ask about leaving", this);
        return;
    }
    dialog->ConfirmAndCancel(
        m_exitMessage,
        [] {
            Engine::Debug::Log("[OutgameUI] the player leaves the game");
            Engine::Application::Quit();
        },
        [dialog] { dialog->Hidden(); });
}

void OutgameUI::Reflect(Engine::TypeBuilder<OutgameUI>& t) {
    t.Field("m_exitMessage", &OutgameUI::m_exitMessage);
}

}  // namespace Tarn::UI
