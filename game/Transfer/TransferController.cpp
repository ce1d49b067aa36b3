/*
 * Runs the steps of one table row through a coroutine. Play copies the row into a queue and starts
 * Run, which takes one step at a time, awaits OnAction and calls End when the queue is empty. Stop
 * empties that same queue, so a stopped transfer still leaves through End. The flags m_isLockInput
 * and m_isTransferEnd carry the row's wishes from Play to End, and Stop clears them so that End
 * neither unlocks twice nor reports an end.
 */
#include "game/Transfer/TransferController.h"

#include <charconv>
#include <exception>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/events/GameEvent.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPAnimationParam.h"
#include "game/NPs/NPManager.h"
#include "game/Transfer/TransferManager.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;

TransferController::TransferController(GameOverHandler gameOver) {
    // An empty handler is not taken over: the default no-op stays, so a Game_Over step can call
    // GameOverEvent without a check.
    if (gameOver) GameOverEvent = std::move(gameOver);
}

std::string TransferController::FloatText(float value) {
    char buffer[32];
    // Without a precision argument this gives the shortest text that reads back as the same float,
    // whatever the locale: 1.5 becomes "1.5" and 2.0 becomes "2".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void TransferController::Play(const ActionEvent& message) {
    const TransferInfo* info = TransferManager::I()->GetInfo(message.Value);
    // Stored before the row is checked, because the End message for a missing row carries it too.
    m_key = message.Value;
    if (!info) {
        // Nothing to play: end it at once so the flow action completes.
        Engine::Debug::LogError(Engine::Format(
            "[TransferController] Transfer '{0}' is not in the transfer table.", message.Value));
        // m_running is still false on this path, which tells TransferManager::Enter to drop the
        // controller itself, as End never runs.
        Utilities::DomainEvents::Raise(
            std::make_shared<ActionEvent>(ActionType::Transfer, ActionState::End, m_key));
        return;
    }
    m_isLockInput = info->IsLockInput;
    m_isTransferEnd = info->IsTransferEnd;
    m_lockInput =
        Inputs::InputLock(Inputs::LockType::Click | Inputs::LockType::Drag | Inputs::LockType::Motion);
    if (m_isLockInput)
        if (Inputs::InputManager* input = Inputs::InputManager::I()) input->AddLock(m_lockInput);
    // The steps are copied, so Run can move them out of the queue without emptying the table's
    // row.
    m_queue.assign(info->Steps.begin(), info->Steps.end());
    // Set before Run starts: if the run gets to End within this call, its false must not be
    // overwritten.
    m_running = true;
    // shared_from_this needs a controller already owned by a shared_ptr, as Enter creates it.
    Run(shared_from_this()).Forget();
}

// Static with the owner passed by value, so the coroutine frame holds a reference and the
// controller outlives its removal from the manager's list.
Engine::Task<void> TransferController::Run(std::shared_ptr<TransferController> self) {
    while (!self->m_queue.empty()) {
        // Taken out of the queue before the wait, because Stop may clear the queue while the step
        // is suspended. The local copy also keeps OnAction's reference valid until the step ends.
        TransferStep step = std::move(self->m_queue.front());
        self->m_queue.pop_front();
        try {
            // An exception thrown in OnAction surfaces here, so a throw there means: log this step
            // and go on with the next.
            co_await self->OnAction(step);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                Engine::Format("[TransferController] A step {0} of transfer '{1}' failed: {2}", step.Type,
                               self->m_key, e.what()));
        }
    }
    self->End();
}

