/*
 * Turns requests into controller commands and acts on each one when its animation has ended:
 * Report publishes it, then CheckResult looks for a Player win. Set-up takes the models first and
 * the controller last, because the controller reads the sticks as it is built. While m_controller
 * is null, Rotate and MoveStick return at once. The subscriptions made in Init look the controller
 * up at each call, so they go on working after Restart has replaced it.
 */
#include "game/Puzzles/StarBox/StarBoxHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/StarBox/StarBoxController.h"
#include "game/Puzzles/StarBox/StarBoxModel.h"
#include "game/Puzzles/StarBox/StarNodeModel.h"
#include "game/Puzzles/StarBox/StickModel.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StarBoxHandler> kStarBoxHandlerComponent;
}

// The subjects exist from construction and are not replaced, so the controller's stick
// subscriptions can keep their address.
StarBoxHandler::StarBoxHandler() : m_soundSubjects(std::make_unique<SoundSubjects>()) {}
StarBoxHandler::~StarBoxHandler() = default;

void StarBoxHandler::Init() {
    if (!boxModel || !stickModel || !nodeModel) {
        Engine::Debug::LogError(
            "[StarBox] the box, stick and node models are required; the puzzle stays inert", this);
        return;
    }
    InitBoxModel();
    InitStickModel();
    nodeModel->Init();
    InitController();
}

void StarBoxHandler::InitBoxModel() {
    boxModel->Init();
    boxModel->dragToRotateObservable().Subscribe([this](float deg) { Rotate(deg).Forget(); }).AddTo(this);
}

void StarBoxHandler::InitStickModel() {
    stickModel->InitStickData();
    stickModel->InitStickBehaviors();
    stickModel->moveStickObservable()
        .Subscribe([this](const std::shared_ptr<StickData>& data) { MoveStick(data).Forget(); })
        .AddTo(this);
}

void StarBoxHandler::InitController() {
    // Dropped first, so a pattern that fails leaves no old controller to play on with.
    m_controller.reset();
    std::vector<std::vector<int>> rows;
    std::shared_ptr<StarBox> box;
    if (StarBox::ParsePattern(boxPattern, rows)) box = StarBox::Create(rows, stickModel->runtimeSticks());
    if (!box) {
        Engine::Debug::LogError("[StarBox] the box pattern makes no board; the puzzle stays inert", this);
        return;
    }
    m_controller = std::make_shared<StarBoxController>(this, std::move(box), stickModel.get(), boxModel.get(),
                                                       nodeModel.get());
}

Engine::Task<void> StarBoxHandler::Rotate(float deg) {
    if (!m_controller) co_return;
    m_soundSubjects->rotate.OnNext({});
    // The local copy keeps this controller alive through the wait, even if Restart replaces the
    // member meanwhile.
    std::shared_ptr<StarBoxController> controller = m_controller;
    TickResult result = co_await controller->Rotate(deg);
    Report(Engine::Format("Rotate {0}", deg), result);
    CheckResult(result);
}

Engine::Task<void> StarBoxHandler::MoveStick(int index) {
    if (!m_controller) co_return;
    std::shared_ptr<StarBoxController> controller = m_controller;
    TickResult result = co_await controller->MoveStick(index);
    Report(Engine::Format("Stick {0}", index), result);
    CheckResult(result);
}

Engine::Task<void> StarBoxHandler::MoveStick(std::shared_ptr<StickData> stickData) {
    if (!m_controller) co_return;
    std::shared_ptr<StarBoxController> controller = m_controller;
    // Built before the call because stickData is moved into it. A record found in the model adds
    // its position, as in "Stick 1 Cmd_Pull"; one not found gives "Stick Cmd_Pull", and a null one
    // just "Stick".
    std::string command = "Stick";
    if (stickData) {
        const auto& records =
            stickModel ? stickModel->runtimeStickData() : std::vector<std::shared_ptr<StickData>>{};
        auto it = std::find(records.begin(), records.end(), stickData);
        if (it != records.end()) command += " " + std::to_string(it - records.begin());
        command += " " + std::string(Engine::EnumToString(stickData->inputType));
    }
    TickResult result = co_await controller->MoveStick(std::move(stickData));
    Report(command, result);
    CheckResult(result);
}

void StarBoxHandler::Report(std::string command, const TickResult& result) {
    StarBoxCommandReport report;
    report.command = std::move(command);
    if (m_controller && m_controller->starbox()) report.gravity = m_controller->starbox()->gravity();
    report.result = result;
    m_onCommand.OnNext(report);
}

void StarBoxHandler::CheckResult(const TickResult& tickResult) {
    // An Enemy line, or Unknown when no line was completed, ends nothing here.
    if (tickResult.winningNodeType != NodeType::Player) return;
    Engine::Debug::Log("Win! on complete event triggered", this);
    // The unlock sound goes out before completion, ahead of whatever listeners do to end the
    // puzzle.
    m_soundSubjects->unlock.OnNext({});
    m_onCompleted.OnNext({});
}

// The models are reset before the new board is built, since InitController takes its sticks from
// stickModel. Init is not run again: it would subscribe to turns and stick moves a second time,
// and each request would run twice.
void StarBoxHandler::Restart() {
    if (!boxModel || !stickModel || !nodeModel) return;
    boxModel->Reset();
    stickModel->Reset();
    nodeModel->Init();
    InitController();
}

void StarBoxHandler::Reflect(Engine::TypeBuilder<StarBoxHandler>& t) {
    // Parsed anew in InitController, so a changed pattern takes hold at the next Restart, not at
    // once.
    t.Field("boxPattern", &StarBoxHandler::boxPattern);
    t.Field("stickModel", &StarBoxHandler::stickModel);
    t.Field("boxModel", &StarBoxHandler::boxModel);
    t.Field("nodeModel", &StarBoxHandler::nodeModel);
    t.Method("Restart", &StarBoxHandler::Restart);
}

}  // namespace Tarn::Puzzles::StarBox
