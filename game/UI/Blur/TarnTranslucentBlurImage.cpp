/*
 * Fades a translucent image in and out, using a blur source that it attaches on demand to the
 * camera of the view in blurSource. Show and Hide each look that camera up anew, so a camera
 * change between them is picked up. They share a show counter and the hide tween: a show raises
 * the counter and kills a running hide fade, and Hide compares the counter after its await before
 * it switches anything off.
 */
#include "game/UI/Blur/TarnTranslucentBlurImage.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITweens.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<TarnTranslucentBlurImage> kTarnTranslucentBlurImageComponent;

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}
}  // namespace

void TarnTranslucentBlurImage::Reflect(Engine::TypeBuilder<TarnTranslucentBlurImage>& t) {
    t.Field("blurSource", &TarnTranslucentBlurImage::blurSource);
}

// Hidden from creation rather than from the first frame, so a show in the frame the object is
// made is not undone a moment later.
void TarnTranslucentBlurImage::Awake() {
    Engine::TranslucentImage* image = GetComponent<Engine::TranslucentImage>();
    _traslucentImage = Engine::Ref<Engine::TranslucentImage>(image);
    if (image) image->SetEnabled(false);
}

Engine::Camera* TarnTranslucentBlurImage::srcViewCamera() const {
    if (!blurSource) return nullptr;
    ViewCamera* viewCamera = blurSource->currentViewCamera();
    return viewCamera ? viewCamera->Camera() : nullptr;
}

Engine::TranslucentImageSource* TarnTranslucentBlurImage::AttachSource() {
    Engine::Camera* camera = srcViewCamera();
    if (!camera) return nullptr;
    Engine::GameObject* go = camera->gameObject();
    // Reuses a source already on the camera's object, so repeated shows do not pile up components.
    auto* source = go->GetComponent<Engine::TranslucentImageSource>();
    return source ? source : go->AddComponent<Engine::TranslucentImageSource>();
}

Engine::Task<void> TarnTranslucentBlurImage::Show(float duration) {
    Engine::TranslucentImage* image = _traslucentImage.get();
    if (!image) co_return;
    ++m_shows;
    if (m_hideFade.IsActive()) m_hideFade.Kill();
    Engine::TranslucentImageSource* source = AttachSource();
    image->SetSource(source);
    image->SetEnabled(true);
    if (source) source->SetEnabled(true);
    SetAlpha(image, 0);
    co_await Engine::UITweens::DOFade(image, 0.5f, duration).AwaitCompletion();
}

Engine::Task<void> TarnTranslucentBlurImage::Hide(float duration) {
    Engine::TranslucentImage* image = _traslucentImage.get();
    if (!image) co_return;
    // Held as a Ref because the camera's object may be destroyed during the fade. The source
    // attached here is also the one disabled at the end, even if the view has changed cameras
    // since.
    Engine::Ref<Engine::TranslucentImageSource> source(AttachSource());
    image->SetSource(source.get());
    SetAlpha(image, 1);
    const int shows = m_shows;
    Engine::Ref<TarnTranslucentBlurImage> self(this);
    m_hideFade = Engine::UITweens::DOFade(image, 0, duration);
    co_await m_hideFade.AwaitCompletion();
    // If the hide began with m_shows at 1 and a show came during the fade, the counter is now 2
    // and everything stays on. self is tested first because m_shows cannot be read once the
    // component is gone.
    if (!self || m_shows != shows) co_return;
    if (Engine::TranslucentImage* still = _traslucentImage.get()) still->SetEnabled(false);
    if (Engine::TranslucentImageSource* s = source.get()) s->SetEnabled(false);
}

}  // namespace Tarn::UI
