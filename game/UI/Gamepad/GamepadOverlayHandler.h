#pragma once
// The gamepad hint panel of the common UI: while the player uses a gamepad it lists what the
// buttons do now, one row per overlay key (button pictures for the connected pad's brand beside
// a localised text). The receiver collector hands it the keys; every change of the keys, of the
// pad's name or of the visibility rule cross-fades the panel (0.4 s out, rebuild, 0.4 s in when
// it may show). A newer change ends the waiting of the older one, whose fade runs on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Subscription.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"

namespace Engine {
class CanvasGroup;
class LayoutGroup;
class Transform;
}  // namespace Engine
namespace Tarn::Languages {
class LanguageTextChanger;
}

namespace Tarn::UI {

class GamepadOverlayFlagsListener;
class GamepadOverlayIcon;

class GamepadOverlayHandler : public Engine::MonoBehaviour {
public:
    static constexpr float k_crossFadeTime = 0.4f;

    GamepadOverlayHandler();
    ~GamepadOverlayHandler() override;

    Engine::Ref<Engine::CanvasGroup> m_overlayCanvasGroup;
    Engine::Ref<Languages::LanguageTextChanger> m_textTemplate;
    Engine::Ref<Engine::Transform> m_textRoot;
    Engine::Ref<GamepadOverlayIcon> m_iconTemplate;
    Engine::Ref<Engine::Transform> m_iconRoot;
    std::shared_ptr<Engine::Sprite> m_eitherBtnSprite;
    std::shared_ptr<Engine::Sprite> m_combineBtnSprite;

    bool IsHideByTransition = false;
    bool IsHideByFlow = false;

    // Called by the common root when it is created.
    void Init();
    // Nothing when keys equal the shown ones element by element; otherwise keeps a copy and
    // starts a new cross-fade with a rebuild.
    void Refresh(const std::vector<std::string>& keys);

    // The connected pad's name while the gamepad is the input device, else "dummy".
    std::string GamepadName() const;
    bool IsShowGamepadOverlay() const;
    const std::vector<std::string>& currentDisplayKeys() const { return m_currentDisplayKeys; }

    static void Reflect(Engine::TypeBuilder<GamepadOverlayHandler>& t);

    void OnDestroy() override;

private:
    void RaiseRefreshTask();
    void RaiseFadeOutTask();
    Engine::CancellationToken CancelPrev();
    Engine::Task<void> DependsUIDisplayAsync(Engine::CancellationToken token);
    Engine::Task<void> FadeInUI(Engine::CancellationToken token);
    Engine::Task<void> FadeOutUI(Engine::CancellationToken token);
    void UpdateUIElements(Engine::CancellationToken token);
    void RecyclePrevUIs();
    void ConstructUIs(const std::vector<std::string>& keys);
    void RebuildLayout();
    std::shared_ptr<Engine::Sprite> GamepadLocalization(const std::string& button);
    const Inputs::GamepadSetting* gamepadSetting() const;

    std::map<std::string, Inputs::GamepadOverlayData, std::less<>> m_displayButtonPair;
    std::unique_ptr<Engine::ObjectPool<Engine::Ref<Languages::LanguageTextChanger>>> m_textPool;
    std::unique_ptr<Engine::ObjectPool<Engine::Ref<GamepadOverlayIcon>>> m_iconPool;
    std::vector<Engine::Ref<Engine::LayoutGroup>> m_layoutGroups;
    std::vector<std::string> m_currentDisplayKeys;
    std::unique_ptr<GamepadOverlayFlagsListener> m_gamepadOverlayFlagsListener;
    Engine::CancellationTokenSource _cancellationTokenSource;
    Engine::Rx::Subscription m_watch;
    std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> m_iconCache;
    bool m_inited = false;
};

}  // namespace Tarn::UI
