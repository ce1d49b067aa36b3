/*
 * Defines the grades a quest's GetStatus returns and the names reflection knows them by.
 */
#pragma once
// How a snapshot stands towards one photo quest.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles::Photo {

enum class QuestStatus : int32_t {
    Unknown = 0,
    Faile_Not_Fulfill_NP = 1,
    Fail_Not_Fulfill_OtherCondition = 2,
    Success = 3,
    // SimpleSnapQuest returns this when the shot has interactive points but none of its own.
    DontCare = 99,
};

}  // namespace Tarn::Puzzles::Photo

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::Photo::QuestStatus> {
    using enum Tarn::Puzzles::Photo::QuestStatus;
    // The table is written by hand, so a new status needs its row here too.
    static constexpr EnumEntry<Tarn::Puzzles::Photo::QuestStatus> entries[] = {
        {"Unknown", Unknown},
        {"Faile_Not_Fulfill_NP", Faile_Not_Fulfill_NP},
        {"Fail_Not_Fulfill_OtherCondition", Fail_Not_Fulfill_OtherCondition},
        {"Success", Success},
        {"DontCare", DontCare},
    };
};
}  // namespace Engine
