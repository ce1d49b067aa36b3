/*
 * Declares a panel that is at once a component, a back target and a gamepad receiver. The setters
 * change what is displayed, while ShowPreview and HidePreview run the animations and the
 * back-stack entry. Both are tasks, and a caller that needs the panel fully shown or hidden has to
 * await them.
 */
#pragma once
// The full-screen preview of one photo over its background. While it shows it is the top of
// the back stack, so back closes it and leaves the collection open.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class Image;
class RawImage;
class Sprite;
class Texture;
}  // namespace Engine

namespace Tarn::UI {

class PhotoCollectionPreview : public Engine::MonoBehaviour,
                               public Inputs::IBackTarget,
                               public Inputs::IGamepadInputReciever {
public:
    Engine::Ref<Engine::Image> m_photoBackground;
    Engine::Ref<Engine::RawImage> m_photoPreviewImage;
    // Played and awaited by ShowPreview and HidePreview, so their length decides when those tasks
    // finish.
    Common::AnimationTrigger m_previewShow;
    Common::AnimationTrigger m_previewHide;

    // True from the start of ShowPreview until the hide animation has ended, so it covers both
    // animations.
    bool IsPreviewing() const { return m_isPreviewing; }

    void SetPreviewPhoto(std::shared_ptr<Engine::Texture> texture);
    // Also sizes the background to the sprite's own size.
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite);
    void SetDefaultBackground();
    Engine::Task<void> ShowPreview();
    Engine::Task<void> HidePreview();

    void Start() override;

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    // Entering and leaving the back stack needs no work of its own, because ShowPreview and
    // HidePreview do it around their push and pop.
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "PhotoCollectionPreview"; }

    // Stick, pad and trigger input is taken and ignored, so it changes nothing in the preview.
    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    static void Reflect(Engine::TypeBuilder<PhotoCollectionPreview>& t);

private:
    void TakeDefaultBackground();

    bool m_isPreviewing = false;
    // Guards the one-time capture; without it a later call would store a replaced background as
    // the default. It is set even when there is no background image, and the default then stays
    // null.
    bool m_defaultTaken = false;
    std::shared_ptr<Engine::Sprite> m_defaultBackgroundSprite;
};

}  // namespace Tarn::UI
