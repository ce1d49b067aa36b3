/*
 * Copies UI elements onto a private canvas and renders them to a texture with a private camera.
 * Awake builds both once and leaves them inactive; a capture is a coroutine that activates them,
 * copies the elements, sizes the target, renders, cleans up and hands over Output. The steps share
 * m_baseImage, m_renderElements and the camera's target texture, so their order matters: the
 * copies must exist before the sizing, and the target before the render. One capture runs at a
 * time, since these members hold the state of a single capture.
 */
#include "game/Utilities/UGUICanvasCapture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Utilities/TextureConverter.h"

namespace Tarn {

using namespace Engine;

namespace {

// A copy of a UI element and everything under it, as instantiating it under `parent` would
// make: the same local placement, rectangle, raw images and images. The engine has no general
// object copy yet, so this copies what the capture draws.
RectTransform* CopyElement(const RectTransform* original, Transform* parent) {
    GameObject* go = GameObject::Create(original->gameObject()->name(), parent);
    go->SetLayer(original->gameObject()->layer());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(original->anchorMin());
    rt->SetAnchorMax(original->anchorMax());
    rt->SetPivot(original->pivot());
    rt->SetSizeDelta(original->sizeDelta());
    rt->SetLocalPosition(original->localPosition());
    rt->SetLocalRotation(original->localRotation());
    rt->SetLocalScale(original->localScale());
    if (const auto* raw = original->GetComponent<RawImage>()) {
        auto* copy = go->AddComponent<RawImage>();
        copy->SetTexture(raw->texture());
        copy->SetUVRect(raw->uvRect());
        copy->SetColor(raw->color());
        copy->SetRaycastTarget(raw->raycastTarget());
        copy->SetEnabled(raw->enabled());
    }
    if (const auto* image = original->GetComponent<Image>()) {
        auto* copy = go->AddComponent<Image>();
        copy->SetSprite(image->sprite());
        copy->SetType(image->type());
        copy->SetPreserveAspect(image->preserveAspect());
        copy->SetFillAmount(image->fillAmount());
        copy->SetColor(image->color());
        copy->SetRaycastTarget(image->raycastTarget());
        copy->SetEnabled(image->enabled());
    }
    // Children go under the new transform, so their local placement carries over unchanged. A
    // child that is not a RectTransform is skipped together with everything below it.
    for (const Transform* child : original->Children())
        if (const auto* r = dynamic_cast<const RectTransform*>(child)) CopyElement(r, rt);
    // Copies the object's own flag, so a part switched off in the source stays off in the copy.
    go->SetActive(original->gameObject()->activeSelf());
    return rt;
}

}  // namespace

void UGUICanvasCapture::Awake() {
    ComponentSingleton::Awake();
    // A duplicate instance stops here and builds no camera or canvas of its own.
    if (IsDuplicate()) return;

    GameObject* cameraObject = GameObject::Create("Camera", transform());
    cameraObject->transform()->SetLocalPosition(Vector3::zero());
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Alpha 0 in the clear colour leaves pixels that no element covers fully transparent.
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    camera->SetOrthographic(true);
    camera->SetDepth(-10);
    RenderCamera = camera;

    GameObject* canvasObject = GameObject::Create("Canvas", transform());
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->rectTransform()->SetLocalPosition(Vector3::zero());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(100);
    RenderCanvas = canvas;
    m_canvasRectTransform = canvas->rectTransform();

    // Camera and canvas are children, so this one move shifts both by 2000 units in x and y and
    // keeps them aligned with each other.
    transform()->SetLocalPosition({2000, 2000, 0});
    cameraObject->SetActive(false);
    canvasObject->SetActive(false);
}

void UGUICanvasCapture::GetTexFromElements(Canvas* srcCanvas, RawImage* baseImage,
                                           std::vector<RectTransform*> elements, Callback getTex2D,
                                           std::shared_ptr<Texture2D> overrideBase) {
    if (IsCapturing()) return;
    // The routine spans several frames in which elements may be destroyed, so it gets Ref handles
    // instead of raw pointers.
    std::vector<Ref<RectTransform>> kept(elements.begin(), elements.end());
    m_running = StartCoroutine(DoGetTexFromElements(srcCanvas, baseImage, std::move(kept),
                                                    std::move(getTex2D), std::move(overrideBase)));
}

Routine UGUICanvasCapture::DoGetTexFromElements(Ref<Canvas> srcCanvas, Ref<RawImage> baseImage,
                                                std::vector<Ref<RectTransform>> elements, Callback getTex2D,
                                                std::shared_ptr<Texture2D> overrideBase) {
    Clear();  // what a capture that ended in an error left behind
    const IEventCamera* sourceCamera = srcCanvas->worldCamera();
    // The camera is known only by its interface, so the cast to Object is what lets a Ref follow
    // its lifetime. If the cast gives null, the Ref stays unset and the check after the wait
    // relies on the pointer alone.
    Ref<Object> sourceLife(dynamic_cast<Object*>(const_cast<IEventCamera*>(sourceCamera)));
    RenderCamera->gameObject()->SetActive(true);
    RenderCanvas->gameObject()->SetActive(true);
    SetCanvasResolution(srcCanvas.get());
    co_await NextFrame{};

    // A frame has passed since the pointer was read. IsSet separates a camera that has since been
    // destroyed from one that could not be tracked. Throwing here ends the routine before
    // `getTex2D` is called.
    if (!sourceCamera || (sourceLife.IsSet() && !sourceLife))
        throw MissingReferenceException("The source canvas has no camera to capture from.");
    SetRenderTargets(sourceCamera, baseImage.operator->(), elements);
    SetUpCameraForRender();
    // The override goes onto the copy, so the source image keeps its texture. The output size
    // comes from the base rectangle, not from this texture.
    if (overrideBase && overrideBase->IsAlive()) m_baseImage->SetTexture(overrideBase);
    co_await NextFrame{};

    RenderToTex2D();
    Clear();
    RenderCanvas->gameObject()->SetActive(false);
    RenderCamera->gameObject()->SetActive(false);
    // Reset before the callback, so IsCapturing() is already false there and the callback can
    // start the next capture.
    m_running = Coroutine();
    getTex2D(Output);
}

void UGUICanvasCapture::SetCanvasResolution(Canvas* /*srcCanvas*/) {
    // The UI toolkit has no canvas scaler yet: the capture canvas keeps one unit per pixel, and
    // SetUpCameraForRender sizes it to the base image.
}

void UGUICanvasCapture::SetRenderTargets(const IEventCamera* sourceCamera, RawImage* baseImage,
                                         const std::vector<Ref<RectTransform>>& elements) {
    RectTransform* base = CopyElement(baseImage->rectTransform(), RenderCanvas->transform());
    m_baseImage = base->GetComponent<RawImage>();
    // The base is first placed where the source camera shows it, so the elements, placed by the
    // same mapping, get their true offsets from it. Once they are its children, moving the base to
    // the canvas centre below carries them along.
    TranslateCanvas(sourceCamera, baseImage->transform(), base);
    for (const Ref<RectTransform>& element : elements) {
        RectTransform* copy = CopyElement(element.operator->(), base);
        // The copy took over the original's own flag; this shows an element that is inactive in
        // the source. Its inactive children stay off.
        copy->gameObject()->SetActive(true);
        TranslateCanvas(sourceCamera, element.get(), copy);
        m_renderElements.push_back(copy);
    }
    base->SetLocalPosition(Vector3::zero());
    Color c = m_baseImage->color();
    // The base and the Image components are drawn opaque even if the source is partly faded. Raw
    // images inside the elements keep their alpha.
    m_baseImage->SetColor(Color(c.r, c.g, c.b, 1));
    for (Image* image : RenderCanvas->gameObject()->GetComponentsInChildren<Image>()) {
        Color ic = image->color();
        image->SetColor(Color(ic.r, ic.g, ic.b, 1));
    }
}

void UGUICanvasCapture::TranslateCanvas(const IEventCamera* sourceCamera, const Transform* original,
                                        Transform* copy) {
    // The screen point links the two cameras: the source camera turns the original's position into
    // one, and the capture camera turns that back into a position in its own space.
    copy->SetPosition(
        RenderCamera->ScreenToWorldPoint(sourceCamera->WorldToScreenPoint(original->position())));
}

void UGUICanvasCapture::SetUpCameraForRender() {
    // Sizes are cut to whole pixels: a 300.7 by 200.2 rectangle gives a 300 by 200 canvas and
    // texture and an aspect of 1.5. Each side must be at least 1, or it floors to 0.
    Vector2 size = m_baseImage->rectTransform()->rect().size();
    const int width = static_cast<int>(std::floor(size.x)), height = static_cast<int>(std::floor(size.y));
    m_canvasRectTransform->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    RenderCamera->SetAspect(static_cast<float>(width) / static_cast<float>(height));
    auto target = std::make_shared<RenderTexture>(width, height, 0, RenderTextureFormat::ARGB32);
    target->filterMode = FilterMode::Point;
    target->Create();
    RenderCamera->SetTargetTexture(std::move(target));
}

void UGUICanvasCapture::RenderToTex2D() {
    RenderCamera->Render();
    Output = TextureConverter::RenderTex2Tex2D(RenderCamera->targetTexture());
}

void UGUICanvasCapture::Clear() {
    // Handles whose object is gone give null and are passed over, so this can run on an empty
    // state, as it does at the start of a first capture.
    if (RawImage* base = m_baseImage.get()) Object::Destroy(base->gameObject());
    for (const Ref<RectTransform>& element : m_renderElements)
        if (RectTransform* e = element.get()) Object::Destroy(e->gameObject());
    m_baseImage.Reset();
    m_renderElements.clear();
}

}  // namespace Tarn
