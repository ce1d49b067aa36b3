/*
 * Connects the on-screen back button with the back stack. A new top target arrives in
 * HandleButton, which updates the button at once and then watches that target; Update turns later
 * changes into another SetButtonState call. In the other direction, taps and the gamepad's cancel
 * button ask BackManager to go back. Init must come first, because it subscribes to the stack and
 * the events, and Update does nothing before it.
 */
#include "game/UI/Common/BackUIHandler.h"

#include <exception>

#include "audio/VixAudioManager.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputAction/InputActions.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemObject.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/UI/RequestHideBackUIEvent.h"
#include "game/UI/RequestShowBackUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

template struct Engine::AutoRegister<Tarn::UI::BackButtonParameter>;

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<BackUIHandler> kBackUIHandlerComponent;

using Utilities::DomainEvents;

// Null once the manager has been destroyed, so each use checks the result.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}
void PlaySound(const std::string& key) {
    if (!key.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(key);
}
}  // namespace

void BackUIHandler::Init() {
    // Without this guard a second call would register both event handlers again and turn a visible
    // button transparent.
    if (_initialized) return;
    if (Inputs::BackManager* back = Back())
        _backable =
            back->onBackableChanged().Subscribe([this](Inputs::IBackTarget* top) { HandleButton(top); });
    DomainEvents::Register<&BackUIHandler::HandleRequestHideBackUIEvent>(this);
    DomainEvents::Register<&BackUIHandler::HandleRequestShowBackUIEvent>(this);
    m_animation.Init();
    _initialized = true;
}

void BackUIHandler::Destroy() {
    DomainEvents::Unregister<&BackUIHandler::HandleRequestHideBackUIEvent>(this);
    DomainEvents::Unregister<&BackUIHandler::HandleRequestShowBackUIEvent>(this);
}

void BackUIHandler::OnDestroy() {
    // The callbacks hold a plain `this`, so the subscriptions must end before the component does.
    // Event handlers are unregistered only if Init registered them.
    _backable.Dispose();
    DisposeWatch();
    if (_initialized) Destroy();
}

void BackUIHandler::HandleButton(Inputs::IBackTarget* current) {
    try {
        SetButtonState(current).Forget();
        ObserveStateChange(current);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what(), this);
    }
}

BackButtonStyle BackUIHandler::GetButtonStyle(const Inputs::IBackTarget* target) {
    auto* puzzle = dynamic_cast<const Puzzles::PuzzleBase*>(target);
    // A null target ends here too, since dynamic_cast of null gives null.
    if (!puzzle) return BackButtonStyle::Default;
    Puzzles::PuzzleEnterType type = puzzle->enterType();
    return type == Puzzles::PuzzleEnterType::CloseButton || type == Puzzles::PuzzleEnterType::SemiTransparent
               ? BackButtonStyle::Cross
               : BackButtonStyle::Default;
}

Engine::Rx::Observable<bool> BackUIHandler::GetEnterTypeObservable(Inputs::IBackTarget* target) {
    auto* puzzle = dynamic_cast<Puzzles::PuzzleBase*>(target);
    if (!puzzle) return Engine::Rx::Observable<bool>::Never();
    Engine::Ref<Puzzles::PuzzleBase> ref(puzzle);
    // Each enter type is mapped to true because only the fact of a change matters; this also gives
    // the stream the same bool type as the other two watches.
    return Engine::Rx::ObserveEveryValueChanged(puzzle, [ref] { return ref->enterType(); })
        .Select([](Puzzles::PuzzleEnterType) { return true; });
}

void BackUIHandler::DisposeWatch() {
    for (auto& s : _observ) s.Dispose();
    _observ.clear();
    // Drops a reaction still due for the previous target, which would otherwise run against the
    // new one.
    m_changedFrame = -1;
}

void BackUIHandler::ObserveStateChange(Inputs::IBackTarget* current) {
    DisposeWatch();
    // Set before the null check, so m_watched does not keep the old target when the stack becomes
    // empty.
    m_watched.Set(current);
    if (!current) return;
    // The three watches are merged and debounced by one frame: a burst of changes gives one
    // reaction, one frame after the last of them (see Update).
    auto changed = [this](bool) { m_changedFrame = Engine::Time::frameCount(); };
    Engine::InterfaceRef<Inputs::IBackTarget> target(current);
    auto* life = dynamic_cast<Engine::Object*>(current);
    // A target that is an engine object owns its own watches; for other targets this handler
    // stands in as the owner.
    const Engine::Object* owner = life ? life : this;
    _observ.push_back(Engine::Rx::ObserveEveryValueChanged(owner, [target] {
                          Inputs::IBackTarget* t = target.get();
                          // A target that is gone reads as false, so losing one that could go back
                          // counts as a change.
                          return t && t->CanBack();
                      }).Subscribe(changed));
    _observ.push_back(Engine::Rx::ObserveEveryValueChanged(owner, [target] {
                          Inputs::IBackTarget* t = target.get();
                          return t && t->ShowBackBtn();
                      }).Subscribe(changed));
    _observ.push_back(GetEnterTypeObservable(current).Subscribe(changed));
}

