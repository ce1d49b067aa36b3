#pragma once
// The camera-mode HUD's shutter button. A press (pointer down, or the gamepad's shoulder through
// rightButtonPressed) arms it; the release raises the shared snap event the snap controller
// listens to. The shared hide and show events hide and show it, and the gamepad hints read
// whether it shows from the Gamepad_PhotoShutterEnabled flag.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Engine {
class GameEvent;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarn {
class RxGameEventListener;
}

namespace Tarn::UI::Photography {

class PhotographySnapButton : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::GameEvent> m_shutterHideEvent;
    std::shared_ptr<Engine::GameEvent> m_shutterShowEvent;
    std::shared_ptr<Engine::GameEvent> m_snapPhotoEvent;
    Engine::Rx::Subject<Engine::Rx::Unit> rightButtonPressed;
    Engine::Rx::Subject<Engine::Rx::Unit> rightButtonReleased;
    Engine::Ref<Engine::Image> m_backgroundImage;
    Engine::Ref<Engine::Image> m_buttonImage;
    std::shared_ptr<Engine::Sprite> m_buttonDefaultSprite;
    std::shared_ptr<Engine::Sprite> m_buttonPressedSprite;
    std::string m_shutterBtnDownSound;
    std::string m_shutterBtnUpSound;

    PhotographySnapButton();
    ~PhotographySnapButton() override;

    // Both images are enabled.
    bool isShutterEnabled() const;
    bool isPressing() const { return m_isPressing; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PhotographySnapButton>& t);

private:
    void OnPress();
    void OnRelease();
    void SetImagesEnabled(bool enabled);

    std::shared_ptr<RxGameEventListener> _shutterHideHandle;
    std::shared_ptr<RxGameEventListener> _shutterShowHandle;
    bool m_isPressing = false;
};

}  // namespace Tarn::UI::Photography
