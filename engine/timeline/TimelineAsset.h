#pragma once
// A timeline made in content: named tracks, in the order the editor lists them. Its duration is
// the end of its last clip unless set longer. In a scene it is written inline on its director:
//   {"$type": "TimelineAsset", "duration": 3, "tracks": [{"name": "Door", "kind": "Control",
//    "clips": [{"start": 0, "duration": 2, "control": {"$object": "Door", "$component": "..."}}]}]}
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/timeline/TrackAsset.h"

namespace Engine {

class TimelineAsset : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "TimelineAsset"; }

    TrackAsset& AddTrack(std::string name, TrackKind kind);
    // The output tracks in order (stable addresses: bindings key on them).
    std::vector<const TrackAsset*> GetOutputTracks() const;
    double duration() const;
    void SetDuration(double seconds) { m_duration = seconds; }

    static void Reflect(TypeBuilder<TimelineAsset>& t);

private:
    std::vector<std::shared_ptr<TrackAsset>> m_tracks;
    double m_duration = 0;
};

}  // namespace Engine
