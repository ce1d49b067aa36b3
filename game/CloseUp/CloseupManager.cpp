/*
 * Keeps the registry of close-ups by key and the single open one, and makes colliders, input and
 * view follow that state. Init subscribes to the open state and the active view, and each change
 * runs CheckColliders over the registry; it also snapshots the registry in m_leaving when a walk
 * starts. Enter marks the close-up open, locks input and awaits TransitionTo; Exit cancels that
 * wait and clears the mark. Row data comes from the current branch's CloseUpSetting through
 * GetInfo, which the tap rule, the collider switch and the click responses share.
 */
#include "game/CloseUp/CloseupManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "game/Branchs/BranchInfo.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/CloseUp/Closeup.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Controller/Camera/Animations/CameraMove/NPCameraMove.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPResponseBase.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"
#include "game/View/VirtualCameraHandler.h"

namespace Tarn::CloseUp {

namespace {
const Engine::RegisterComponent<CloseupManager> kCloseupManagerComponent;

ViewManager* Views() {
    if (Basalt::MonoSingleton<ViewManager>::IsDestroyed()) return nullptr;
    return ViewManager::I();
}
}  // namespace

void CloseupManager::Reflect(Engine::TypeBuilder<CloseupManager>& t) {
    t.Field("m_view", &CloseupManager::m_view);
}

CloseUpSetting* CloseupManager::setting() const {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->CloseUp.get() : nullptr;
}

void CloseupManager::Init() {
    // Dropping the old subscriptions first keeps a second Init from handling each change and event
    // twice.
    for (auto& s : m_watch) s.Dispose();
    m_watch.clear();
    m_watch.push_back(Engine::Rx::ObserveEveryValueChanged(this, [this] {
                          return hasFocusingCloseup();
                      }).Subscribe([this](bool) { CheckColliders(); }));
    m_watch.push_back(Engine::Rx::ObserveEveryValueChanged(this, [] {
                          ViewManager* views = Views();
                          return views ? views->activeView() : nullptr;
                      }).Subscribe([this](View*) { CheckColliders(); }));
    m_leaving.clear();
    m_watch.push_back(Utilities::DomainEvents::RegisterAsObservable<Common::ActionEvent>().Subscribe(
        [this](const std::shared_ptr<Common::ActionEvent>& e) {
            using Common::ActionType;
            if (!e) return;
            // The end of a panorama action ends the walk whether or not the switch happened: a
            // failed one stays in this panorama, whose close-ups open again.
            if (e->Type == ActionType::Panorama_End && e->State == Common::ActionState::End) {
                m_leaving.clear();
                return;
            }
            if (e->State != Common::ActionState::Start || (e->Type != ActionType::Panorama_Enter_Walk &&
                                                           e->Type != ActionType::Panorama_Enter_NormalFade))
                return;
            // The snapshot replaces any earlier one. With A and B registered at the walk's start,
            // IsLeaving is true for both, while a C registered later can still be entered.
            m_leaving.clear();
            for (auto& [key, ref] : m_activeCloseups) m_leaving.push_back(ref);
        }));
    m_watch.push_back(
        Utilities::DomainEvents::RegisterAsObservable<Common::PanoramaSwitchedEvent>().Subscribe(
            [this](const Common::PanoramaSwitchedEvent&) { m_leaving.clear(); }));
    for (auto& s : m_watch) s.AddTo(this);
}

bool CloseupManager::IsLeaving(const Closeup* target) const {
    return target && std::any_of(m_leaving.begin(), m_leaving.end(),
                                 [target](const Engine::Ref<Closeup>& c) { return c.get() == target; });
}

// The close-up colliders are on only when the close-up view is not active and no close-up is open:
// inView false and open false give true, any other pair gives false. The references are copied
// first, so the loop does not walk the map while HandleCollider calls out to other managers.
void CloseupManager::CheckColliders() {
    ViewManager* views = Views();
    const bool inView = views && m_view && views->activeView() == m_view.get();
    const bool open = hasFocusingCloseup();
    std::vector<Engine::Ref<Closeup>> closeups;
    for (auto& [key, ref] : m_activeCloseups) closeups.push_back(ref);
    for (auto& ref : closeups) HandleCollider(ref.get(), !(inView || open));
}

void CloseupManager::Register(Closeup* target) {
    if (!target) return;
    auto [it, added] = m_activeCloseups.emplace(target->key, Engine::Ref<Closeup>(target));
    // An entry whose reference has gone null is taken over below; only a live holder of the key
    // makes the newcomer fail.
    if (!added && it->second.get()) {
        Engine::Debug::LogError("[CloseupManager] a close-up with the key " + target->key +
                                " is already registered; this one stays unregistered.");
        return;
    }
    it->second = Engine::Ref<Closeup>(target);
}

void CloseupManager::Unregister(Closeup* target) {
    if (!target) return;
    auto it = m_activeCloseups.find(target->key);
    // The pointer must match as well as the key: a duplicate that Register turned away would
    // otherwise remove the holder's entry when it is destroyed.
    if (it != m_activeCloseups.end() && it->second.Raw() == target) m_activeCloseups.erase(it);
}

Closeup* CloseupManager::GetCloseup(std::string_view key) const {
    auto it = m_activeCloseups.find(key);
    return it == m_activeCloseups.end() ? nullptr : it->second.get();
}

std::string CloseupManager::focusCloseupKey() const {
    Closeup* open = focusingCloseup.get();
    return open ? open->key : std::string();
}

const CloseUpInfo* CloseupManager::GetInfo(const Closeup* target) {
    if (!target) return nullptr;
    CloseUpSetting* table = setting();
    const CloseUpInfo* info = table ? table->GetInfo(target->key) : nullptr;
    // insert reports true only for a new key, so repeated lookups log once; having no table counts
    // as a missing row too.
    if (!info && m_missingRows.insert(target->key).second)
        Engine::Debug::LogError("[CloseupManager] no close-up row for " + target->key +
                                ": it has no related points, no click sound and no cursor.");
    return info;
}

std::vector<std::string> CloseupManager::GetRelatedNPKeys(std::optional<std::string_view> closeupKey) {
    CloseUpSetting* table = setting();
    return table ? table->GetRelatedNPKeys(closeupKey) : std::vector<std::string>{};
}

bool CloseupManager::IsContainsInCloseup(std::string_view npKey) {
    Closeup* open = focusingCloseup.get();
    if (!open) return false;
    const CloseUpInfo* info = GetInfo(open);
    return info && std::find(info->NPs.begin(), info->NPs.end(), npKey) != info->NPs.end();
}

// With a close-up open whose row lists a and b, a gives false and c gives true; with nothing open
// every point gives false. An open close-up without a row blocks every point.
bool CloseupManager::IsBlockByCloseupRule(std::string_view npKey) {
    return hasFocusingCloseup() && !IsContainsInCloseup(npKey);
}

void CloseupManager::HandleCollider(Closeup* target, bool enabledCloseupCollider) {
    if (!target) {
        Engine::Debug::LogWarning("Close up target is null");
        return;
    }
    if (Engine::Collider* collider = target->data.collider.get())
        collider->SetEnabled(enabledCloseupCollider);
    const CloseUpInfo* info = GetInfo(target);
    if (!info) return;
    // The row's points are forced off while the close-up's own collider is on; in the other case
    // NPManager decides for each point instead of being told to enable it.
    for (const std::string& npKey : info->NPs) {
        if (enabledCloseupCollider)
            NPManager::I()->SetColliderActive(npKey, false);
        else
            NPManager::I()->CheckActionAndSetColliderActive(npKey);
    }
}

void CloseupManager::PlayClickNPResponse(Closeup* closeup) {
    if (!closeup) return;
    if (const CloseUpInfo* info = GetInfo(closeup))
        for (const std::string& npKey : info->NPs)
            if (NPHandlerBase* handler = NPManager::I()->GetHandler(npKey)) handler->PlayClickResponse();
    // Played even without a row, and not awaited, so a tap does not wait for the responses to end.
    for (const auto& ref : closeup->wildCardResponse)
        if (NPResponseBase* response = ref.get()) response->Play().Forget();
}

Engine::Task<void> CloseupManager::Enter(Closeup* target) {
    if (!target) co_return;
    if (Closeup* open = focusingCloseup.get()) {
        Engine::Debug::LogWarning(Engine::Format(
            "[CloseupManager] Trying to enter {0}, but is entering {1} now!", target->key, open->key));
        co_return;
    }
    // Each entry gets a fresh token source, since a cancelled one would end the new wait at once.
    m_transitionCacellation.Cancel();
    m_transitionCacellation = Engine::CancellationTokenSource();
    Engine::CancellationToken token = m_transitionCacellation.Token();
    // Set before the first await, so that a second Enter during the transition is refused and the
    // tap rule already applies.
    focusingCloseup = Engine::Ref<Closeup>(target);
    // A close-up view missing from the virtual-camera bindings keeps its layers as they are: the
    // close-up still opens (and closes through back) rather than staying half-entered.
    if (ViewManager* views = Views())
        if (VirtualCameraHandler* rig = views->virtualCameraHandler(); rig && m_view) try {
                rig->SetMain(m_view.get(), m_view->currentViewCamera(), target->virtualCamera());
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("[CloseupManager] ") + e.what());
            }
    Inputs::InputLock lock(Inputs::LockType::All);
    Inputs::InputManager* input = Inputs::InputManager::I();
    if (input) input->AddLock(lock);
    std::exception_ptr failure;
    // An exception is held back until the lock is off, then passed to the awaiting caller; without
    // this a failed transition would leave all input locked.
    try {
        co_await TransitionTo(target->data).WaitAsync(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (input && !Inputs::InputManager::IsDestroyed()) input->RemoveLock(lock);
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> CloseupManager::Exit(Closeup*) {
    // Ends a transition Enter may still be waiting on. Clearing the mark then changes
    // hasFocusingCloseup, which the watch from Init answers with CheckColliders.
    m_transitionCacellation.Cancel();
    focusingCloseup = Engine::Ref<Closeup>();
    co_return;
}

Engine::Task<void> CloseupManager::TransitionTo(const CloseupSceneData& targetData) {
    ViewManager* views = Views();
    if (!views) co_return;
    View* active = views->activeView();
    if (active && active == m_view.get()) co_return;
    std::vector<Engine::Task<void>> tasks;
    // The camera turn is started but not awaited yet, so it runs alongside the delay. targetData
    // is not read after the first await.
    if (active && active->supportCameraController)
        if (Engine::Transform* focus = targetData.focusObject.get())
            if (auto move = Controllers::NPCameraMove::CreateFromClick(*focus)) {
                move->Play();
                tasks.push_back(move->AsTask());
            }
    CloseUpSetting* table = setting();
    // Without a table the field's own default of 0.5 applies. The turn then starts at 0 s and the
    // view transition at 0.5 s, and the task ends when the later of them does; a delay of zero or
    // less starts both together.
    const float delay = table ? table->transitionStartDelay : 0.5f;
    if (delay > 0) co_await Engine::Delay(delay);
    tasks.push_back(views->TransitionTo(m_view.get()));
    co_await Engine::WhenAll(std::move(tasks));
}

void CloseupManager::UpdateState(Common::Chapter chapter) {
    std::vector<Engine::Ref<Closeup>> closeups;
    for (auto& [key, ref] : m_activeCloseups) closeups.push_back(ref);
    for (auto& ref : closeups)
        if (Closeup* c = ref.get()) c->Show(true, chapter);
}

}  // namespace Tarn::CloseUp
