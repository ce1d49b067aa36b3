/*
 * Builds the camera move towards an interactive point as one tween sequence. The CreateFromClick
 * variants find the target and choose the field of view, then CreateMoveInstnace assembles turn,
 * zoom and end point. The OnMoveStart and OnMoveEnd overloads add to that same sequence at time 0
 * or at m_moveEndTime and return the move for chaining. Waiters choose between UntilMoveEnd, for
 * the end point, and AsTask, for the whole sequence.
 */
#include "game/Controller/Camera/Animations/CameraMove/NPCameraMove.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/View/CameraManager.h"
#include "game/View/View.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "game/View/ViewManager.h"

namespace Tarn::Controllers {

namespace {
// An authored curve replaces the named ease; a curve without keys would hold the tween at its
// start, so the named ease stays then.
void ReplaceEase(Engine::Tween& tween, const Engine::AnimationCurve& curve) {
    if (curve.length() > 0) tween.SetEase(curve);
}
}  // namespace

NPCameraMove::NPCameraMove(Engine::Sequence sequence)
    : m_activeSequence(std::move(sequence)),
      m_moveEnd(std::make_shared<Engine::TaskCompletionSource<void>>()) {
    // Copied from the member because the parameter has already been moved from.
    m_activeTween = m_activeSequence;
}

// Returns null as well when the handler has no look-at transform, so callers must test the result.
std::shared_ptr<NPCameraMove> NPCameraMove::CreateFromClick(std::string_view npKey) {
    NPHandlerBase* handler = NPManager::I()->GetHandler(npKey);
    Engine::Transform* lookAt = handler ? handler->LookAtPos() : nullptr;
    if (!lookAt) return nullptr;
    return CreateFromClick(*lookAt);
}

std::shared_ptr<NPCameraMove> NPCameraMove::CreateFromClick(const Engine::Transform& lookAtTarget) {
    const ControllerSetting& s = CameraController::setting();
    return CreateMoveInstnace(lookAtTarget, Engine::Tweens::NewSequence(), s, s.PuzzleZoomTargetFOV,
                              s.FocusAngleSpeed, true);
}

// Differs from an ordinary click only in its target of MaxFOV; isZoom stays true because zooming
// out uses the same zoom tween.
std::shared_ptr<NPCameraMove> NPCameraMove::CreateFromClick_PanoramaPuzzle(const NPHandlerBase& np) {
    const ControllerSetting& s = CameraController::setting();
    Engine::Transform* lookAt = np.LookAtPos();
    if (!lookAt) return nullptr;
    // A turn speed of 0 would never arrive: the usual focus speed is used.
    return CreateMoveInstnace(*lookAt, Engine::Tweens::NewSequence(), s, s.MaxFOV, s.FocusAngleSpeed, true);
}

std::shared_ptr<NPCameraMove> NPCameraMove::CreateMoveInstnace(const Engine::Transform& lookAt,
                                                               Engine::Sequence sequence,
                                                               const ControllerSetting& setting,
                                                               float targetFOV, float focusSpeed,
                                                               bool isZoom) {
    View* active = ViewManager::I() ? ViewManager::I()->activeView() : nullptr;
    // Throws for a view without camera control before anything is made.
    Engine::Tween turn =
        ViewExtension_CameraFocus::DoFocus_LockBlock(active, lookAt, focusSpeed, setting.FocusEase);
    // The constructor is private, out of reach of make_shared. The sequence is copied, not moved,
    // because it is still being filled below.
    std::shared_ptr<NPCameraMove> move(new NPCameraMove(sequence));
    float d = turn.Duration(true);
    ReplaceEase(turn, setting.PuzzleFocusEase);
    sequence.Append(turn);
    // Lengthens the zoom and the end point, not the turn: a turn of 0.3 s with a minimum of 0.5 s
    // gives a zoom of 0.5 s beside the 0.3 s turn.
    d = std::max(d, setting.PuzzleZoomMinTime);
    if (isZoom) {
        CameraManager* cameras = ViewManager::I() ? ViewManager::I()->camManager() : nullptr;
        // Without an active controller the move is still made, with the turn alone.
        if (CameraController* controller = cameras ? cameras->activeController() : nullptr) {
            Engine::Tween zoom = controller->DoZoom(targetFOV, d, Engine::Ease::InOutSine);
            ReplaceEase(zoom, setting.PuzzleZoomEase);
            sequence.Join(zoom);
        }
    }
    // A share of d: with d at 0.5 s and x at 0.8 the end point falls at 0.4 s, while the zoom is
    // still running.
    move->m_moveEndTime = d * setting.PuzzleShowDuration.x;
    // The end point also counts as passed when the sequence is killed before reaching it, so a
    // waiter is never left behind.
    auto moveEnd = move->m_moveEnd;
    // Both callbacks hold the completion source, not the move, so they stay valid if the move
    // object is released first. TrySetResult lets the kill follow the end point without a second
    // completion being an error.
    sequence.InsertCallback(move->m_moveEndTime, [moveEnd] { moveEnd->TrySetResult(); });
    sequence.OnKill([moveEnd] { moveEnd->TrySetResult(); });
    return move;
}

NPCameraMove& NPCameraMove::OnMoveStart(std::function<void()> callback) {
    m_activeSequence.InsertCallback(0, std::move(callback));
    return *this;
}

NPCameraMove& NPCameraMove::OnMoveStart(const Engine::Tween& tween) {
    m_activeSequence.Insert(0, tween);
    return *this;
}

NPCameraMove& NPCameraMove::OnMoveEnd(std::function<void()> callback) {
    m_activeSequence.InsertCallback(m_moveEndTime, std::move(callback));
    return *this;
}

// A tween placed here can outlast the move: starting at 0.4 s and lasting 1 s, it keeps the
// sequence, and so AsTask, going until 1.4 s, while UntilMoveEnd completes at 0.4 s.
NPCameraMove& NPCameraMove::OnMoveEnd(const Engine::Tween& tween) {
    m_activeSequence.Insert(m_moveEndTime, tween);
    return *this;
}

Engine::Task<void> NPCameraMove::UntilMoveEnd() {
    return m_moveEnd->GetTask();
}

void NPCameraMove::Play() {
    m_activeSequence.Play();
}

Engine::Task<void> NPCameraMove::AsTask() {
    return m_activeSequence.AwaitCompletion();
}

}  // namespace Tarn::Controllers
