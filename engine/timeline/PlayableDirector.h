#pragma once
// The timeline player of a scene object. Play starts its timeline from zero; every frame the
// director's time advances by the game's delta time and each time-control clip hears control
// start when the time enters it, set time (seconds into the clip) while inside, and control stop
// when the time leaves it or the director stops. At the timeline's end, or on Stop, it stops and
// raises `stopped` with itself.
// In a scene: {"$type": "PlayableDirector", "playableAsset": {"$type": "TimelineAsset", ...},
// "bindings": [{"track": "Lid", "animator": {"$object": "Lid", "$component": "Animator"}}],
// "playOnAwake": false}; the bindings name animation tracks and are made at Awake.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/timeline/TimelineAsset.h"

namespace Engine {

// A scene's binding of an animation track (by name) to an animator.
struct TrackBinding {
    std::string track;
    Ref<Animator> animator;

    static void Reflect(TypeBuilder<TrackBinding>& t);
};

class PlayableDirector : public MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "PlayableDirector"; }

    std::shared_ptr<TimelineAsset> playableAsset;
    ListenerList<PlayableDirector*> stopped{WalkRule::Live};
    std::vector<TrackBinding> bindings;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    double time() const { return m_time; }

    // Which animator an animation track drives; a track of another timeline is accepted and
    // simply never played.
    void SetGenericBinding(const TrackAsset* track, Animator* animator);
    Animator* GetGenericBinding(const TrackAsset* track) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<PlayableDirector>& t);

private:
    void Advance(double to);
    void StopActiveClips();

    std::map<const TrackAsset*, Ref<Animator>> m_bindings;
    std::vector<const TimeControlClip*> m_active;
    double m_time = 0;
    bool m_playing = false;
};

}  // namespace Engine
