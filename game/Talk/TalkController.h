#pragma once
// Plays talks one after another, step by step, and announces the end of each with
// (Talk, End, key). A talk asked for while another plays waits for it. A skip (Clear) cancels
// the running step's waits through one cancellation source, hides the running text and forgets
// every queued talk; it raises no End.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Talk/TalkStep.h"

namespace Tarn {

class TalkController {
public:
    TalkController() = default;
    ~TalkController();
    TalkController(const TalkController&) = delete;
    TalkController& operator=(const TalkController&) = delete;

    void Play(const Common::ActionEvent& message);
    void Clear();

    // The key of the running talk; empty when idle.
    const std::string& Key() const { return m_key; }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    struct QueuedTalk {
        std::string key;
        bool found = false;
        std::vector<TalkStep> steps;
    };

    void NextInfo();
    void NextStep();
    static Engine::Task<void> OnAction(TalkController* self, std::weak_ptr<Engine::ObjState> life,
                                       TalkStep step, Engine::CancellationToken token);
    static Engine::Task<void> PlayStepAnim(std::string npKey, TalkStepAnim anim,
                                           Engine::CancellationToken token);
    void End(const std::string& key);

    std::deque<QueuedTalk> m_queueInfo;
    std::deque<TalkStep> m_queueStep;
    Engine::CancellationTokenSource m_cts;
    std::string m_key;
    Engine::Lifetime m_life;
};

}  // namespace Tarn
