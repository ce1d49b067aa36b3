#pragma once
// One named track of a timeline: an animation track (bound to an animator through the director)
// or a control track of time-control clips.
#include <string>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/timeline/ITimeControl.h"

namespace Engine {

enum class TrackKind { Animation, Control };

struct TimeControlClip {
    double start = 0;
    double duration = 1;
    InterfaceRef<ITimeControl> control;
    double end() const { return start + duration; }

    static void Reflect(TypeBuilder<TimeControlClip>& t);
};

struct TrackAsset {
    std::string name;
    TrackKind kind = TrackKind::Animation;
    std::vector<TimeControlClip> clips;  // control tracks only

    static void Reflect(TypeBuilder<TrackAsset>& t);
};

template <>
struct EnumInfo<TrackKind> {
    static constexpr EnumEntry<TrackKind> entries[] = {{"Animation", TrackKind::Animation},
                                                       {"Control", TrackKind::Control}};
};

}  // namespace Engine
