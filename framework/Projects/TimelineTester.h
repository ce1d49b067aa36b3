#pragma once
// Plays the timelines of a list on the director under its object, one at a time, to try them
// out: Previous and Next step through the list (wrapping at both ends); IsAuto plays them one
// after the other, each for its duration.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace Basalt::Projects {

class TimelineTester : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "TimelineTester"; }

    std::vector<std::shared_ptr<Engine::TimelineAsset>> m_playables;

    void Awake() override;
    void Play(std::shared_ptr<Engine::TimelineAsset> playable);
    void Previous();
    void Next();

    const std::vector<std::shared_ptr<Engine::TimelineAsset>>& Playables() const { return m_playables; }
    const std::shared_ptr<Engine::TimelineAsset>& Playable() const { return m_playable; }
    bool IsAuto() const { return m_isAuto; }
    // From false to true starts the automatic run.
    void SetIsAuto(bool isAuto);

    static void Reflect(Engine::TypeBuilder<TimelineTester>& t);

private:
    static Engine::Routine AutoRoutine(Engine::Ref<TimelineTester> self);

    Engine::Ref<Engine::PlayableDirector> m_director;
    std::shared_ptr<Engine::TimelineAsset> m_playable;
    bool m_isAuto = false;
};

inline const Engine::RegisterComponent<TimelineTester> kTimelineTesterComponent;

}  // namespace Basalt::Projects
