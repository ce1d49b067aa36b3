#pragma once
// The backdrop of modal popups: a translucent image showing a blur of the camera that currently
// renders a view, faded in to half opacity on show and out from full opacity on hide.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TranslucentImage.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Tarn {
class View;
}  // namespace Tarn

namespace Tarn::UI {

class TarnTranslucentBlurImage : public Engine::MonoBehaviour {
public:
    std::shared_ptr<View> blurSource;

    // The camera of the view's current view camera; null without a view.
    Engine::Camera* srcViewCamera() const;

    // Blurs the current camera and fades the image from 0 to 0.5 alpha over `duration` seconds.
    Engine::Task<void> Show(float duration);
    // Fades from 1 to 0, then disables the image and the camera's blur source. A show started
    // meanwhile wins: it stops this fade, and the image and source stay on.
    Engine::Task<void> Hide(float duration);

    static void Reflect(Engine::TypeBuilder<TarnTranslucentBlurImage>& t);

protected:
    void Awake() override;

private:
    // The blur source on the current camera, added when missing; null without a camera.
    Engine::TranslucentImageSource* AttachSource();

    Engine::Ref<Engine::TranslucentImage> _traslucentImage;
    Engine::Tween m_hideFade;
    int m_shows = 0;
};

}  // namespace Tarn::UI
