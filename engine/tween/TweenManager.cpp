#include "engine/tween/TweenManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/tween/ValueTween.h"

namespace Engine::detail {

TweenManager& TweenManager::Get() {
    // Never destroyed, like the world: running tweens stay reachable until the process ends.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

TweenManager::TweenManager() {
    m_roots.reserve(256);
    InstallHook();
    // The world's reset drops its hooks: the tweens of the last world go, the pass comes back.
    WorldReset::Register([this] {
        m_roots.clear();
        m_released.clear();
        m_defaultEase = Ease::OutQuad;
        m_updating = false;
        InstallHook();
    });
}

void TweenManager::InstallHook() {
    World::Get().AddHook(FramePhase::AfterUpdate,
                         [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    core->createdFrame = Time::frameCount();
    if (core->ease == Ease::Unset) core->ease = m_defaultEase;
    m_roots.push_back(std::move(core));
}

namespace {
float TimeStep(const TweenCore& core, float deltaTime, float unscaledDeltaTime) {
    return core.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
}

// Runs one core's step; what it throws is logged and kills that core alone (reported as done).
template <class F>
bool Guarded(TweenCore* core, F&& step) {
    try {
        return step();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    core->KillNow();
    return true;
}
}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (m_updating) return;
    m_updating = true;
    int frame = Time::frameCount();
    // Roots added during the pass wait for the next frame.
    size_t n = m_roots.size();
    const double steps[2] = {deltaTime, unscaledDeltaTime};  // by ignoreTimeScale
    for (size_t i = 0; i < n; ++i) {
        TweenCore* core = m_roots[i].get();
        // A plainly running core is an active root tween, playing, past its first frame: of the
        // tests below only its target's is left. One that a callback changed, earlier in this
        // pass too, reads as not plainly running any more.
        if (core->plainRunning && core->TargetAlive()) [[likely]] {
            TweenCore::PlainStep step;
            if (core->PlanPlain(steps[core->ignoreTimeScale], step)) [[likely]] {
                Guarded(core, [&] {
                    if (core->IsFloatValue())
                        static_cast<ValueTween<float>*>(core)->ValueTween<float>::ShowPlain(step);
                    else
                        core->ShowPlain(step);
                    return true;
                });
                continue;
            }
        }
        if (!core->active || core->IsNested()) continue;
        // Only a sequence looks past its own target.
        if (core->IsSequence() ? !core->TreeTargetsAlive() : !core->TargetAlive()) {
            core->KillNow();
            continue;
        }
        if (!core->playing || core->createdFrame >= frame) continue;
        Guarded(core, [&] {
            const float dt = TimeStep(*core, deltaTime, unscaledDeltaTime);
            core->plainRunning = false;
            if (!core->StepRunning(dt)) core->Advance(dt);
            core->plainRunning = core->CanRunPlainly();
            return true;
        });
    }
    m_updating = false;
    Compact();
}

void TweenManager::Compact() {
    if (TweenCore::s_listChanges == m_seenChanges) return;
    m_seenChanges = TweenCore::s_listChanges;
    for (auto& core : m_roots)
        if (!core->active) m_released.push_back(core);
    std::erase_if(m_roots, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->IsNested(); });
    // Releasing may destroy captured objects whose destructors reach back here; the list is
    // consistent by now.
    for (auto& core : m_released) core->Release();
    m_released.clear();
}

int TweenManager::Kill(const void* target, bool complete, bool all) {
    int count = 0;
    size_t n = m_roots.size();
    for (size_t i = 0; i < n && i < m_roots.size(); ++i) {
        std::shared_ptr<TweenCore> core = m_roots[i];
        if (!core->active || core->IsNested() || (!all && core->target != target)) continue;
        if (complete) core->CompleteNow();
        core->KillNow();
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckIfIsPlaying) const {
    for (auto& core : m_roots)
        if (core->active && !core->IsNested() && core->target == target &&
            (!alsoCheckIfIsPlaying || core->playing))
            return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (auto& core : m_roots)
        if (core->active && !core->IsNested()) ++count;
    return count;
}

int TweenManager::PlayingCount() const {
    int count = 0;
    for (auto& core : m_roots)
        if (core->active && !core->IsNested() && core->playing) ++count;
    return count;
}

}  // namespace Engine::detail