Engine::Task<void> BackUIHandler::SetButtonState(Inputs::IBackTarget* current) {
    Engine::InterfaceRef<Inputs::IBackTarget> target(current);
    try {
        if (current && current->ShowBackBtn()) {
            // A style without a picture is logged; the show or hide below still happens.
            co_await m_animation.UpdateButtonStyle(GetButtonStyle(current));
        }
        // The picture swap above can take several frames, so the target is fetched and asked
        // again: it may be gone or no longer want the button.
        Inputs::IBackTarget* now = target.get();
        if (!now || !now->CanBack() || !now->ShowBackBtn()) {
            // The lock is set before the fade-out, so taps are ignored while the button is still
            // disappearing. On a show it is released only after the fade-in; if that is cancelled,
            // the await throws and IsLock keeps its value.
            IsLock = true;
            co_await m_animation.Hidden();
        } else {
            co_await m_animation.Show();
            IsLock = false;
        }
    } catch (const Engine::OperationCanceledException&) {
        // A newer show or hide took over.
    }
}

// Takes the task by value so that the coroutine owns it while waiting. Only cancellation is
// swallowed; other exceptions pass on.
Engine::Task<void> BackUIHandler::RunQuietly(Engine::Task<void> fade) {
    try {
        co_await fade;
    } catch (const Engine::OperationCanceledException&) {
    }
}

void BackUIHandler::HandleRequestShowBackUIEvent(const RequestShowBackUIEvent&) {
    // Goes straight to the animation: the target is not consulted and IsLock is left unchanged.
    // The hide request works the same way.
    RunQuietly(m_animation.Show()).Forget();
}

void BackUIHandler::HandleRequestHideBackUIEvent(const RequestHideBackUIEvent&) {
    RunQuietly(m_animation.Hidden()).Forget();
}

void BackUIHandler::PointerDown() {
    if (IsLock) return;
    m_btnDown.PlaySingle();
    PlaySound(m_backBtnDown);
}

void BackUIHandler::PointerUp() {
    if (IsLock) return;
    m_btnUp.PlaySingle();
    PlaySound(m_backBtnUp);
}

void BackUIHandler::PointerClick() {
    // The drag of an item locks the button; a tap with another finger still goes back, and the
    // back puts the item back first.
    if (IsLock && !Items::ItemObject::Dragging()) return;
    if (Inputs::BackManager* back = Back()) back->TryBack().Forget();
    // Called without waiting for the back to finish, and also when there is no BackManager.
    if (OnClicked) OnClicked();
}

void BackUIHandler::Update() {
    if (!_initialized) return;
    // A change noted in frame 100 fails this test during frame 100 and passes in frame 101, unless
    // a further change has raised the number by then.
    if (m_changedFrame >= 0 && Engine::Time::frameCount() > m_changedFrame) {
        // Cleared before the call, so a change noted while it runs is not wiped out.
        m_changedFrame = -1;
        SetButtonState(m_watched.get()).Forget();
    }
    Inputs::InputManager* input = Input();
    if (!input) return;
    auto& cancel = input->inputActions().CancelButton();
    const double now = Engine::Time::unscaledTimeAsDouble();
    // After a press at 5.0 s, one at 5.6 s is ignored and one at 6.0 s counts; ignored presses do
    // not move the mark. The small tolerance absorbs rounding, and the very low starting value
    // lets the first press through.
    if (cancel.wasPressedThisFrame() && now - m_lastPress >= kGamepadThrottle - 1e-9) {
        m_lastPress = now;
        PointerDown();
    }
    // Releases have their own mark, so a release shortly after an accepted press still counts.
    if (cancel.wasReleased() && now - m_lastRelease >= kGamepadThrottle - 1e-9) {
        m_lastRelease = now;
        PointerUp();
        Inputs::GamepadHandler* pad = input->gamepadHandler();
        // Without a gamepad handler or broadcaster nothing counts as disabled, and the back
        // request goes through.
        Inputs::GamepadInputBroadcaster* broadcaster = pad ? pad->inputBroadcaster() : nullptr;
        // This back request does not look at IsLock.
        // An item drag stops the broadcaster; its back still goes through (and ends the drag).
        if (!(broadcaster && broadcaster->DisableBroadcast) || Items::ItemObject::Dragging())
            if (Inputs::BackManager* back = Back()) back->TryBack().Forget();
    }
}

void BackUIHandler::Reflect(Engine::TypeBuilder<BackUIHandler>& t) {
    t.Field("m_animation", &BackUIHandler::m_animation);
    t.Field("m_btnDown", &BackUIHandler::m_btnDown);
    t.Field("m_btnUp", &BackUIHandler::m_btnUp);
    t.Field("m_backBtnDown", &BackUIHandler::m_backBtnDown);
    t.Field("m_backBtnUp", &BackUIHandler::m_backBtnUp);
}

}  // namespace Tarn::UI
