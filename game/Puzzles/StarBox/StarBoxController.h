#pragma once
// Orders one command of the star box: the board changes at once (so commands that follow see
// it), then the box, stick and node views animate what happened, and the tick's result goes
// back to the caller. Commands are not queued: their animations may overlap.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subscription.h"
#include "game/Puzzles/StarBox/StarBox.h"
#include "game/Puzzles/StarBox/StickData.h"
#include "game/Puzzles/StarBox/TickResult.h"

namespace Tarn::Puzzles::StarBox {

class StarBoxHandler;
class StarBoxModel;
class StarNodeModel;
class StickModel;

class StarBoxController : public std::enable_shared_from_this<StarBoxController> {
public:
    StarBoxController(StarBoxHandler* handler, std::shared_ptr<StarBox> starBox, StickModel* stickModel,
                      StarBoxModel* starBoxModel, StarNodeModel* nodeModel);
    ~StarBoxController();
    StarBoxController(const StarBoxController&) = delete;
    StarBoxController& operator=(const StarBoxController&) = delete;

    Engine::Task<TickResult> Rotate(float rotateDegree);
    Engine::Task<TickResult> MoveStick(int index);
    Engine::Task<TickResult> MoveStick(std::shared_ptr<StickData> targetStick);

    void RotateLogic(float rotateDegree);
    void ResetOtherStick(const std::shared_ptr<StickData>& stick);
    Engine::Task<void> DoNodesMove(const std::vector<Vector2Int>& movedFrom,
                                   const std::vector<Vector2Int>& movedTo);
    void PlayNodeMoveSound();

    const std::shared_ptr<StarBox>& starbox() const { return m_starbox; }

private:
    void InitializeStickSound();
    // The animations run as tasks of the handler, so they end with it.
    static Engine::Task<TickResult> RotateTask(StarBoxHandler* owner, std::shared_ptr<StarBoxController> self,
                                               float rotateDegree, TickResult result);
    static Engine::Task<TickResult> MoveStickTask(StarBoxHandler* owner,
                                                  std::shared_ptr<StarBoxController> self,
                                                  std::shared_ptr<StickData> stick, bool commanded,
                                                  TickResult result);

    std::shared_ptr<StarBox> m_starbox;
    Engine::Ref<StarBoxHandler> m_handler;
    Engine::Ref<StickModel> m_stickModel;
    Engine::Ref<StarBoxModel> m_boxModel;
    Engine::Ref<StarNodeModel> m_nodeModel;
    std::shared_ptr<StickData> m_prevMoveStick;
    // A restart builds a new controller: the old one's stick sounds go with it.
    Engine::Rx::CompositeDisposable m_stickSounds;
};

}  // namespace Tarn::Puzzles::StarBox
