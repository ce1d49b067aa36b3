/*
 * Steps a timeline forward once per Update and turns the new time into start, set-time and stop
 * calls on control clips. Advance compares each clip's span with m_active, the list of clips
 * already told to start, and calls only on a change or while inside. Play, Update and Stop all
 * work on that list, and the callbacks may call back into the director, so state is changed before
 * calls are made.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

// The scene's bindings name their tracks; a name the timeline lacks is a content fault.
void PlayableDirector::Awake() {
    for (const TrackBinding& b : bindings) {
        const TrackAsset* found = nullptr;
        // The loop doesn't break, so the last animation track of that name wins when there are
        // several; a control track with the name is not matched.
        if (playableAsset)
            for (const TrackAsset* t : playableAsset->GetOutputTracks())
                if (t->name == b.track && t->kind == TrackKind::Animation) found = t;
        if (!found) {
            Debug::LogWarning("[PlayableDirector] " + gameObject()->name() + ": no animation track '" +
                              b.track + "' to bind");
            continue;
        }
        SetGenericBinding(found, b.animator.get());
    }
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    // A restart ends the running clips but does not raise stopped.
    if (m_playing) StopActiveClips();
    m_time = 0;
    m_playing = playableAsset != nullptr;
    // Clips that start at 0 hear their start and SetTime(0) within Play itself, not a frame later.
    if (m_playing) Advance(0);
}

void PlayableDirector::Stop() {
    if (!m_playing) return;
    StopActiveClips();
    m_playing = false;
    m_time = 0;
    // Raised last, when the director is already idle at time zero, so that a listener may call
    // Play again without its new run being wiped out.
    stopped.Invoke(this);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Animator* animator) {
    // Binding a track again replaces its animator; a null track is ignored.
    if (track) m_bindings[track] = Ref<Animator>(animator);
}

Animator* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    auto it = m_bindings.find(track);
    return it == m_bindings.end() ? nullptr : it->second.get();
}

void PlayableDirector::Update() {
    if (!m_playing) return;
    double to = m_time + Time::deltaTime();
    double end = playableAsset ? playableAsset->duration() : 0;
    // Clamping lands the last step exactly on the end. With a duration of 3, time 2.99 and a delta
    // of 0.02, Advance gets 3, not 3.01, and a clip ending at 3 is closed there with its final
    // SetTime before Stop runs.
    Advance(std::min(to, end));
    // A callback inside Advance may already have stopped the director, hence the second look at
    // m_playing.
    if (m_playing && to >= end) Stop();
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::Advance(double to) {
    m_time = to;
    if (!playableAsset) return;
    for (const TrackAsset* track : playableAsset->GetOutputTracks()) {
        if (track->kind != TrackKind::Control) continue;
        for (const TimeControlClip& clip : track->clips) {
            // Clips are recognised by address inside their track's vector, so a track's clip list
            // must not be altered while the director plays.
            auto it = std::find(m_active.begin(), m_active.end(), &clip);
            // The end is exclusive: of two clips at 0 to 2 and 2 to 4, only the second is inside
            // at time 2.
            bool inside = to >= clip.start && to < clip.end();
            ITimeControl* control = clip.control.get();
            if (inside && it == m_active.end()) {
                m_active.push_back(&clip);
                if (control) control->OnControlTimeStart();
            } else if (!inside && it != m_active.end()) {
                // Removed before the callbacks, so a Stop called from one of them doesn't tell
                // this clip to stop twice.
                m_active.erase(it);
                if (control) {
                    // A frame seldom lands on the clip's end, so the control is given the full
                    // duration first. Going from 1.98 to 2.01 over a clip of 0 to 2 sends
                    // SetTime(2), then the stop.
                    control->SetTime(clip.duration);
                    control->OnControlTimeStop();
                }
                continue;
            }
            // The reference is resolved again because OnControlTimeStart may have run since the
            // first lookup and changed what it leads to.
            if (inside && (control = clip.control.get())) control->SetTime(to - clip.start);
        }
    }
}

void PlayableDirector::StopActiveClips() {
    // The list is taken out before any callback, so one that calls Stop or Play can't disturb this
    // loop. Clips cut short here get no final SetTime.
    auto active = std::move(m_active);
    m_active.clear();
    for (const TimeControlClip* clip : active)
        if (ITimeControl* control = clip->control.get()) control->OnControlTimeStop();
}

// These strings are the keys scenes are written with, so renaming one breaks existing content.
void TrackBinding::Reflect(TypeBuilder<TrackBinding>& t) {
    t.Field("track", &TrackBinding::track);
    t.Field("animator", &TrackBinding::animator);
}

void PlayableDirector::Reflect(TypeBuilder<PlayableDirector>& t) {
    t.Field("playableAsset", &PlayableDirector::playableAsset);
    t.Field("bindings", &PlayableDirector::bindings);
    t.Field("playOnAwake", &PlayableDirector::playOnAwake);
}

}  // namespace Engine
