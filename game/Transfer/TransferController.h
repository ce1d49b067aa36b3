#pragma once
// Plays one transfer: its steps strictly one after another, each waiting where its type says,
// with Click, Drag and Motion input locked from Play to End when the row asks (zoom stays free).
// A step that fails is logged and the transfer goes on with the next one, so the lock is always
// released at the end.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Transfer/TransferStep.h"

namespace Tarn {

namespace UI {
class MaskHandler;
}

class TransferController : public std::enable_shared_from_this<TransferController> {
public:
    using GameOverHandler = std::function<void()>;

    explicit TransferController(GameOverHandler gameOver = {});

    // Held alive by its own run until the last step has run.
    void Play(const Common::ActionEvent& message);

    const std::string& Key() const { return m_key; }
    bool IsRunning() const { return m_running; }
    // Drops the steps not yet run and gives its input lock back; the step running now ends on
    // its own, and the transfer then ends without its End message or game over.
    void Stop();

    // How Trigger_Back writes its delay: invariant, shortest round-trip form.
    static std::string FloatText(float value);

private:
    static Engine::Task<void> Run(std::shared_ptr<TransferController> self);
    Engine::Task<void> OnAction(const TransferStep& step);
    static Engine::Task<void> ShowMask(UI::MaskHandler* mask, TransferStep step);
    void End();

    Inputs::InputLock m_lockInput;
    std::deque<TransferStep> m_queue;
    std::string m_key;
    bool m_isLockInput = false;
    bool m_isTransferEnd = true;
    bool m_running = false;
    GameOverHandler GameOverEvent = [] {};
};

}  // namespace Tarn
