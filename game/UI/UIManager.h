#pragma once
// The UI roots: each UIType's root template is loaded by its address under the manager's
// object when asked for and not loaded yet; asking for a loaded root does nothing (and calls
// nothing back). The player's current root (Current) is set by the game flow.
#include <functional>
#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/UI/LayerType.h"
#include "game/UI/UIType.h"

namespace Tarn::RemoteConfig {
class RemoteConfig_TARN;
}
namespace Tarn::Items {
class ItemStorageController;
}

namespace Tarn::UI {

class CommonUI;
class CursorHandler;
class LetterBoxHandler;
class DialogUI;
class IngameUIBase;
class IngameUI_Lower;
class IngameUI_Middle;
class IngameUI_Upper;
class OutgameUI;

class UIManager : public Basalt::MonoSingleton<UIManager> {
public:
    using Completed = std::function<void()>;

    static constexpr const char* kCommonAddress = "UI/CommonUI";
    static constexpr const char* kOutgameAddress = "UI/OutgameUI";
    static constexpr const char* kIngameAddress = "UI/IngameUI";

    void LoadCommon(const Completed& fnCompleted);
    void LoadOutgame(const Completed& fnCompleted);
    void LoadIngame(const Completed& fnCompleted);
    // Destroys the loaded root of the type and forgets it; nothing when it is not loaded.
    void UnloadAsset(UIType type);
    bool IsLoaded(UIType type) const;
    // Takes a root built by code (tests, tools) as the loaded root of the type.
    void AttachRoot(UIType type, Engine::GameObject* root);
    Engine::GameObject* Root(UIType type) const;

    UIType Current() const { return m_current; }
    void SetCurrent(UIType type) { m_current = type; }

    // The loaded common root's component, or null.
    UI::CommonUI* CommonUI() const;
    // The common dialog and the home root, found in the loaded roots (UIManagerParts.cpp); null
    // when not loaded.
    UI::DialogUI* Dialog() const;
    UI::OutgameUI* Outgame() const;
    // The UI view's camera; none until views exist.
    Engine::Camera* Camera() const { return m_camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_camera = camera; }

    // The loaded in-game root's parts, or null.
    IngameUI_Lower* Ingame_Lower() const;
    IngameUI_Middle* Ingame_Middle() const;
    IngameUI_Upper* Ingame_Upper() const;
    IngameUIBase* IngamePart(LayerType layer) const;

    // Shows the key's text on the in-game part of the layer (Overall shows nothing) and keeps
    // that part as the running text; with isWaiting completes when the text has finished
    // (canceled when a new text on the part cuts it), otherwise at once. Minimal for now: the
    // layer picks the part, since font types need the text tables.
    Engine::Task<void> ShowText(std::string key, LayerType layer, bool isWaiting, Engine::Transform* sender);
    // The part of the last text shown, or null.
    IngameUIBase* RunningText() const;

    // ---- start-up
    // The in-game root's own start-up; it has nothing to wait for, so fnCompleted runs at once.
    void InitIngame(const Completed& fnCompleted);
    // Shows or hides the bug-report entry of the common root.
    void InitBugReport(bool isEnabled);
    bool IsBugReportEnabled() const { return m_bugReport; }
    // The version check started each time the out-game root has loaded (Main's, set at start-up).
    void SetRemoteConfig(RemoteConfig::RemoteConfig_TARN* remoteConfig);
    // The letter box and the backpack bar of the in-game root, the cursor of the common root;
    // null when not loaded.
    LetterBoxHandler* LetterBox() const;
    Items::ItemStorageController* ItemStorage() const;
    CursorHandler* Cursor() const;

    static void Reflect(Engine::TypeBuilder<UIManager>& t);

private:
    void StartRemoteCheck();
    bool m_bugReport = false;
    Engine::Ref<RemoteConfig::RemoteConfig_TARN> m_remoteConfig;

    void Load(UIType type, const char* address, const Completed& fnCompleted);

    std::map<UIType, Engine::Ref<Engine::GameObject>> m_roots;
    UIType m_current = UIType::Unknown;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<IngameUIBase> m_runningText;
};

}  // namespace Tarn::UI
