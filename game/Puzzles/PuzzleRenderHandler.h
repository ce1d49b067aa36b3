#pragma once
// How a puzzle is drawn: which view, view camera and canvas it gets and where it is placed.
// A puzzle is either a scene looked at by a virtual camera or UI on the puzzle canvas, shown in
// the full-screen puzzle view (Normal) or the popup view (No_Background, UI_Puzzle).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Puzzles/PuzzleCanvasHandler.h"
#include "game/Puzzles/PuzzleOffsetHandler.h"
#include "game/Puzzles/PuzzleType.h"

namespace Engine {
class Prefab;
}

namespace Tarn {
class View;
class VirtualCameraHandler;
}  // namespace Tarn

namespace Tarn::Puzzles {

class PuzzleBase;
class PuzzleManager;

class PuzzleRenderHandler {
public:
    enum class RenderSystem { Unknown = 0, CanvasUI = 1, VirtualCamera = 2 };

    PuzzleRenderHandler(PuzzleManager* manager, const std::shared_ptr<Engine::Prefab>& canvasPrefab,
                        std::shared_ptr<View> mainView, std::shared_ptr<View> popupView);

    PuzzleCanvasHandler& canvasHandle() { return m_canvasHandle; }
    PuzzleOffsetHandler& offsetHandler() { return m_offsetHandler; }

    // A puzzle following another blends from it; otherwise it gets the view of its type.
    void HandleRendering(const std::string& puzzleKey, bool isPuzzleToPuzzle, PuzzleType puzzleType);
    // The main canvas's alpha set to `startVal` at once and tweened to `endVal`; completes when
    // the tween does (at the tween library's next update for a duration of 0).
    Engine::Task<void> ShowCanvas(float duration) { return DoCanvasFade(0, 1, duration); }
    Engine::Task<void> HideCanvas(float duration) { return DoCanvasFade(1, 0, duration); }
    Engine::Task<void> DoCanvasFade(float startVal, float endVal, float duration);

    // Both a virtual camera and UI graphics among the puzzle's objects is a content error.
    static RenderSystem GetRenderSystem(const PuzzleBase& puzzle);
    View* GetTargetView(PuzzleType type) const;

private:
    void AssignCamera(const std::string& puzzleKey, PuzzleType type);
    void BlendCameras(const std::string& nextPuzzle);
    VirtualCameraHandler* virtualCameraHandler() const;

    Engine::Ref<PuzzleManager> m_manager;
    std::shared_ptr<View> m_mainView;
    std::shared_ptr<View> m_popupView;
    PuzzleOffsetHandler m_offsetHandler;
    PuzzleCanvasHandler m_canvasHandle;
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::PuzzleRenderHandler::RenderSystem> {
    using enum Tarn::Puzzles::PuzzleRenderHandler::RenderSystem;
    static constexpr EnumEntry<Tarn::Puzzles::PuzzleRenderHandler::RenderSystem> entries[] = {
        {"Unknown", Unknown}, {"CanvasUI", CanvasUI}, {"VirtualCamera", VirtualCamera}};
};
}  // namespace Engine
