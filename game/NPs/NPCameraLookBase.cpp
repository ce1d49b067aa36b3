/*
 * Measures each frame how far the camera is turned from the target and moves a progress value
 * between 0 and 1. Enabling subscribes Tick to the frame updates; Tick drives the Idle,
 * Progressing and Success states and calls the virtual hooks. Success ends the subscription, so
 * only a new enable resumes the look.
 */
#include "game/NPs/NPCameraLookBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/Observable.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::NPs {

void NPCameraLookBase::Reflect(Engine::TypeBuilder<NPCameraLookBase>& t) {
    t.Field("target", &NPCameraLookBase::target);
    t.Field("successThresholdDegree", &NPCameraLookBase::successThresholdDegree);
    t.Field("increasementSpeed", &NPCameraLookBase::increasementSpeed);
    t.Field("decreasementSpeed", &NPCameraLookBase::decreasementSpeed);
    t.Field("viewLimited", &NPCameraLookBase::viewLimited);
    t.Field("targetView", &NPCameraLookBase::targetView);
}

void NPCameraLookBase::ResetProgress() {
    m_progress = 0;
    m_isThisTickIncresing = false;
    m_isPrevIncresing = false;
    OnResetProgress();
}

// The searcher is rebuilt so that a changed target takes effect, and the old subscription is
// dropped first so that two never tick the same look.
void NPCameraLookBase::OnEnable() {
    m_progress = 0;
    npSearcher.emplace(target);
    updateSubscription.Dispose();
    Engine::Ref<NPCameraLookBase> self(this);
    updateSubscription = Engine::Rx::EveryUpdate().Subscribe([self](int64_t) {
        if (NPCameraLookBase* look = self.get()) look->Tick();
    });
}

void NPCameraLookBase::OnDisable() {
    updateSubscription.Dispose();
    // Tick never leaves Success by itself, so without this a completed look could not start over.
    m_state.Transit(State::Idle);
}

// With no limit or no target view, any view counts. Otherwise a missing manager or active view
// fails the test, and views are compared by value, not by pointer.
bool NPCameraLookBase::IsInTargetView() const {
    if (!viewLimited || !targetView) return true;
    ViewManager* views = ViewManager::IsDestroyed() ? nullptr : ViewManager::I();
    const View* active = views ? views->activeView() : nullptr;
    return active && *active == *targetView;
}

void NPCameraLookBase::Tick() {
    m_state.Tick();
    if (m_state.Current() != State::Success)
        m_state.Transit(IsInTargetView() ? State::Progressing : State::Idle);

    switch (m_state.Current()) {
        case State::Idle:
            if (m_state.Entering()) ResetProgress();
            break;
        case State::Progressing: {
            // Without a searcher the camera counts as turned fully away.
            const float degree = npSearcher ? npSearcher->GetRotationDifferenceInDegrees().magnitude : 180.0f;
            m_isThisTickIncresing = degree < successThresholdDegree;
            const float step =
                (m_isThisTickIncresing ? increasementSpeed : -decreasementSpeed) * Engine::Time::deltaTime();
            // With the default speeds and a 0.02 s frame, facing the target adds 0.1 and looking
            // away takes 0.3, so 0.5 drops to 0.2 and then to 0.
            m_progress = std::clamp(m_progress + step, 0.0f, 1.0f);
            // The hooks fire only on a change of direction, and a down call needs an earlier up
            // call.
            if (m_isThisTickIncresing && !m_isPrevIncresing) {
                m_isPrevIncresing = true;
                OnProgressUp();
            } else if (!m_isThisTickIncresing && m_isPrevIncresing) {
                m_isPrevIncresing = false;
                OnProgressDown();
            }
            // Subclasses receive the full value 1 here, before the transition; OnSuccess follows
            // on a later tick.
            OnProgressing(m_progress);
            if (m_progress >= 1) m_state.Transit(State::Success);
            break;
        }
        case State::Success:
            if (m_state.Entering()) {
                updateSubscription.Dispose();
                OnSuccess();
            }
            break;
    }
}

}  // namespace Tarn::NPs
