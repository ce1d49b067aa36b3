/*
 * Creates the two puzzle canvases and puts puzzles and cameras on them. SetMain and SetSub only
 * assign the camera and parent; LateUpdate then switches each canvas on or off by whether it has a
 * camera.
 */
#include "game/Puzzles/PuzzleCanvasHandler.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::Puzzles {

namespace {
// A missing template or manager gives null without a message; a template lacking a Canvas is
// logged and also gives null.
Engine::Canvas* MakeCanvas(PuzzleManager* manager, const std::shared_ptr<Engine::Prefab>& prefab) {
    if (!prefab || !manager) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(*prefab, manager->transform());
    if (!go) return nullptr;
    auto* canvas = go->GetComponent<Engine::Canvas>();
    if (!canvas) Engine::Debug::LogError("[PuzzleManager] the canvas template has no Canvas", manager);
    return canvas;
}
}  // namespace

// MakeCanvas runs once per member, so the two canvases are separate instances.
PuzzleCanvasHandler::PuzzleCanvasHandler(PuzzleManager* manager,
                                         const std::shared_ptr<Engine::Prefab>& canvasPrefab)
    : m_manager(manager),
      m_mainCanvas(MakeCanvas(manager, canvasPrefab)),
      m_subCanvas(MakeCanvas(manager, canvasPrefab)) {}

// Looked up on the main canvas at each call; null if the canvas or the component is missing.
Engine::CanvasGroup* PuzzleCanvasHandler::canvasGroup() const {
    Engine::Canvas* c = m_mainCanvas.get();
    return c ? c->GetComponent<Engine::CanvasGroup>() : nullptr;
}

Engine::GraphicRaycaster* PuzzleCanvasHandler::raycaster() const {
    Engine::Canvas* c = m_mainCanvas.get();
    return c ? c->GetComponent<Engine::GraphicRaycaster>() : nullptr;
}

void PuzzleCanvasHandler::Set(Engine::Canvas* canvas, Engine::Camera* camera, PuzzleBase* puzzle) {
    if (!canvas) {
        Engine::Debug::LogError("[PuzzleManager] no puzzle canvas to show the puzzle on");
        return;
    }
    // A null camera releases the canvas: the next LateUpdate turns it off. A null puzzle changes
    // the camera alone.
    canvas->SetWorldCamera(camera);
    if (puzzle) puzzle->transform()->SetParent(canvas->transform(), false);
}

void PuzzleCanvasHandler::SetMain(Engine::Camera* camera, PuzzleBase* puzzle) {
    Set(m_mainCanvas.get(), camera, puzzle);
}

void PuzzleCanvasHandler::SetSub(Engine::Camera* camera, PuzzleBase* puzzle) {
    Set(m_subCanvas.get(), camera, puzzle);
}

void PuzzleCanvasHandler::LateUpdate() {
    for (Engine::Canvas* c : {m_mainCanvas.get(), m_subCanvas.get()}) {
        if (!c) continue;
        bool want = c->worldCamera() != nullptr;
        // Set only on a change, so a canvas already in the right state is left alone.
        if (c->enabled() != want) c->SetEnabled(want);
    }
}

}  // namespace Tarn::Puzzles
