#pragma once
// The two puzzle canvases, copies of one template under the manager's object: the main one for
// the puzzle on screen, the sub one for the puzzle being handed over. Each late frame a canvas
// is enabled exactly while it has a world camera, so a canvas no puzzle uses stays off.
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Prefab;
}  // namespace Engine

namespace Tarn::Puzzles {

class PuzzleBase;
class PuzzleManager;

class PuzzleCanvasHandler {
public:
    PuzzleCanvasHandler(PuzzleManager* manager, const std::shared_ptr<Engine::Prefab>& canvasPrefab);

    Engine::Canvas* canvas() const { return m_mainCanvas.get(); }
    Engine::Canvas* subCanvas() const { return m_subCanvas.get(); }
    Engine::CanvasGroup* canvasGroup() const;
    Engine::GraphicRaycaster* raycaster() const;

    // The canvas renders for `camera`; the puzzle moves under it keeping its local placement.
    void SetMain(Engine::Camera* camera, PuzzleBase* puzzle);
    void SetSub(Engine::Camera* camera, PuzzleBase* puzzle);
    void LateUpdate();

private:
    static void Set(Engine::Canvas* canvas, Engine::Camera* camera, PuzzleBase* puzzle);

    Engine::Ref<PuzzleManager> m_manager;
    Engine::Ref<Engine::Canvas> m_mainCanvas;
    Engine::Ref<Engine::Canvas> m_subCanvas;
};

}  // namespace Tarn::Puzzles
