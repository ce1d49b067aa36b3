/*
 * Steps a director through a list of timelines. Previous, Next and the automatic run all go
 * through Play, which records the current timeline in m_playable; the next step is reckoned from
 * there.
 */
#include "framework/Projects/TimelineTester.h"

#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "framework/Extensions/ContainerExtension.h"

template struct Engine::RegisterComponent<Basalt::Projects::TimelineTester>;

namespace Basalt::Projects {

void TimelineTester::Awake() {
    m_director = gameObject()->GetComponentInChildren<Engine::PlayableDirector>(true);
    if (!m_playables.empty()) Play(m_playables.front());
}

void TimelineTester::Play(std::shared_ptr<Engine::TimelineAsset> playable) {
    // Recorded before the director is checked, so stepping moves on through the list even when
    // there is no director.
    m_playable = std::move(playable);
    Engine::PlayableDirector* director = m_director.get();
    if (!director) return;
    director->playableAsset = m_playable;
    director->SetEnabled(false);
    director->SetEnabled(true);
    // Our director does not start on being enabled, so the restart is asked for here.
    director->Play();
}

void TimelineTester::Previous() {
    if (m_playables.empty()) return;
    Play(ContainerExtension::CircularPrev(m_playables, m_playable));
}

void TimelineTester::Next() {
    if (m_playables.empty()) return;
    Play(ContainerExtension::CircularNext(m_playables, m_playable));
}

void TimelineTester::SetIsAuto(bool isAuto) {
    // Just the change from false to true starts a coroutine; setting true again while it is on
    // adds no second loop.
    const bool start = !m_isAuto && isAuto;
    m_isAuto = isAuto;
    if (start) StartCoroutine(AutoRoutine(Engine::Ref<TimelineTester>(this)));
}

// Static, with a Ref in place of this, so that after each wait the loop can tell whether the
// component still exists before touching it.
Engine::Routine TimelineTester::AutoRoutine(Engine::Ref<TimelineTester> self) {
    while (self && self->m_isAuto) {
        // The step comes before the wait: switching to automatic while the first of three
        // timelines plays moves to the second at once. The duration must be read after it, since
        // Next changes m_playable.
        self->Next();
        const double seconds = self->m_playable ? self->m_playable->duration() : 0;
        if (seconds > 0)
            co_await Engine::WaitForSeconds{static_cast<float>(seconds)};
        else
            co_await Engine::NextFrame{};  // an empty timeline still takes a frame
    }
}

void TimelineTester::Reflect(Engine::TypeBuilder<TimelineTester>& t) {
    t.Field("m_playables", &TimelineTester::m_playables);
    t.Field("m_isAuto", &TimelineTester::m_isAuto);
}

}  // namespace Basalt::Projects
