#include "game/Input/BackSystem/BackManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/Observable.h"
#include "game/Input/InputManager.h"
#include "game/Input/ViewState.h"
#include "game/Items/ItemObject.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::Inputs {

namespace {
// The input manager when there is one; never makes one (targets pop themselves at shutdown,
// after it may have gone).
InputManager* ExistingInputManager() {
    if (InputManager::IsDestroyed()) return nullptr;
    return Engine::FindObjectOfType<InputManager>(true);
}

// An input lock held for one scope: added at once, removed on every way out of the scope (also
// when a target's callback fails or the task is torn down with its manager).
class ScopedLock {
public:
    explicit ScopedLock(LockType type) : m_lock(type) {
        if (InputManager* im = ExistingInputManager()) {
            im->AddLock(m_lock);
            m_held = true;
        }
    }
    ~ScopedLock() {
        if (!m_held) return;
        if (InputManager* im = ExistingInputManager()) im->RemoveLock(m_lock);
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    InputLock m_lock;
    bool m_held = false;
};

// A target's callback as a task: one that throws before giving a task fails the task instead.
template <class F>
auto Call(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        using T = decltype(f());
        auto s = std::make_shared<typename T::State>();
        s->done = true;
        s->SetError(std::current_exception());
        return T(s);
    }
}

std::string TextOf(const IBackTarget* target) {
    return target ? target->ToString() : "null";
}

// Clears a flag on every way out of a scope.
struct FlagGuard {
    bool& flag;
    ~FlagGuard() { flag = false; }
};
}  // namespace

void BackManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

void BackManager::OnDestroy() {
    Reset();
    MonoSingleton::OnDestroy();
}

// ---- stack

bool BackManager::Contains(const IBackTarget* target) const {
    return std::any_of(m_backables.begin(), m_backables.end(),
                       [&](const Entry& e) { return e.target.get() == target; });
}

void BackManager::Push(IBackTarget* target) {
    if (!target) return;
    if (!m_backables.empty() && target == Peek())
        throw Engine::InvalidOperationException("Circular detected");
    Push_Perform(Engine::InterfaceRef<IBackTarget>(target)).Forget();
}

void BackManager::Push_Function(IBackTarget* target) {
    if (!target) return;
    m_backables.push_back({Engine::InterfaceRef<IBackTarget>(target), target->Priority()});
    SortByPriority();
    OnBackablesChanged();
}

void BackManager::Pop(IBackTarget* target) {
    if (!target || !Contains(target)) return;
    Pop_Perform(Engine::InterfaceRef<IBackTarget>(target)).Forget();
}

void BackManager::Pop_Function(IBackTarget* target) {
    auto it = std::find_if(m_backables.begin(), m_backables.end(),
                           [&](const Entry& e) { return target && e.target.get() == target; });
    if (it == m_backables.end()) {
        Engine::Debug::LogWarning(
            Engine::Format("Try to pop back target {0} but not found in stack", TextOf(target)), this);
        return;
    }
    m_backables.erase(it);
    SortByPriority();
    OnBackablesChanged();
}

IBackTarget* BackManager::Peek() const {
    for (auto it = m_backables.rbegin(); it != m_backables.rend(); ++it)
        if (!Ignored(it->priority))
            if (IBackTarget* t = it->target.get()) return t;
    return nullptr;
}

IBackTarget* BackManager::PeekRaw() const {
    for (auto it = m_backables.rbegin(); it != m_backables.rend(); ++it)
        if (IBackTarget* t = it->target.get()) return t;
    return nullptr;
}

bool BackManager::canBack() const {
    IBackTarget* top = Peek();
    return top && top->CanBack();
}

std::vector<IBackTarget*> BackManager::backableStack() const {
    std::vector<IBackTarget*> out;
    for (const Entry& e : m_backables)
        if (IBackTarget* t = e.target.get()) out.push_back(t);
    return out;
}

bool BackManager::isTransitionPlaying() const {
    return ViewState::IsTransitionPlaying();
}

// Stable, so that a dialog pushed over a menu of the same priority stays above it.
void BackManager::SortByPriority() {
    std::stable_sort(m_backables.begin(), m_backables.end(), [](const Entry& a, const Entry& b) {
        return static_cast<int32_t>(a.priority) < static_cast<int32_t>(b.priority);
    });
}

void BackManager::OnBackablesChanged() {
    m_backableChangedSubject.OnNext(m_backables.empty() ? nullptr : Peek());
}

void BackManager::Clear() {
    m_backables.clear();
}

// ---- enter and leave

