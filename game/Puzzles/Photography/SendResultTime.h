#pragma once
// When a snapshot reports a quest's success to the flow.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles::Photo {

enum class SendResultTime : int32_t {
    Unknown = -1,            // as Default
    Default = 0,             // after the preview is closed and the photo counted
    InterruptOnSplash = 10,  // right after the splash; a success ends the snapshot there
    TriggerOnSplash = 15,    // right after the splash; the snapshot goes on 0.1 s later
};

}  // namespace Tarn::Puzzles::Photo

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::Photo::SendResultTime> {
    using enum Tarn::Puzzles::Photo::SendResultTime;
    static constexpr EnumEntry<Tarn::Puzzles::Photo::SendResultTime> entries[] = {
        {"Unknown", Unknown},
        {"Default", Default},
        {"InterruptOnSplash", InterruptOnSplash},
        {"TriggerOnSplash", TriggerOnSplash},
    };
};
}  // namespace Engine
