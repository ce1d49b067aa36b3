/*
 * Names the kinds of transfer step and ties each to its text through an EnumInfo specialization,
 * so generic enum code can find the names from the type alone.
 */
#pragma once
// The stage direction of one transfer step. The numbers are stored in content.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

// Each value is written out, so inserting or reordering enumerators shifts no other number. Give a
// new one an unused number too: left implicit after ZoomAsDefaultWalk = 45, it would become 46.
enum class TransferType : int32_t {
    Unknown = 0,
    NP_Animator = 1,
    NP_LookAt = 5,
    NP_LookAt_Immediately = 6,
    NP_LookAt_WithTime = 7,
    OS_Lower = 10,
    OS_Middle = 11,
    OS_Upper = 12,
    Text_Show = 15,
    Time_Waiting = 20,
    Mask_Lower = 25,
    Mask_Middle = 26,
    Mask_Upper = 27,
    Camera_View_SFX = 40,
    Camera_View_NoSFX = 41,
    Camera_Icon = 42,
    ZoomAsDefaultWalk = 45,
    Game_Event = 50,
    Game_Over = 90,
    Transfer_End = 91,
    Trigger_Back = 110,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::TransferType> {
    using enum Tarn::TransferType;
    // Kept in step with the enum by hand: a new enumerator compiles without a row here, and then
    // this table has no name for it.
    static constexpr EnumEntry<Tarn::TransferType> entries[] = {
        {"Unknown", Unknown},
        {"NP_Animator", NP_Animator},
        {"NP_LookAt", NP_LookAt},
        {"NP_LookAt_Immediately", NP_LookAt_Immediately},
        {"NP_LookAt_WithTime", NP_LookAt_WithTime},
        {"OS_Lower", OS_Lower},
        {"OS_Middle", OS_Middle},
        {"OS_Upper", OS_Upper},
        {"Text_Show", Text_Show},
        {"Time_Waiting", Time_Waiting},
        {"Mask_Lower", Mask_Lower},
        {"Mask_Middle", Mask_Middle},
        {"Mask_Upper", Mask_Upper},
        {"Camera_View_SFX", Camera_View_SFX},
        {"Camera_View_NoSFX", Camera_View_NoSFX},
        {"Camera_Icon", Camera_Icon},
        {"ZoomAsDefaultWalk", ZoomAsDefaultWalk},
        {"Game_Event", Game_Event},
        {"Game_Over", Game_Over},
        {"Transfer_End", Transfer_End},
        {"Trigger_Back", Trigger_Back},
    };
};
}  // namespace Engine
