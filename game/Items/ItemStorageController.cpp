#include "game/Items/ItemStorageController.h"

#include "engine/core/Debug.h"

namespace Tarn::Items {

void ItemStorageController::Show() {
    if (!m_isAllowed) return;
    if (!m_isShown) Engine::Debug::Log("[ItemStorage] Show");
    m_isShown = true;
}

void ItemStorageController::Hide() {
    if (m_isShown) Engine::Debug::Log("[ItemStorage] Hide");
    m_isShown = false;
}

void ItemStorageController::AllowShow(bool isAllow) {
    if (m_isAllowed != isAllow)
        Engine::Debug::Log(isAllow ? "[ItemStorage] allowed" : "[ItemStorage] not allowed");
    m_isAllowed = isAllow;
    if (isAllow)
        Show();
    else
        Hide();
}

void ItemStorageController::Reflect(Engine::TypeBuilder<ItemStorageController>&) {}

}  // namespace Tarn::Items
