#pragma once
// Renders a chosen set of UI elements of a camera-mode canvas into a texture: copies of the base
// image and the elements go onto a hidden canvas of its own, seen by its own camera, placed where
// the source camera shows the originals; two frames later the camera renders them (canvases draw
// through the renderer's canvas hook) and the texture goes to the caller's callback.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Tarn {

class UGUICanvasCapture : public Basalt::ComponentSingleton<UGUICanvasCapture> {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

    // Starts a capture unless one is in progress (then the call is ignored and `getTex2D` is not
    // called). The source canvas needs a world camera, the base image a non-zero size.
    void GetTexFromElements(Engine::Canvas* srcCanvas, Engine::RawImage* baseImage,
                            std::vector<Engine::RectTransform*> elements, Callback getTex2D,
                            std::shared_ptr<Engine::Texture2D> overrideBase = nullptr);
    // A capture routine is running (a stopped one counts as idle).
    bool IsCapturing() const { return m_running.IsRunning(); }

    // The capture camera and canvas, made with the component.
    Engine::Ref<Engine::Camera> RenderCamera;
    Engine::Ref<Engine::Canvas> RenderCanvas;
    // The last capture's texture; the next capture replaces it (a caller keeps its own handle).
    std::shared_ptr<Engine::Texture2D> Output;

    void Awake() override;

private:
    Engine::Routine DoGetTexFromElements(Engine::Ref<Engine::Canvas> srcCanvas,
                                         Engine::Ref<Engine::RawImage> baseImage,
                                         std::vector<Engine::Ref<Engine::RectTransform>> elements,
                                         Callback getTex2D, std::shared_ptr<Engine::Texture2D> overrideBase);
    void SetCanvasResolution(Engine::Canvas* srcCanvas);
    void SetRenderTargets(const Engine::IEventCamera* sourceCamera, Engine::RawImage* baseImage,
                          const std::vector<Engine::Ref<Engine::RectTransform>>& elements);
    void TranslateCanvas(const Engine::IEventCamera* sourceCamera, const Engine::Transform* original,
                         Engine::Transform* copy);
    void SetUpCameraForRender();
    void RenderToTex2D();
    void Clear();

    Engine::Ref<Engine::RawImage> m_baseImage;
    std::vector<Engine::Ref<Engine::RectTransform>> m_renderElements;
    Engine::Ref<Engine::RectTransform> m_canvasRectTransform;
    Engine::Coroutine m_running;
};

}  // namespace Tarn
