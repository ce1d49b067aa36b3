/*
 * Runs queued talks as a chain of coroutines, one per step. Play queues a talk and starts it if
 * none is running; NextInfo unpacks its steps, NextStep launches OnAction for one of them, and
 * OnAction calls NextStep again when it is done. When no step is left, End announces the talk and
 * starts the next. m_key is the busy mark: it is set from NextInfo until End or Clear.
 */
#include "game/Talk/TalkController.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Languages/LanguageManager.h"
#include "game/NPs/NPAnimationParam.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/Talk/TalkManager.h"
#include "game/UI/Ingame/IngameUIBase.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

namespace {
// False once the controller's lifetime state is freed or marked dead. Coroutines ask this after a
// wait, before they touch self, which is a bare pointer.
bool Alive(const std::weak_ptr<Engine::ObjState>& life) {
    auto state = life.lock();
    return state && state->alive;
}
}  // namespace

// Cancels the waits of a step still running, so its coroutine does not linger after the
// controller.
TalkController::~TalkController() {
    m_cts.Cancel();
}

void TalkController::Play(const Common::ActionEvent& message) {
    // A key without a table row is queued too, with found left false, so its End is raised in its
    // turn and not ahead of talks already waiting.
    QueuedTalk talk{message.Value, false, {}};
    if (const TalkInfo* info = TalkManager::I()->GetInfo(message.Value)) {
        talk.found = true;
        // The steps are copied, so NextInfo can move them out without touching the table's row.
        talk.steps = info->Steps;
    }
    m_queueInfo.push_back(std::move(talk));
    if (m_key.empty()) NextInfo();
}

// Needs a non-empty m_queueInfo: Play pushes before calling, and End checks.
void TalkController::NextInfo() {
    QueuedTalk talk = std::move(m_queueInfo.front());
    m_queueInfo.pop_front();
    // Set before the check below, because End moves on to the next talk only if its key equals
    // m_key.
    m_key = talk.key;
    if (!talk.found) {
        // Nothing to play: end it at once so the flow action completes.
        Engine::Debug::LogError(
            Engine::Format("[TalkController] Talk '{0}' is not in the talk table.", talk.key));
        End(talk.key);
        return;
    }
    for (TalkStep& step : talk.steps) m_queueStep.push_back(std::move(step));
    NextStep();
}

// A talk without steps comes straight to the empty branch and ends at once.
void TalkController::NextStep() {
    if (m_queueStep.empty()) {
        End(m_key);
        return;
    }
    TalkStep step = std::move(m_queueStep.front());
    m_queueStep.pop_front();
    OnAction(this, m_life.State(), std::move(step), m_cts.Token()).Forget();
}

// Static, with the step and token taken by value, so the coroutine frame owns what it needs across
// waits. Leaving the switch leads to the next step; co_return stops the chain there.
Engine::Task<void> TalkController::OnAction(TalkController* self, std::weak_ptr<Engine::ObjState> life,
                                            TalkStep step, Engine::CancellationToken token) {
    try {
        co_await PlayStepAnim(step.NPKey, step.AnimStart, token);
        if (!Alive(life)) co_return;
        switch (step.Type) {
            case TalkType::NatChat:
            case TalkType::DeiChat: {
                if (step.Options.empty()) {
                    Engine::Debug::LogError(Engine::Format(
                        "[TalkController] A line of talk '{0}' has no text; the line is skipped.",
                        self->m_key));
                    break;
                }
                // The start animation is asked for again: its waiting time passes twice.
                co_await PlayStepAnim(step.NPKey, step.AnimStart, token);
                if (!Alive(life)) co_return;
                Engine::Transform* sender = nullptr;
                // The voice gets a position only if the step names a speaker, its first option
                // asks for it and a handler is found; otherwise sender stays null.
                if (!step.NPKey.empty() && step.Options.front().IsPlay3DVoice)
                    if (NPHandlerBase* handler = NPManager::I()->GetHandler(step.NPKey))
                        sender = handler->LookAtPos();
                UI::UIManager* ui = UI::UIManager::I();
                // Without a UI manager the line is not shown, and the step goes on to its end
                // animation.
                if (ui) {
                    Engine::Task<void> shown =
                        ui->ShowText(step.Options.front().TextKey, UI::LayerType::Lower, true, sender);
                    // Waits with the token, so that Clear can break off a line still on screen.
                    co_await shown.WaitAsync(token);
                }
                co_await PlayStepAnim(step.NPKey, step.AnimEnd, token);
                if (!Alive(life)) co_return;
                break;
            }
            case TalkType::Choice: {
                co_await PlayStepAnim(step.NPKey, step.AnimStart, token);
                if (!Alive(life)) co_return;
                // The key is copied now, since by the time of the answer m_key may name another
                // talk; End compares the two.
                std::string key = self->m_key;
                auto weak = life;
                NPManager::I()->ShowChoice(step, [self, weak, key] {
                    if (Alive(weak)) self->End(key);
                });
                co_await PlayStepAnim(step.NPKey, step.AnimEnd, token);
                // The talk ends when an answer is chosen.
                co_return;
            }
            default:
                Engine::Debug::LogWarning(Engine::Format(
                    "[TalkController] A step of talk '{0}' has the unknown type {1}; the step is skipped.",
                    self->m_key, static_cast<int32_t>(step.Type)));
                break;
        }
    } catch (const Engine::OperationCanceledException&) {
        Engine::Debug::Log("Talk task was cancelled.");
        co_return;
    }
    if (Alive(life)) self->NextStep();
}

Engine::Task<void> TalkController::PlayStepAnim(std::string npKey, TalkStepAnim anim,
                                                Engine::CancellationToken token) {
    if (!npKey.empty() && !anim.AnimState.empty())
        NPManager::I()->PlayAnimation(NPAnimationParam{npKey, anim.AnimState, NPAnimationMode::StateName});
    if (anim.WaitingTime > 0) co_await Engine::Delay(anim.WaitingTime, false, token);
}

void TalkController::End(const std::string& key) {
    // Raised while m_key is still set, so a talk requested during the event is queued and then
    // started at the bottom of this method.
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Talk, Common::ActionState::End, key));
    // An answer of a talk that was skipped meanwhile ends only that talk.
    if (key != m_key) return;
    // NextStep passes m_key itself as key, so key must not be read after this line.
    m_key.clear();
    // Steps after a choice belong to the ended talk, not to the next one.
    m_queueStep.clear();
    if (!m_queueInfo.empty()) NextInfo();
}

void TalkController::Clear() {
    m_cts.Cancel();
    // A cancelled source stays cancelled; without a fresh one the waits of the next talk would be
    // cancelled from the start.
    m_cts = Engine::CancellationTokenSource();
    if (UI::UIManager* ui = UI::UIManager::I())
        if (UI::IngameUIBase* running = ui->RunningText())
            running->HideText(Languages::LanguageFontType::NatChat);
    // A cleared talk's line is not heard on.
    Languages::LanguageManager::I()->Voice().Stop();
    m_queueStep.clear();
    m_queueInfo.clear();
    // The empty key marks the controller idle, so the next Play starts at once.
    m_key.clear();
}

}  // namespace Tarn
