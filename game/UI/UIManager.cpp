#include "game/UI/UIManager.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/UI/CommonUI.h"

namespace Tarn::UI {

void UIManager::LoadCommon(const Completed& fnCompleted) {
    Load(UIType::Common, kCommonAddress, fnCompleted);
}

void UIManager::LoadOutgame(const Completed& fnCompleted) {
    Load(UIType::Outgame, kOutgameAddress, fnCompleted);
}

void UIManager::LoadIngame(const Completed& fnCompleted) {
    Load(UIType::Ingame, kIngameAddress, fnCompleted);
}

void UIManager::Load(UIType type, const char* address, const Completed& fnCompleted) {
    if (IsLoaded(type)) return;
    Engine::GameObject* root = Engine::Addressables::InstantiateSync(address, transform());
    if (!root) {
        Engine::Debug::LogError(
            Engine::Format("[UIManager] the {0} UI root \"{1}\" could not be loaded", type, address));
        return;
    }
    m_roots[type] = root;
    if (fnCompleted) fnCompleted();
}

void UIManager::UnloadAsset(UIType type) {
    auto it = m_roots.find(type);
    if (it == m_roots.end()) return;
    if (Engine::GameObject* root = it->second.get()) Engine::Object::Destroy(root);
    m_roots.erase(it);
}

bool UIManager::IsLoaded(UIType type) const {
    return Root(type) != nullptr;
}

Engine::GameObject* UIManager::Root(UIType type) const {
    auto it = m_roots.find(type);
    return it == m_roots.end() ? nullptr : it->second.get();
}

UI::CommonUI* UIManager::CommonUI() const {
    Engine::GameObject* root = Root(UIType::Common);
    return root ? root->GetComponent<UI::CommonUI>() : nullptr;
}

void UIManager::Reflect(Engine::TypeBuilder<UIManager>&) {}

// The UI roots' components are registered with the manager that loads them.
namespace {
const Engine::RegisterComponent<UIManager> kUIManagerComponent;
const Engine::RegisterComponent<UI::CommonUI> kCommonUIComponent;
}  // namespace

}  // namespace Tarn::UI
