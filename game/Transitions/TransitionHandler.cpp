/*
 * Carries out a change of view: it looks up the key's parameters, picks a camera for each side,
 * hands the audio listener over, then plays a timed effect or cuts. SetTransition wraps
 * StartTransition, which first waits for the shared running flag to clear. Views and cameras can
 * go away during a wait, so the coroutine holds them through Refs and reads them again after each
 * one.
 */
#include "game/Transitions/TransitionHandler.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTransition.h"
#include "game/Settings/SettingManager.h"
#include "game/Transitions/TransitionHelper.h"
#include "game/Transitions/TransitionSetting.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"

namespace Tarn {

namespace {
Engine::Camera* CameraOf(ViewCamera* instance) {
    return instance ? instance->Camera() : nullptr;
}

// Clears the running flag however the transition ends: completion, a failing effect, or its
// task being dropped. A flag left set would hold every later view change forever.
struct RunningGuard {
    // Points into the shared State. StartTransition declares its share of the state before the
    // guard, so the guard is destroyed first and the flag still exists when it is cleared.
    bool* flag;
    ~RunningGuard() { *flag = false; }
};
}  // namespace

const std::unordered_map<std::string, TransitionParam>& TransitionHandler::TransitionInfoMap() {
    if (m_mapBuilt) return m_transitionInfoMap;
    // Set before the setting is looked up, so a first call that finds no setting leaves the map
    // empty for good.
    m_mapBuilt = true;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    TransitionSetting* setting = branch ? branch->Transition.get() : nullptr;
    if (!setting) return m_transitionInfoMap;
    for (const TransitionParam* row : setting->Infos()) {
        // emplace keeps the existing entry, so of two rows with the same key the first one counts.
        m_transitionInfoMap.emplace(row->Key(), *row);
        // Checked once here, so a misspelt effect shows at start-up, not at its first use.
        if (!row->TransitionType.empty() && !Engine::ScreenTransitions::IsEffect(row->TransitionType))
            Engine::Debug::LogWarning(Engine::Format(
                "Transition {0}: \"{1}\" is not a transition effect; it fails when played with a duration",
                row->Key(), row->TransitionType));
    }
    return m_transitionInfoMap;
}

const TransitionParam& TransitionHandler::GetTransitionParam(const std::string& key) {
    const auto& map = TransitionInfoMap();
    if (auto it = map.find(key); it != map.end()) return it->second;
    Engine::Debug::LogWarning("Can not get the transition info, set it as DEFAULT");
    return TransitionParam::DEFAULT;
}

Engine::Task<ITransitionHandler*> TransitionHandler::SetTransition(View* from, View* to,
                                                                   std::string paramKey) {
    // Holds the handler until the transition ends, because `this` is the result. Locking the weak
    // pointer gives null for a handler not owned by a shared_ptr, where shared_from_this would
    // throw.
    auto keep = weak_from_this().lock();
    co_await StartTransition(from, to, std::move(paramKey));
    co_return this;
}

Engine::Task<void> TransitionHandler::StartToTickTransition(Engine::Camera* from, Engine::Camera* to,
                                                            std::string transitionType, float fadeTime) {
    co_await TransitionHelper::Start(std::move(transitionType), from, to, fadeTime);
}

Engine::Task<void> TransitionHandler::StartTransition(View* fromView, View* toView, std::string paramKey) {
    auto keep = weak_from_this().lock();
    std::shared_ptr<State> state = m_state;
    Engine::Ref<View> fromRef(fromView), toRef(toView);
    auto idle = [state] { return !state->running; };
    while (state->running) co_await Engine::WaitUntilTask(idle);
    state->running = true;
    RunningGuard guard{&state->running};

    // A copy, so nothing below refers to the handler's map across a suspension.
    const TransitionParam param = GetTransitionParam(paramKey);
    const float fadeTime = param.Duration;
    View* from = fromRef.get();
    View* to = toRef.get();

    Engine::Ref<Engine::Camera> source, destination;
    // Within one view the move is from its current camera to its next one. Between two views, each
    // side uses its own current camera.
    if (from && SameView(from, to)) {
        source = CameraOf(from->currentViewCamera());
        destination = CameraOf(from->nextViewCamera());
    } else {
        if (from) source = CameraOf(from->currentViewCamera());
        if (to) destination = CameraOf(to->currentViewCamera());
    }
    // Off first, then on: if both cameras sit on the same object, its listener ends up enabled.
    if (Engine::Camera* s = source.get()) Engine::AudioListener::SetEnabledOn(s->gameObject(), false);
    if (Engine::Camera* d = destination.get()) Engine::AudioListener::SetEnabledOn(d->gameObject(), true);

    // With a duration, the target must be visible while the effect runs. Otherwise nothing changes
    // until the next frame; an unknown key takes that path, as DEFAULT has duration 0.
    if (fadeTime > 0) {
        if (to) to->SetVisible(true);
        co_await StartToTickTransition(source.get(), destination.get(), param.TransitionType, fadeTime);
        // Reached only if the effect succeeds. When it throws, the source view stays visible and
        // the guard still frees the handler.
        if (View* f = fromRef.get()) f->SetVisible(false);
    } else {
        co_await Engine::Yield();
        if (View* t = toRef.get()) t->SetVisible(true);
        if (View* f = fromRef.get()) f->SetVisible(false);
    }
}

}  // namespace Tarn
