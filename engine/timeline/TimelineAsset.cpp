#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace Engine {

TrackAsset& TimelineAsset::AddTrack(std::string name, TrackKind kind) {
    auto& track = m_tracks.emplace_back(std::make_unique<TrackAsset>());
    track->name = std::move(name);
    track->kind = kind;
    return *track;
}

std::vector<const TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<const TrackAsset*> tracks;
    tracks.reserve(m_tracks.size());
    for (const auto& t : m_tracks) tracks.push_back(t.get());
    return tracks;
}

double TimelineAsset::duration() const {
    double end = m_duration;
    for (const auto& t : m_tracks)
        for (const auto& c : t->clips) end = std::max(end, c.end());
    return end;
}

}  // namespace Engine
