/*
 * Loads the three UI roots on demand, keeps them in a map by kind and routes game texts to the
 * in-game parts. The Load methods share LoadAsset, which instantiates and records a root before
 * running its callback; the callbacks then move the root's bound pieces onto the layers. Those
 * pieces no longer hang under their root, so unloading destroys them separately. The typed getters
 * and ShowText start from the same map, so they yield null or show nothing until the root they
 * need is there. Completions check a Ref to the manager, since it may be gone by then.
 */
#include "game/UI/UIManager.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/Layer/UILayer.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/View/View.h"

namespace Tarn::UI {

// The empty last value leaves Root unset, so LoadAsset parents these roots under the manager's own
// object unless scene data names another.
UIManager::UIManager()
    : m_infos{{UIType::Common, kCommonAddress, {}},
              {UIType::Outgame, kOutgameAddress, {}},
              {UIType::Ingame, kIngameAddress, {}}} {}

void UIManager::LoadCommon(const Completed& fnCompleted) {
    Engine::Ref<UIManager> self(this);
    LoadAsset(UIType::Common, [self, fnCompleted] {
        if (fnCompleted) fnCompleted();
        // Fetched only after the callback, which could itself have destroyed the manager.
        UIManager* ui = self.get();
        if (!ui) return;
        if (PopupUIHandler* popups = ui->m_popupUIController.get()) popups->Init();
        ui->MoveBindings(UIType::Common);
        for (const auto& layer : ui->m_layers)
            if (UILayer* l = layer.get()) l->Init(ui->m_view.get());
    });
}

void UIManager::LoadOutgame(const Completed& fnCompleted) {
    Engine::Ref<UIManager> self(this);
    LoadAsset(UIType::Outgame, [self, fnCompleted] {
        if (fnCompleted) fnCompleted();
        if (UIManager* ui = self.get()) {
            ui->MoveBindings(UIType::Outgame);
            ui->StartRemoteCheck();
        }
    });
}

void UIManager::LoadIngame(const Completed& fnCompleted) {
    Engine::Ref<UIManager> self(this);
    LoadAsset(UIType::Ingame, [self, fnCompleted] {
        // The parts are initialised before the caller's callback, so that callback can already use
        // them; the bound pieces move only afterwards.
        if (UIManager* ui = self.get())
            if (UI::IngameUI* root = ui->IngameUI()) {
                if (IngameUI_Lower* part = root->Lower.get()) part->Init();
                if (IngameUI_Middle* part = root->Middle.get()) part->Init();
                if (IngameUI_Upper* part = root->Upper.get()) part->Init();
            }
        if (fnCompleted) fnCompleted();
        // Looked up again rather than reused from above, because the callback has run in between.
        if (UIManager* ui = self.get()) ui->MoveBindings(UIType::Ingame);
    });
}

void UIManager::LoadAsset(UIType type, const Completed& fnCompleted) {
    if (IsLoaded(type) || IsLoading(type)) return;
    const UIInfo* info = FindInfo(type);
    if (!info) return;
    // Marked before the request starts, so a second call returns early and a completion that runs
    // at once still finds the mark to erase.
    m_loading.insert(type);
    // Copied because the completion may run later, when the info pointer into m_infos can no
    // longer be relied on.
    const std::string path = info->Path;
    Engine::Ref<Engine::GameObject> parent =
        info->Root ? info->Root : Engine::Ref<Engine::GameObject>(gameObject());
    Engine::Ref<UIManager> self(this);
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::Prefab>(path);
    handle.Completed(
        [self, type, path, parent, fnCompleted](const Engine::AsyncOperationHandle<Engine::Prefab>& h) {
            UIManager* ui = self.get();
            std::shared_ptr<Engine::Prefab> prefab =
                h.Status() == Engine::AsyncOperationStatus::Succeeded ? h.Result() : nullptr;
            // Erased before any of the exits below, so a failed load does not block a later
            // attempt for the same kind.
            if (ui) ui->m_loading.erase(type);
            // The parent is checked too, as it can be destroyed while the load runs. On this path,
            // and when no UIBase is found, fnCompleted is not called.
            if (!ui || !prefab || !parent) {
                if (ui)
                    Engine::Debug::LogError(
                        Engine::Format("[UIManager] the {0} UI root \"{1}\" could not be loaded: {2}", type,
                                       path, h.OperationException()));
                Engine::Addressables::Release(h);
                return;
            }
            Engine::GameObject* instance = ObjectExtension::AddChild(parent.get(), *prefab);
            UIBase* root = instance ? instance->GetComponent<UIBase>() : nullptr;
            if (!root) {
                Engine::Debug::LogError(Engine::Format(
                    "[UIManager] the {0} UI root \"{1}\" has no UIBase on its top object", type, path));
                // Without this the rejected instance would stay under the parent, with no entry in
                // m_assets through which to unload it.
                if (instance) Engine::Object::Destroy(instance);
                Engine::Addressables::Release(h);
                return;
            }
            // Recorded before the callback, because MoveBindings and the typed getters look the
            // root up here.
            ui->m_assets[type] = root;
            if (fnCompleted) fnCompleted();
            Engine::Addressables::Release(h);
            Engine::Resources::UnloadUnusedAssets();
        });
}

void UIManager::UnloadAsset(UIType type) {
    auto it = m_assets.find(type);
    if (it == m_assets.end()) return;
    if (UIBase* root = it->second.get()) {
        // MoveBindings put these pieces under layer slots, so destroying the root alone would
        // leave them on screen. This runs before the root goes, as the list belongs to it.
        for (const UILayerBinding& binding : root->bindings)
            if (Engine::GameObject* target = binding.TargetObj.get()) Engine::Object::Destroy(target);
        Engine::Object::Destroy(root->gameObject());
    }
    // The entry goes even when its reference was already null.
    m_assets.erase(it);
    Engine::Resources::UnloadUnusedAssets();
}

// An entry whose reference has become null also counts as not loaded, so the kind can be loaded
// again.
bool UIManager::IsLoaded(UIType type) const {
    return Root(type) != nullptr;
}

void UIManager::AttachRoot(UIType type, UIBase* root) {
    if (!root) return;
    root->transform()->SetParent(transform());
    // Makes IsLoaded true for the kind, so a later LoadAsset returns without loading. The bound
    // pieces stay where they are, since nothing here calls MoveBindings.
    m_assets[type] = root;
}

UIBase* UIManager::Root(UIType type) const {
    auto it = m_assets.find(type);
    return it == m_assets.end() ? nullptr : it->second.get();
}

// The first entry of a kind wins. The pointer refers into m_infos, so it must not be kept across
// changes to that vector.
const UIInfo* UIManager::FindInfo(UIType type) const {
    for (const UIInfo& info : m_infos)
        if (info.Type == type) return &info;
    return nullptr;
}

UILayer* UIManager::FindLayer(LayerType layer) const {
    for (const auto& l : m_layers)
        if (UILayer* found = l.get(); found && found->Layer == layer) return found;
    return nullptr;
}

void UIManager::MoveBindings(UIType type) {
    UIBase* root = Root(type);
    if (!root) return;
    for (const UILayerBinding& binding : root->bindings) {
        Engine::GameObject* target = binding.TargetObj.get();
        UILayer* layer = FindLayer(binding.Layer);
        Engine::GameObject* slot = layer ? layer->Slot(type) : nullptr;
        // A piece without a matching layer or slot stays under its root, and the remaining
        // bindings are still handled.
        if (!target || !slot) continue;
        target->transform()->SetParent(slot->transform(), false);
    }
}

Engine::Camera* UIManager::Camera() const {
    return m_view ? m_view->camera() : nullptr;
}

IngameUIBase* UIManager::RunningText() const {
    return m_runningText.get();
}

UI::CommonUI* UIManager::CommonUI() const {
    return dynamic_cast<UI::CommonUI*>(Root(UIType::Common));
}

UI::OutgameUI* UIManager::Outgame() const {
    return dynamic_cast<UI::OutgameUI*>(Root(UIType::Outgame));
}

UI::IngameUI* UIManager::IngameUI() const {
    return dynamic_cast<UI::IngameUI*>(Root(UIType::Ingame));
}

// Goes through the root's own field instead of searching its children, so the part is still found
// after its binding has moved it to a layer.
IngameUI_Lower* UIManager::Ingame_Lower() const {
    UI::IngameUI* root = IngameUI();
    return root ? root->Lower.get() : nullptr;
}

IngameUI_Middle* UIManager::Ingame_Middle() const {
    UI::IngameUI* root = IngameUI();
    return root ? root->Middle.get() : nullptr;
}

IngameUI_Upper* UIManager::Ingame_Upper() const {
    UI::IngameUI* root = IngameUI();
    return root ? root->Upper.get() : nullptr;
}

IngameUIBase* UIManager::GetOSUIBase(LayerType layer) const {
    switch (layer) {
        case LayerType::Upper:
            return Ingame_Upper();
        case LayerType::Middle:
            return Ingame_Middle();
        default:
            return Ingame_Lower();
    }
}

Engine::Task<void> UIManager::ShowText(std::string key, LayerType layer, bool isWaiting,
                                       Engine::Transform* sender) {
    using Languages::LanguageFontType;
    const LanguageFontType type = Languages::LanguageManager::I()->GetFontType(key);
    // For example, a VoiceOver key passed with layer Upper still goes to the middle part, while an
    // OS key with Upper goes to the upper part and one with Overall to the lower.
    IngameUIBase* target = nullptr;
    switch (type) {
        case LanguageFontType::NatChat:
        case LanguageFontType::DeiChat:
            target = Ingame_Upper();
            break;
        case LanguageFontType::VoiceOver:
            target = Ingame_Middle();
            break;
        case LanguageFontType::OS:
            // One monologue at a time: the one shown before goes with the short fade.
            if (IngameUIBase* running = m_runningText.get()) running->HideText(LanguageFontType::OS);
            target = GetOSUIBase(layer);
            break;
        default:
            break;
    }
    // Set before the text starts, so a completion that runs during the call is not overwritten. A
    // key routed nowhere stores null, which also forgets the previous running part.
    m_runningText = target;
    if (!target) co_return;
    Engine::Ref<UIManager> self(this);
    auto fnCompleted = [self] {
        if (UIManager* ui = self.get()) ui->m_runningText = nullptr;
    };
    // The key is moved away here, so its font type has to be read first.
    Engine::Task<void> shown = target->ShowText(type, std::move(key), sender, fnCompleted);
    if (isWaiting)
        co_await shown;
    else
        shown.Forget();
}

// Lists what the scene supplies; loaded roots, loading marks and the running text are runtime
// state and stay out.
void UIManager::Reflect(Engine::TypeBuilder<UIManager>& t) {
    t.Field("m_view", &UIManager::m_view);
    t.Field("m_infos", &UIManager::m_infos);
    t.Field("m_layers", &UIManager::m_layers);
    t.Field("m_bugReport", &UIManager::m_bugReport);
    t.Field("m_popupUIController", &UIManager::m_popupUIController);
}

// The UI roots' components are registered with the manager that loads them.
namespace {
const Engine::RegisterComponent<UIManager> kUIManagerComponent;
const Engine::RegisterComponent<UI::CommonUI> kCommonUIComponent;
const Engine::RegisterComponent<UI::IngameUI> kIngameUIComponent;
// The in-game parts live in the in-game root's template; registered here, beside the loader,
// so the linker keeps them.
const Engine::RegisterComponent<IngameUI_Lower> kIngameUI_LowerComponent;
const Engine::RegisterComponent<IngameUI_Middle> kIngameUI_MiddleComponent;
const Engine::RegisterComponent<IngameUI_Upper> kIngameUI_UpperComponent;
}  // namespace

}  // namespace Tarn::UI
