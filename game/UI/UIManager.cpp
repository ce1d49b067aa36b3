#include "game/UI/UIManager.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"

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
    if (type == UIType::Ingame) {
        if (auto* part = Ingame_Lower()) part->Init();
        if (auto* part = Ingame_Middle()) part->Init();
        if (auto* part = Ingame_Upper()) part->Init();
    }
    if (fnCompleted) fnCompleted();
    if (type == UIType::Outgame) StartRemoteCheck();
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

IngameUI_Lower* UIManager::Ingame_Lower() const {
    Engine::GameObject* root = Root(UIType::Ingame);
    return root ? root->GetComponentInChildren<IngameUI_Lower>(true) : nullptr;
}

IngameUI_Middle* UIManager::Ingame_Middle() const {
    Engine::GameObject* root = Root(UIType::Ingame);
    return root ? root->GetComponentInChildren<IngameUI_Middle>(true) : nullptr;
}

IngameUI_Upper* UIManager::Ingame_Upper() const {
    Engine::GameObject* root = Root(UIType::Ingame);
    return root ? root->GetComponentInChildren<IngameUI_Upper>(true) : nullptr;
}

IngameUIBase* UIManager::IngamePart(LayerType layer) const {
    switch (layer) {
        case LayerType::Upper:
            return Ingame_Upper();
        case LayerType::Middle:
            return Ingame_Middle();
        case LayerType::Lower:
            return Ingame_Lower();
        default:
            return nullptr;
    }
}

Engine::Task<void> UIManager::ShowText(std::string key, LayerType layer, bool isWaiting,
                                       Engine::Transform* sender) {
    IngameUIBase* part = IngamePart(layer);
    if (!part) co_return;
    m_runningText = part;
    Engine::Task<void> shown = part->ShowText(std::move(key), sender);
    if (isWaiting)
        co_await shown;
    else
        shown.Forget();
}

IngameUIBase* UIManager::RunningText() const {
    return m_runningText.get();
}

void UIManager::Reflect(Engine::TypeBuilder<UIManager>&) {}

// The UI roots' components are registered with the manager that loads them.
namespace {
const Engine::RegisterComponent<UIManager> kUIManagerComponent;
const Engine::RegisterComponent<UI::CommonUI> kCommonUIComponent;
// The in-game parts live in the in-game root's template; registered here, beside the loader,
// so the linker keeps them.
const Engine::RegisterComponent<IngameUI_Lower> kIngameUI_LowerComponent;
const Engine::RegisterComponent<IngameUI_Middle> kIngameUI_MiddleComponent;
const Engine::RegisterComponent<IngameUI_Upper> kIngameUI_UpperComponent;
}  // namespace

}  // namespace Tarn::UI
