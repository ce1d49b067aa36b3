/*
 * Owns the tracks through shared pointers, hands out plain pointers to them and works out the
 * total length from the clips. A null entry in the track list is skipped by both readers.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace Engine {

TrackAsset& TimelineAsset::AddTrack(std::string name, TrackKind kind) {
    // Each track has its own allocation, so the returned reference and the pointers used as
    // binding keys survive growth of m_tracks.
    auto& track = m_tracks.emplace_back(std::make_shared<TrackAsset>());
    track->name = std::move(name);
    track->kind = kind;
    return *track;
}

std::vector<const TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<const TrackAsset*> tracks;
    tracks.reserve(m_tracks.size());
    for (const auto& t : m_tracks)
        if (t) tracks.push_back(t.get());
    return tracks;
}

double TimelineAsset::duration() const {
    // The set duration is a lower bound: set to 3 with clips ending at 2 and 4.5, the result is
    // 4.5. It is computed anew on each call, so clip edits count at once.
    double end = m_duration;
    for (const auto& t : m_tracks)
        if (t)
            for (const auto& c : t->clips) end = std::max(end, c.end());
    return end;
}

void TimeControlClip::Reflect(TypeBuilder<TimeControlClip>& t) {
    t.Field("start", &TimeControlClip::start);
    t.Field("duration", &TimeControlClip::duration);
    t.Field("control", &TimeControlClip::control);
}

void TrackAsset::Reflect(TypeBuilder<TrackAsset>& t) {
    t.Field("name", &TrackAsset::name);
    t.Field("kind", &TrackAsset::kind);
    t.Field("clips", &TrackAsset::clips);
}

void TimelineAsset::Reflect(TypeBuilder<TimelineAsset>& t) {
    t.Base<ScriptableObject>();
    t.Field("duration", &TimelineAsset::m_duration);
    t.Field("tracks", &TimelineAsset::m_tracks);
}

}  // namespace Engine
