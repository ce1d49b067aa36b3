#pragma once
// The screen's user interface: the common, out-game and in-game roots, each a template loaded by
// address under its scene parent, whose bound pieces are moved onto the layer canvases; the
// typed getters of the loaded roots and parts; and ShowText, the one entry for on-screen game
// texts. The player's current root (Current) is set by the game flow.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/UI/Layer/UIInfo.h"
#include "game/UI/LayerType.h"
#include "game/UI/UIType.h"

namespace Tarn {
class View;
}
namespace Tarn::RemoteConfig {
class RemoteConfig_TARN;
}
namespace Tarn::Items {
class ItemStorageController;
}

namespace Tarn::UI {

class CommonUI;
class CursorHandler;
class DialogUI;
class IngameUI;
class IngameUIBase;
class IngameUI_Lower;
class IngameUI_Middle;
class IngameUI_Upper;
class LetterBoxHandler;
class OutgameUI;
class PopupUIHandler;
class UIBase;
class UILayer;

class UIManager : public Basalt::ManagerBase<UIManager> {
public:
    using Completed = std::function<void()>;

    static constexpr const char* kCommonAddress = "UI/CommonUI";
    static constexpr const char* kOutgameAddress = "UI/OutgameUI";
    static constexpr const char* kIngameAddress = "UI/IngameUI";

    // The UI view: its camera is the UI camera and every layer canvas's camera.
    std::shared_ptr<View> m_view;
    // Where each root kind is loaded from; scene data over the pack's three standard addresses
    // under the manager itself.
    std::vector<UIInfo> m_infos;
    std::vector<Engine::Ref<UILayer>> m_layers;
    // The bug-report screen's object.
    Engine::Ref<Engine::GameObject> m_bugReport;
    Engine::Ref<PopupUIHandler> m_popupUIController;

    UIManager();

    // Each loads its root when not loaded (nor loading) yet, calls fnCompleted, then moves the
    // root's bound pieces onto the layers. Common also sets up the popup registry and the layer
    // cameras after the callback; Ingame first initialises its three parts; Outgame starts the
    // remote version check after moving its pieces. They return at once.
    void LoadCommon(const Completed& fnCompleted);
    void LoadOutgame(const Completed& fnCompleted);
    void LoadIngame(const Completed& fnCompleted);
    // The shared load: nothing when the kind is loaded or loading, or has no info (no callback).
    void LoadAsset(UIType type, const Completed& fnCompleted);
    // Destroys the loaded root of the kind and every piece it bound to a layer; nothing when it
    // is not loaded.
    void UnloadAsset(UIType type);
    bool IsLoaded(UIType type) const;
    bool IsLoading(UIType type) const { return m_loading.count(type) > 0; }
    // Takes a root built by code (tests, tools) as the loaded root of its kind, under the manager.
    void AttachRoot(UIType type, UIBase* root);
    // The loaded root's component, or null.
    UIBase* Root(UIType type) const;

    UIType Current() const { return m_current; }
    void SetCurrent(UIType type) { m_current = type; }

    // The UI view's camera; null without a view.
    Engine::Camera* Camera() const;
    IngameUIBase* RunningText() const;
    // The loaded roots as their classes; null when not loaded (or of another class).
    UI::CommonUI* CommonUI() const;
    UI::OutgameUI* Outgame() const;
    UI::IngameUI* IngameUI() const;
    IngameUI_Lower* Ingame_Lower() const;
    IngameUI_Middle* Ingame_Middle() const;
    IngameUI_Upper* Ingame_Upper() const;
    // The common root's pieces; null when it is not loaded (UIManagerParts.cpp).
    UI::DialogUI* Dialog() const;
    LetterBoxHandler* LetterBox() const;
    CursorHandler* Cursor() const;
    // The backpack bar of the in-game root.
    Items::ItemStorageController* ItemStorage() const;
    PopupUIHandler* PopupUIController() const { return m_popupUIController.get(); }

    // Shows a game text in the in-game part its font type calls for (the layer picks the part
    // of monologue texts only) and keeps that part as the running text. With isWaiting the task
    // completes when the text has faded out, and ends canceled when a newer text or a hide cuts
    // it; otherwise it completes at once. A text routed nowhere completes at once.
    Engine::Task<void> ShowText(std::string key, LayerType layer, bool isWaiting, Engine::Transform* sender);
    // The part that shows monologue texts of a layer: Overall shows on Lower.
    IngameUIBase* GetOSUIBase(LayerType layer) const;

    // ---- start-up
    // Nothing to set up here: fnCompleted runs at once.
    void InitIngame(const Completed& fnCompleted);
    // Shows or hides the bug-report screen.
    void InitBugReport(bool isShow);
    // The version check started each time the out-game root has loaded (Main's, set at start-up).
    void SetRemoteConfig(RemoteConfig::RemoteConfig_TARN* remoteConfig);

    static void Reflect(Engine::TypeBuilder<UIManager>& t);

private:
    const UIInfo* FindInfo(UIType type) const;
    UILayer* FindLayer(LayerType layer) const;
    // Moves the root's bound pieces under their layers' slots for the kind.
    void MoveBindings(UIType type);
    void StartRemoteCheck();

    std::map<UIType, Engine::Ref<UIBase>> m_assets;
    std::set<UIType> m_loading;
    Engine::Ref<IngameUIBase> m_runningText;
    UIType m_current = UIType::Unknown;
    Engine::Ref<RemoteConfig::RemoteConfig_TARN> m_remoteConfig;
};

}  // namespace Tarn::UI
