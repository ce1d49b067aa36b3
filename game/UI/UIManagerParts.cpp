// The parts of the loaded UI roots that input and back navigation reach, and their components.

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

namespace {
template <class T>
T* Find(Engine::GameObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void UIManager::AttachRoot(UIType type, Engine::GameObject* root) {
    if (!root) return;
    root->transform()->SetParent(transform());
    m_roots[type] = root;
}

UI::DialogUI* UIManager::Dialog() const {
    return Find<UI::DialogUI>(Root(UIType::Common));
}

UI::OutgameUI* UIManager::Outgame() const {
    return Find<UI::OutgameUI>(Root(UIType::Outgame));
}

namespace {
const Engine::RegisterComponent<DialogUI> kDialogUIComponent;
const Engine::RegisterComponent<IngameMenu> kIngameMenuComponent;
const Engine::RegisterComponent<OutgameUI> kOutgameUIComponent;
const Engine::RegisterComponent<GamepadOverlayHandler> kGamepadOverlayHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
