// The parts of the loaded UI roots that input and back navigation reach, and their components.

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemStorageController.h"
#include "game/RemoteConfig/RemoteConfig_TARN.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Cursor/CursorHandler.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/LetterBoxHandler.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

namespace {
template <class T>
T* Find(UIBase* root) {
    return root ? root->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

UI::DialogUI* UIManager::Dialog() const {
    // The root's own field first: while shown, the dialog sits under the popup registry.
    if (UI::CommonUI* common = CommonUI(); common && common->Dialog()) return common->Dialog();
    return Find<UI::DialogUI>(Root(UIType::Common));
}

void UIManager::InitIngame(const Completed& fnCompleted) {
    Engine::Debug::Log("[UIManager] InitIngame");
    if (fnCompleted) fnCompleted();
}

void UIManager::InitBugReport(bool isShow) {
    if (Engine::GameObject* bugReport = m_bugReport.get()) bugReport->SetActive(isShow);
}

void UIManager::SetRemoteConfig(RemoteConfig::RemoteConfig_TARN* remoteConfig) {
    m_remoteConfig = remoteConfig;
}

// Every completed load of the out-game root runs the remote version check.
void UIManager::StartRemoteCheck() {
    if (auto* remoteConfig = m_remoteConfig.get()) remoteConfig->Connection();
}

LetterBoxHandler* UIManager::LetterBox() const {
    if (LetterBoxHandler* common = Find<LetterBoxHandler>(Root(UIType::Common))) return common;
    return Find<LetterBoxHandler>(Root(UIType::Ingame));
}

// The lower part's bar; its layer binding moves that part out from under the root.
Items::ItemStorageController* UIManager::ItemStorage() const {
    if (IngameUI_Lower* lower = Ingame_Lower(); lower && lower->m_itemStorage)
        return lower->m_itemStorage.get();
    return Find<Items::ItemStorageController>(Root(UIType::Ingame));
}

CursorHandler* UIManager::Cursor() const {
    return Find<CursorHandler>(Root(UIType::Common));
}

namespace {
const Engine::RegisterComponent<LetterBoxHandler> kLetterBoxHandlerComponent;
const Engine::RegisterComponent<Items::ItemStorageController> kItemStorageControllerComponent;
const Engine::RegisterComponent<CursorHandler> kCursorHandlerComponent;
const Engine::RegisterComponent<HomeController> kHomeControllerComponent;
const Engine::RegisterComponent<DialogUI> kDialogUIComponent;
const Engine::RegisterComponent<IngameMenu> kIngameMenuComponent;
const Engine::RegisterComponent<OutgameUI> kOutgameUIComponent;
const Engine::RegisterComponent<GamepadOverlayHandler> kGamepadOverlayHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