Engine::Task<void> BackManager::Push_Perform(Engine::InterfaceRef<IBackTarget> ref) {
    IBackTarget* target = ref.get();
    if (!target) co_return;
    std::exception_ptr failure;
    {
        ScopedLock lock(LockType::Click);
        IBackTarget* top = m_backables.empty() ? nullptr : Peek();
        auto leaveTop = [top] { return top->OnLeave(); };
        auto enterTarget = [target] { return target->OnEnter(); };
        std::vector<Engine::Task<void>> both;
        both.push_back(top ? Call(leaveTop) : Engine::Task<void>::CompletedTask());
        both.push_back(Call(enterTarget));
        try {
            co_await Engine::WhenAll(std::move(both));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The target joins even when a callback failed; the failure still reaches the task.
    if (IBackTarget* t = ref.get()) Push_Function(t);
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> BackManager::Pop_Perform(Engine::InterfaceRef<IBackTarget> ref) {
    IBackTarget* target = ref.get();
    if (!target) co_return;
    ScopedLock lock(LockType::Click);
    auto leaveTarget = [target] { return target->OnLeave(); };
    std::vector<Engine::Task<void>> both;
    both.push_back(Call(leaveTarget));
    // The next one: the non-ignored entry just below the target; none when the target is the
    // lowest of them or is not among them (an ignored target hands over to nobody).
    IBackTarget* next = nullptr;
    IBackTarget* below = nullptr;
    for (const Entry& e : m_backables) {
        IBackTarget* t = e.target.get();
        if (!t || Ignored(e.priority)) continue;
        if (t == target) {
            next = below;
            break;
        }
        below = t;
    }
    Pop_Function(target);
    auto enterNext = [next] { return next->OnEnter(); };
    both.push_back(next ? Call(enterNext) : Engine::Task<void>::CompletedTask());
    co_await Engine::WhenAll(std::move(both));
}

// ---- back requests

// Every back request, from any key, button or action, first ends an item drag: the item goes back
// to its slot before anything can leave, so no target is asked while it is held over it.
Engine::Task<bool> BackManager::TryBack() {
    Items::ItemObject::CancelDragging();
    if (m_isBacking || isTransitionPlaying()) co_return false;
    co_return co_await Back();
}

Engine::Task<bool> BackManager::QueueBack() {
    Items::ItemObject::CancelDragging();
    auto free = [this] { return !m_isBacking && !isTransitionPlaying(); };
    co_await Engine::WaitUntilTask(free);
    co_return co_await Back();
}

Engine::Task<bool> BackManager::Back() {
    // The All lock and the flag go on every way out, also when a target fails: a leaked All lock
    // would end all input.
    m_isBacking = true;
    FlagGuard backing{m_isBacking};
    ScopedLock lock(LockType::All);
    IBackTarget* last = co_await GetBackTarget();
    const bool result = last != nullptr;
    if (result) co_await HandleBackProcess(Engine::InterfaceRef<IBackTarget>(last));
    co_return result;
}

Engine::Task<IBackTarget*> BackManager::GetBackTarget() {
    Engine::InterfaceRef<IBackTarget> last(Peek());
    if (!last.get()) co_return nullptr;
    IBackTarget* asked = last.get();
    auto request = [asked] { return asked->ReqeustToBack(); };
    const bool accepted = co_await Call(request);
    IBackTarget* now = last.get();
    if (!accepted || !now || !now->CanBack()) co_return nullptr;
    co_return now;
}

Engine::Task<bool> BackManager::HandleBackProcess(Engine::InterfaceRef<IBackTarget> last) {
    if (IBackTarget* t = last.get()) {
        auto start = [t] { return t->OnBackStart(); };
        co_await Call(start);
    }
    // A target may pop itself while it starts its back (a puzzle pended by the flow): then its
    // pop has already run and this one would only warn.
    if (IBackTarget* t = last.get(); t && Contains(t)) co_await Pop_Perform(last);
    co_return true;
}

// ---- Escape key

void BackManager::Init() {
    auto escapeDown = [](int64_t) { return Engine::Input::GetKeyDown(Engine::KeyCode::Escape); };
    auto onPress = [this](int64_t) { OnBack().Forget(); };
    _disposable.push_back(Engine::Rx::EveryUpdate()
                              .Where(escapeDown)
                              .ThrottleFirst(kEscapeThrottle, Engine::Rx::Clock::Unscaled)
                              .Subscribe(onPress));
}

void BackManager::Reset() {
    for (auto& s : _disposable) s.Dispose();
    _disposable.clear();
}

void BackManager::ReInit() {
    Reset();
    Init();
}

Engine::Task<void> BackManager::OnBack() {
    if (co_await TryBack()) {
        m_lastOutcome = "back";
        Engine::Debug::Log("[BackManager] Escape: back", this);
        co_return;
    }
    UI::UIManager* ui = UI::UIManager::IsDestroyed() ? nullptr : UI::UIManager::I();
    const UI::UIType current = ui ? ui->Current() : UI::UIType::Common;
    m_lastOutcome = "none";
    if (current == UI::UIType::Outgame) {
        UI::DialogUI* dialog = ui->Dialog();
        if (!(dialog && dialog->isActiveAndEnabled())) {
            if (UI::OutgameUI* outgame = ui->Outgame()) {
                outgame->EnterExited();
                m_lastOutcome = "exit";
            }
        }
    } else if (current == UI::UIType::Ingame) {
        if (UI::IngameUI_Middle* middle = ui->Ingame_Middle()) {
            if (UI::IngameMenu* menu = middle->Menu()) menu->OnBack();
            m_lastOutcome = "menu";
        }
    }
    Engine::Debug::Log("[BackManager] Escape: nothing took the back, fallback " + m_lastOutcome, this);
}

void BackManager::Reflect(Engine::TypeBuilder<BackManager>&) {}

namespace {
const Engine::RegisterComponent<BackManager> kBackManagerComponent;
}  // namespace

}  // namespace Tarn::Inputs
