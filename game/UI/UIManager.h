#pragma once
// The UI roots: each UIType's root template is loaded by its address under the manager's
// object when asked for and not loaded yet; asking for a loaded root does nothing (and calls
// nothing back). The player's current root (Current) is set by the game flow.
#include <functional>
#include <map>
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/UI/UIType.h"

namespace Tarn::UI {

class CommonUI;
class DialogUI;
class IngameUI_Middle;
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
    // The common dialog, the in-game middle part and the home root, found in the loaded roots
    // (UIManagerParts.cpp); null when not loaded.
    UI::DialogUI* Dialog() const;
    UI::IngameUI_Middle* Ingame_Middle() const;
    UI::OutgameUI* Outgame() const;
    // The UI view's camera; none until views exist.
    Engine::Camera* Camera() const { return m_camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_camera = camera; }

    static void Reflect(Engine::TypeBuilder<UIManager>& t);

private:
    void Load(UIType type, const char* address, const Completed& fnCompleted);

    std::map<UIType, Engine::Ref<Engine::GameObject>> m_roots;
    UIType m_current = UIType::Outgame;
    Engine::Ref<Engine::Camera> m_camera;
};

}  // namespace Tarn::UI