Engine::Task<void> TransferController::OnAction(const TransferStep& step) {
    UI::UIManager* ui = UI::UIManager::I();
    switch (step.Type) {
        case TransferType::NP_Animator:
            NPManager::I()->PlayAnimation(
                NPAnimationParam{step.Key, step.String, NPAnimationMode::SetTrigger});
            break;
        case TransferType::NP_LookAt:
        case TransferType::NP_LookAt_Immediately:
        case TransferType::NP_LookAt_WithTime: {
            bool isTween = step.Type != TransferType::NP_LookAt_Immediately;
            // Only NP_LookAt_WithTime uses Float: with Float 2 it passes 2, while a plain
            // NP_LookAt passes -1 and still turns as a tween.
            float time = step.Type == TransferType::NP_LookAt_WithTime ? step.Float : -1.0f;
            // Shared with the callback by value, so the flag stays valid even if the tween
            // outlives this coroutine.
            auto done = std::make_shared<bool>(false);
            Engine::Tween focus = NPManager::I()->DoFocus(step.Key, isTween, time, [done] { *done = true; });
            // A turn killed before its end releases the step too.
            auto ended = [done, focus] { return *done || !focus.IsActive(); };
            co_await Engine::WaitUntilTask(ended);
            break;
        }
        case TransferType::OS_Lower:
        case TransferType::Text_Show:
        case TransferType::OS_Middle:
        case TransferType::OS_Upper: {
            // Without a UI a text step is skipped quietly, whereas the mask and camera steps below
            // throw and get logged.
            if (!ui) break;
            // OS_Lower and Text_Show both fall through to the Lower layer.
            UI::LayerType layer = step.Type == TransferType::OS_Middle  ? UI::LayerType::Middle
                                  : step.Type == TransferType::OS_Upper ? UI::LayerType::Upper
                                                                        : UI::LayerType::Lower;
            co_await ui->ShowText(step.Key, layer, step.Bool, nullptr);
            break;
        }
        case TransferType::Time_Waiting:
            co_await Engine::Delay(step.Float);
            break;
        case TransferType::Mask_Lower:
        case TransferType::Mask_Middle:
        case TransferType::Mask_Upper: {
            UI::LayerType layer = step.Type == TransferType::Mask_Lower    ? UI::LayerType::Lower
                                  : step.Type == TransferType::Mask_Middle ? UI::LayerType::Middle
                                                                           : UI::LayerType::Upper;
            UI::IngameUIBase* part = ui ? ui->GetOSUIBase(layer) : nullptr;
            if (!part || !part->Mask)
                throw std::runtime_error(Engine::Format("no in-game mask on the {0} layer", layer));
            co_await ShowMask(part->Mask.get(), step);
            break;
        }
        case TransferType::Camera_View_SFX:
        case TransferType::Camera_View_NoSFX: {
            UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
            if (!lower || !lower->CameraIcon()) throw std::runtime_error("no camera icon in the in-game UI");
            lower->CameraIcon()->ShowCamera(step.Bool, step.Type == TransferType::Camera_View_SFX);
            break;
        }
        case TransferType::Camera_Icon: {
            UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
            if (!lower) throw std::runtime_error("no lower part in the in-game UI");
            if (UI::CameraIconHandler* camera = lower->CameraIcon()) camera->SetCameraUIVisible(step.Bool);
            UI::IconController* icons = lower->IconController();
            // The photo icon is optional: without it the step ends after the camera part.
            if (UI::Icon* icon = icons ? icons->m_photoCollectionIcon.photoCollectionIcon.get() : nullptr) {
                Engine::Ref<UI::Icon> keep(icon);
                if (step.Bool)
                    co_await icon->Show({});
                else
                    co_await icon->Hidden({}, false);
            }
            break;
        }
        case TransferType::ZoomAsDefaultWalk:
            Engine::Debug::LogWarning(
                "[TransferController] ZoomAsDefaultWalk: no camera controller to zoom.");
            break;
        case TransferType::Game_Event:
            // An empty Object, or one that is not a GameEvent, makes the step do nothing.
            if (auto gameEvent = std::dynamic_pointer_cast<Engine::GameEvent>(step.Object))
                gameEvent->Raise();
            break;
        case TransferType::Game_Over:
            GameOverEvent();
            break;
        case TransferType::Transfer_End:
            // This does not stop the queue: later steps still run, and a row with IsTransferEnd
            // true raises End again when they are done.
            Utilities::DomainEvents::Raise(
                std::make_shared<ActionEvent>(ActionType::Transfer, ActionState::End, m_key));
            break;
        case TransferType::Trigger_Back:
            // The event's value is text, so the delay travels as a string, for example 0.5 as
            // "0.5".
            Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(
                ActionType::Queue_BackCommand_Delay, ActionState::Start, FloatText(step.Float)));
            break;
        default:
            break;
    }
}

// The step is taken by value, so the coroutine owns its copy across the wait.
Engine::Task<void> TransferController::ShowMask(UI::MaskHandler* mask, TransferStep step) {
    // A Float of 0.5 fades for that long and holds the transfer until the fade completes; 0 or
    // less sets the colour without waiting.
    if (step.Float > 0) {
        Engine::Tween fade = mask->GetTweener(step.Bool, step.Color, step.Float, 0, Engine::Ease::Linear, {});
        fade.Play();
        co_await fade.AwaitCompletion();
    } else {
        mask->OnColor(step.Bool, step.Color, {});
    }
}

void TransferController::Stop() {
    m_queue.clear();
    m_isTransferEnd = false;
    // The step still running may yet call the handler, so it is replaced by a no-op and not left
    // empty, which would throw when called.
    GameOverEvent = [] {};
    if (m_isLockInput)
        if (Inputs::InputManager* input = Inputs::InputManager::I()) input->RemoveLock(m_lockInput);
    // Cleared so that End does not remove the lock a second time.
    m_isLockInput = false;
}

void TransferController::End() {
    // The running flag and the lock are settled before the End message, so its listeners find the
    // transfer finished and its lock released.
    m_running = false;
    if (m_isLockInput)
        if (Inputs::InputManager* input = Inputs::InputManager::I()) input->RemoveLock(m_lockInput);
    if (m_isTransferEnd)
        Utilities::DomainEvents::Raise(
            std::make_shared<ActionEvent>(ActionType::Transfer, ActionState::End, m_key));
    // Last, because it gives up the manager's reference; from here on only the reference held by
    // Run keeps this object alive.
    TransferManager::I()->Drop(this);
}

}  // namespace Tarn
