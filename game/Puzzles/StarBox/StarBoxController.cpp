/*
 * Each command runs in two halves: a plain function changes the board and ticks it before
 * returning, then a coroutine plays the views and hands back the result. The coroutine holds its
 * own copy of the tick's result, so a later command does not disturb what it animates. Between
 * commands the last moved stick is remembered, which decides when the other sticks are reset.
 */
#include "game/Puzzles/StarBox/StarBoxController.h"

#include <cmath>

#include "game/Puzzles/StarBox/StarBoxHandler.h"
#include "game/Puzzles/StarBox/StarBoxModel.h"
#include "game/Puzzles/StarBox/StarNodeModel.h"
#include "game/Puzzles/StarBox/StickBehavior.h"
#include "game/Puzzles/StarBox/StickModel.h"

namespace Tarn::Puzzles::StarBox {

StarBoxController::StarBoxController(StarBoxHandler* handler, std::shared_ptr<StarBox> starBox,
                                     StickModel* stickModel, StarBoxModel* starBoxModel,
                                     StarNodeModel* nodeModel)
    : m_starbox(std::move(starBox)),
      m_handler(handler),
      m_stickModel(stickModel),
      m_boxModel(starBoxModel),
      m_nodeModel(nodeModel) {
    InitializeStickSound();
}

StarBoxController::~StarBoxController() {
    m_stickSounds.Dispose();
}

// Reads the stick records once, at construction, so the model must have its data and views by
// then. The lambdas hold a plain pointer to subjects the handler owns, hence the subscriptions are
// tied to the handler as well as to this controller.
void StarBoxController::InitializeStickSound() {
    StickModel* sticks = m_stickModel.get();
    StarBoxHandler* handler = m_handler.get();
    if (!sticks || !handler) return;
    SoundSubjects* sounds = &handler->soundSubjects();
    for (const auto& record : sticks->runtimeStickData()) {
        StickBehavior* view = record->behavior.get();
        if (!view) continue;
        m_stickSounds.Add(
            view->OnPointerDownAsObservable()
                .Subscribe([sounds](const Engine::PointerEventData&) { sounds->ptrDown.OnNext({}); })
                .AddTo(handler));
        m_stickSounds.Add(
            view->OnPointerUpAsObservable()
                .Subscribe([sounds](const Engine::PointerEventData&) { sounds->ptrUp.OnNext({}); })
                .AddTo(handler));
    }
}

void StarBoxController::RotateLogic(float rotateDegree) {
    // Rounding up before the integer division forgives an angle just short of a quarter: 89.5
    // becomes 90 and gives 1 turn, while 89 gives 0 and 180 gives 2.
    const int turns = static_cast<int>(std::ceil(std::fabs(rotateDegree))) / 90;
    for (int i = 0; i < turns; ++i) {
        if (rotateDegree > 0)
            m_starbox->RotateClockwise();
        else
            m_starbox->RotateCounterClockwise();
    }
}

Engine::Task<TickResult> StarBoxController::Rotate(float rotateDegree) {
    RotateLogic(rotateDegree);
    TickResult result = m_starbox->Tick();
    // The shared_ptr passed on keeps the controller alive while the animation runs; it requires
    // that a shared_ptr already owns this object.
    return RotateTask(m_handler.get(), shared_from_this(), rotateDegree, std::move(result));
}

Engine::Task<TickResult> StarBoxController::RotateTask(StarBoxHandler*,
                                                       std::shared_ptr<StarBoxController> self,
                                                       float rotateDegree, TickResult result) {
    if (StarBoxModel* box = self->m_boxModel.get()) co_await box->DoRotation(rotateDegree);
    // Falls play after the turn has finished. DoNodesMove takes references, which stay valid
    // because result lives in this coroutine until it ends.
    co_await self->DoNodesMove(result.moveFromPos, result.moveTowordPos);
    co_return result;
}

Engine::Task<TickResult> StarBoxController::MoveStick(int index) {
    StickModel* sticks = m_stickModel.get();
    // An index out of range becomes an empty record: no stick moves, but the board still ticks and
    // a result comes back.
    if (!sticks || index < 0 || index >= static_cast<int>(sticks->runtimeStickData().size()))
        return MoveStick(std::shared_ptr<StickData>());
    return MoveStick(sticks->runtimeStickData()[static_cast<size_t>(index)]);
}

Engine::Task<TickResult> StarBoxController::MoveStick(std::shared_ptr<StickData> targetStick) {
    bool commanded = false;
    if (targetStick && targetStick->stick) {
        // Moving the same stick again leaves the others alone. A controller's first move counts as
        // a change, since no stick is remembered yet.
        if (targetStick != m_prevMoveStick) {
            ResetOtherStick(targetStick);
            m_prevMoveStick = targetStick;
        }
        Stick& stick = *targetStick->stick;
        switch (targetStick->inputType) {
            case InputType::Cmd_Pull:
                commanded = stick.Pull();
                break;
            case InputType::Cmd_Push:
                commanded = stick.Push();
                break;
            case InputType::Cmd_Auto:
                commanded = stick.Auto();
                break;
            default:  // Manual: the view has placed the stick already
                break;
        }
    }
    // Ticks whatever the switch did, since a stick placed by hand may have opened a way. commanded
    // is true only if a Pull, Push or Auto returned true, and only then is the stick view
    // animated.
    TickResult result = m_starbox->Tick();
    return MoveStickTask(m_handler.get(), shared_from_this(), std::move(targetStick), commanded,
                         std::move(result));
}

Engine::Task<TickResult> StarBoxController::MoveStickTask(StarBoxHandler*,
                                                          std::shared_ptr<StarBoxController> self,
                                                          std::shared_ptr<StickData> stick, bool commanded,
                                                          TickResult result) {
    if (commanded)
        if (StickModel* sticks = self->m_stickModel.get()) co_await sticks->CommandMove(stick);
    co_await self->DoNodesMove(result.moveFromPos, result.moveTowordPos);
    co_return result;
}

void StarBoxController::ResetOtherStick(const std::shared_ptr<StickData>& stick) {
    StickModel* sticks = m_stickModel.get();
    if (!sticks) return;
    sticks->Reset(stick ? stick->behavior.get() : nullptr);
    // Hands the board the model's current sticks, so that CanMove tests against the list as it
    // stands after the reset.
    m_starbox->SetSticks(sticks->runtimeSticks());
}

Engine::Task<void> StarBoxController::DoNodesMove(const std::vector<Vector2Int>& movedFrom,
                                                  const std::vector<Vector2Int>& movedTo) {
    // One sound per command however many cells were crossed, and none when nothing fell.
    if (!movedFrom.empty()) PlayNodeMoveSound();
    if (StarNodeModel* nodes = m_nodeModel.get()) return nodes->DoNodesMove(movedFrom, movedTo);
    // Without a node model a finished task is returned, so the awaiting command still completes.
    return Engine::Task<void>::CompletedTask();
}

void StarBoxController::PlayNodeMoveSound() {
    if (StarBoxHandler* handler = m_handler.get()) handler->soundSubjects().move.OnNext({});
}

}  // namespace Tarn::Puzzles::StarBox
