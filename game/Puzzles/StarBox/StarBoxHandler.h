#pragma once
// Builds the star box from its pattern and wires the box, stick and node models to one
// controller: a turn request or a manual stick move runs a command, and a command that ends in a
// Player line raises onCompleteObservable. Missing models or a pattern that makes no board leave
// the puzzle inert (logged at set-up).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/Puzzles/StarBox/SoundSubjects.h"
#include "game/Puzzles/StarBox/StickData.h"
#include "game/Puzzles/StarBox/TickResult.h"
#include "game/Puzzles/StarBox/Vector2Int.h"

namespace Tarn::Puzzles::StarBox {

class StarBoxController;
class StarBoxModel;
class StarNodeModel;
class StickModel;

// One command as it ended: what it was ("Rotate 90", "Stick 1 Cmd_Pull"), the board's gravity
// afterwards and the tick's result.
struct StarBoxCommandReport {
    std::string command;
    Vector2Int gravity;
    TickResult result;
};

class StarBoxHandler : public Engine::MonoBehaviour {
public:
    StarBoxHandler();
    ~StarBoxHandler() override;

    std::string boxPattern =
        "[[3,1,0],\n                                   [1,2,3],\n                                   [0,2,1]]";
    Engine::Ref<StickModel> stickModel;
    Engine::Ref<StarBoxModel> boxModel;
    Engine::Ref<StarNodeModel> nodeModel;

    void Init();
    Engine::Task<void> Rotate(float deg);
    Engine::Task<void> MoveStick(int index);
    Engine::Task<void> MoveStick(std::shared_ptr<StickData> stickData);
    void CheckResult(const TickResult& tickResult);
    void Restart();

    SoundSubjects& soundSubjects() { return *m_soundSubjects; }
    Engine::Rx::Observable<Engine::Rx::Unit> onCompleteObservable() const {
        return m_onCompleted.AsObservable();
    }
    // Every command's end, before its result is checked (for transcripts and tools).
    Engine::Rx::Observable<StarBoxCommandReport> commandObservable() const {
        return m_onCommand.AsObservable();
    }
    // None while the content leaves the puzzle inert.
    StarBoxController* controller() const { return m_controller.get(); }

    static void Reflect(Engine::TypeBuilder<StarBoxHandler>& t);

private:
    void InitBoxModel();
    void InitStickModel();
    void InitController();

    std::unique_ptr<SoundSubjects> m_soundSubjects;
    void Report(std::string command, const TickResult& result);

    Engine::Rx::Subject<Engine::Rx::Unit> m_onCompleted;
    Engine::Rx::Subject<StarBoxCommandReport> m_onCommand;
    std::shared_ptr<StarBoxController> m_controller;
};

}  // namespace Tarn::Puzzles::StarBox
