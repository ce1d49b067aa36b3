#pragma once
// The camera move towards a tapped interactive point: a focus turn with rotation input held off
// and, alongside it, a zoom-in, as one sequence with callbacks at its start and at an end point
// (a share of the move time, PuzzleShowDuration.x). The creators do not play the sequence: it
// starts in the next frame, so callers add their callbacks in the frame they create the move.
// They need the active view to support camera control: otherwise the view's no-controller error
// reaches the caller and no move is made.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/Controller/Camera/Animations/CameraMove/CameraMove.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::Controllers {

class ControllerSetting;

class NPCameraMove : public CameraMove {
public:
    // Null (logged) when the point has no live handler.
    static std::shared_ptr<NPCameraMove> CreateFromClick(std::string_view npKey);
    static std::shared_ptr<NPCameraMove> CreateFromClick(const Engine::Transform& lookAtTarget);
    // Zooms out to MaxFOV instead of in; turns at the settings' FocusAngleSpeed.
    static std::shared_ptr<NPCameraMove> CreateFromClick_PanoramaPuzzle(const NPHandlerBase& np);
    static std::shared_ptr<NPCameraMove> CreateMoveInstnace(const Engine::Transform& lookAt,
                                                            Engine::Sequence sequence,
                                                            const ControllerSetting& setting, float targetFOV,
                                                            float focusSpeed, bool isZoom);

    NPCameraMove& OnMoveStart(std::function<void()> callback);
    NPCameraMove& OnMoveStart(const Engine::Tween& tween);
    NPCameraMove& OnMoveEnd(std::function<void()> callback);
    NPCameraMove& OnMoveEnd(const Engine::Tween& tween);
    // Completes when the sequence passes the end point, or when it is killed before it.
    Engine::Task<void> UntilMoveEnd();
    void Play();
    // Completes when the sequence completes (or is killed).
    Engine::Task<void> AsTask();

    const Engine::Sequence& activeSequence() const { return m_activeSequence; }
    float moveEndTime() const { return m_moveEndTime; }

private:
    explicit NPCameraMove(Engine::Sequence sequence);

    Engine::Sequence m_activeSequence;
    float m_moveEndTime = 0;
    std::shared_ptr<Engine::TaskCompletionSource<void>> m_moveEnd;
};

}  // namespace Tarn::Controllers
