/*
 * Decides how a puzzle is shown. A puzzle opened on its own goes through AssignCamera and gets the
 * current camera of its type's view. One that follows another goes through BlendCameras, which
 * places the running puzzle as sub on the current camera and the new one as main on the next
 * camera. Both paths classify the puzzle by its components, apply an offset, and bind it to the
 * virtual camera handler or the puzzle canvas. They share one offset handler, so the order of
 * placements decides which offset a Normal puzzle gets.
 */
#include "game/Puzzles/PuzzleRenderHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleContentException.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"
#include "game/View/VirtualCameraHandler.h"

namespace Tarn::Puzzles {

namespace {
Engine::VirtualCamera* FindVirtualCamera(const PuzzleBase& puzzle) {
    return puzzle.GetComponentInChildren<Engine::VirtualCamera>(true);
}
Engine::Camera* CameraOf(ViewCamera* viewCamera) {
    return viewCamera ? viewCamera->Camera() : nullptr;
}
}  // namespace

PuzzleRenderHandler::PuzzleRenderHandler(PuzzleManager* manager,
                                         const std::shared_ptr<Engine::Prefab>& canvasPrefab,
                                         std::shared_ptr<View> mainView, std::shared_ptr<View> popupView)
    : m_manager(manager),
      m_mainView(std::move(mainView)),
      m_popupView(std::move(popupView)),
      m_canvasHandle(manager, canvasPrefab) {}

// Looked up on each call instead of stored, since the view manager can be destroyed while this
// handler still exists; callers must accept null.
VirtualCameraHandler* PuzzleRenderHandler::virtualCameraHandler() const {
    if (ViewManager::IsDestroyed()) return nullptr;
    ViewManager* views = ViewManager::I();
    return views ? views->virtualCameraHandler() : nullptr;
}

// A puzzle with neither component is Unknown, which AssignCamera turns into an exception, while
// BlendCameras merely leaves the puzzle unplaced.
PuzzleRenderHandler::RenderSystem PuzzleRenderHandler::GetRenderSystem(const PuzzleBase& puzzle) {
    bool hasCamera = FindVirtualCamera(puzzle) != nullptr;
    bool hasUI = puzzle.GetComponentInChildren<Engine::Graphic>(true) != nullptr;
    if (hasCamera && hasUI) throw PuzzleContentException("UI Puzzle裡面還有virtual camera，會有問題");
    if (hasUI) return RenderSystem::CanvasUI;
    if (hasCamera) return RenderSystem::VirtualCamera;
    return RenderSystem::Unknown;
}

// The view stays owned by this handler's shared pointers; callers only borrow it. Types without a
// view give null.
View* PuzzleRenderHandler::GetTargetView(PuzzleType type) const {
    switch (type) {
        case PuzzleType::Normal:
            return m_mainView.get();
        case PuzzleType::No_Background:
        case PuzzleType::UI_Puzzle:
            return m_popupView.get();
        default:
            return nullptr;
    }
}

// The type passed in matters only without a blend; BlendCameras reads the type from each of its
// two puzzles.
void PuzzleRenderHandler::HandleRendering(const std::string& puzzleKey, bool isPuzzleToPuzzle,
                                          PuzzleType puzzleType) {
    if (isPuzzleToPuzzle)
        BlendCameras(puzzleKey);
    else
        AssignCamera(puzzleKey, puzzleType);
}

// Fails in three ways: an unknown key returns silently, a missing view or camera is logged, and a
// puzzle that cannot be drawn throws.
void PuzzleRenderHandler::AssignCamera(const std::string& puzzleKey, PuzzleType type) {
    PuzzleManager* manager = m_manager.get();
    PuzzleBase* puzzle = manager ? manager->GetPuzzle(puzzleKey) : nullptr;
    if (!puzzle) return;
    View* view = GetTargetView(type);
    if (!view && type != PuzzleType::Photography) {
        Engine::Debug::LogError("[PuzzleManager] no view to show " + puzzleKey + " in");
        return;
    }
    // A Photography puzzle has no view of its own (photo puzzles are entered without a
    // template): a loaded one is rejected like a puzzle drawn by nothing.
    RenderSystem system = view ? GetRenderSystem(*puzzle) : RenderSystem::Unknown;
    if (system == RenderSystem::Unknown)
        throw PuzzleContentException("Not implement the puzzle of \"" + puzzleKey + "\"");
    // The view cannot be null here, because a null one made the system Unknown and threw above.
    ViewCamera* viewCamera = view->currentViewCamera();
    if (!viewCamera) {
        Engine::Debug::LogError("[PuzzleManager] the view " + view->ToString() + " has no camera for " +
                                puzzleKey);
        return;
    }
    // Taken only after every check has passed, so a rejected puzzle does not advance the
    // alternating index.
    Engine::Vector3 offset = m_offsetHandler.GetOffset(*puzzle);
    if (system == RenderSystem::VirtualCamera) {
        Engine::Transform* t = puzzle->transform();
        // A puzzle at (10, 5, 0) given the first normal offset ends up at (1010, -995, 0).
        t->SetPosition(t->position() + offset);
        if (VirtualCameraHandler* binder = virtualCameraHandler())
            binder->SetMain(view, viewCamera, FindVirtualCamera(*puzzle));
    } else {
        Engine::Camera* camera = CameraOf(viewCamera);
        // For UI the camera is moved and the puzzle's own transform is left alone.
        if (camera) camera->transform()->SetPosition(offset);
        m_canvasHandle.SetMain(camera, puzzle);
    }
}

void PuzzleRenderHandler::BlendCameras(const std::string& nextPuzzle) {
    PuzzleManager* manager = m_manager.get();
    if (!manager) return;
    // Places one of the two puzzles and returns its render system for the log below. A puzzle
    // mixing UI with a virtual camera still throws from here.
    auto place = [&](PuzzleBase* puzzle, bool asMain) -> RenderSystem {
        if (!puzzle) return RenderSystem::Unknown;
        View* view = GetTargetView(puzzle->puzzleTypeNew());
        ViewCamera* viewCamera =
            view ? (asMain ? view->nextViewCamera() : view->currentViewCamera()) : nullptr;
        RenderSystem system = GetRenderSystem(*puzzle);
        // Leaving before GetOffset keeps the alternating index unchanged for a puzzle that is not
        // placed.
        if (!viewCamera || system == RenderSystem::Unknown) return system;
        VirtualCameraHandler* binder = virtualCameraHandler();
        Engine::Vector3 offset = m_offsetHandler.GetOffset(*puzzle);
        if (system == RenderSystem::VirtualCamera) {
            Engine::Transform* t = puzzle->transform();
            t->SetPosition(t->position() + offset);
            Engine::VirtualCamera* vcam = FindVirtualCamera(*puzzle);
            if (binder)
                asMain ? binder->SetMain(view, viewCamera, vcam) : binder->SetSub(view, viewCamera, vcam);
        } else {
            Engine::Camera* camera = CameraOf(viewCamera);
            if (camera) camera->transform()->SetPosition(camera->transform()->position() + offset);
            asMain ? m_canvasHandle.SetMain(camera, puzzle) : m_canvasHandle.SetSub(camera, puzzle);
            // A UI puzzle has no virtual camera, so the binder gets null for it along with the
            // view and view camera.
            if (binder)
                asMain ? binder->SetMain(view, viewCamera, nullptr)
                       : binder->SetSub(view, viewCamera, nullptr);
        }
        return system;
    };
    // The running puzzle is placed first. With two Normal puzzles and the index at 0, it takes
    // (1000, -1000), the next takes (1200, -1200), and the index is back at 0.
    RenderSystem cur = place(manager->GetPuzzle(manager->runningPuzzleKey()), false);
    RenderSystem next = place(manager->GetPuzzle(nextPuzzle), true);
    Engine::Debug::Log(
        Engine::Format("cur : {0} next : {1}", Engine::EnumToString(cur), Engine::EnumToString(next)));
}

Engine::Task<void> PuzzleRenderHandler::DoCanvasFade(float startVal, float endVal, float duration) {
    Engine::CanvasGroup* group = m_canvasHandle.canvasGroup();
    if (!group) co_return;
    // Set before the tween is made, so the fade begins at startVal whatever alpha the group had.
    // Without a group the task has already finished, with no error.
    group->SetAlpha(startVal);
    Engine::Tween tween = Engine::UITweens::DOFade(group, endVal, duration);
    co_await tween.AwaitCompletion();
}

}  // namespace Tarn::Puzzles
