#pragma once
// The photo preview of the camera-mode HUD: the shot lifted over the blurred backdrop until the
// player taps it away or goes back. While shown it sits on the back stack; a back request only
// signals the end, the HUD takes it off the stack when the preview has closed.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class Button;
class GameEvent;
class GameObject;
class Image;
class RawImage;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Tarn::UI::Photography {

class PhotoPreviewController : public Engine::MonoBehaviour,
                               public Inputs::IBackTarget,
                               public Inputs::IGamepadInputReciever {
public:
    Engine::Ref<Engine::Image> m_photoBackground;
    Engine::Ref<Engine::RawImage> m_photoPreviewImage;
    Engine::Ref<Engine::Button> m_hidePanel;
    Common::AnimationTrigger m_previewHide;
    Common::AnimationTrigger m_previewHide_Full;
    std::shared_ptr<Engine::GameEvent> m_cameraPreviewEndEvent;
    Engine::Ref<Engine::GameObject> m_PreviewFXCh10;

    // A tap on the hide panel or a back request; a fresh stream on every read.
    Engine::Rx::Observable<Engine::Rx::Unit> onPreviewEnd() const;

    void Display(bool enabled);
    void SetPreviewPhoto(std::shared_ptr<Engine::Texture2D> previewPhoto);
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite);
    void SetDefaultBackground();
    Engine::Task<void> HandleBlur(bool enabled, float blurTime);
    Engine::Task<void> PlayHidePreview();
    Engine::Task<void> PlayHidePreview_Full();

    // ---- back target
    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "PhotoPreviewController"; }

    // ---- gamepad: nothing but back
    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<PhotoPreviewController>& t);

private:
    std::shared_ptr<Engine::Sprite> m_defaultBackgroundSprite;
    Engine::Rx::Subject<Engine::Rx::Unit> m_onBackTrigger;
};

}  // namespace Tarn::UI::Photography
