#pragma once
// How a text is set and where it is shown: the font type of a text-table row.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Languages {

enum class LanguageFontType : int32_t {
    Unknown = 0,
    Default = 1,
    VoiceOver = 2,
    Paper = 3,
    OS = 4,
    NatChat = 5,
    DeiChat = 6,
    Choice = 7,
    ItemTitle = 8,
    ItemDesc = 9,
    Overlay = 10,
};

}  // namespace Tarn::Languages

namespace Engine {
template <>
struct EnumInfo<Tarn::Languages::LanguageFontType> {
    using enum Tarn::Languages::LanguageFontType;
    static constexpr EnumEntry<Tarn::Languages::LanguageFontType> entries[] = {
        {"Unknown", Unknown},   {"Default", Default}, {"VoiceOver", VoiceOver},
        {"Paper", Paper},       {"OS", OS},           {"NatChat", NatChat},
        {"DeiChat", DeiChat},   {"Choice", Choice},   {"ItemTitle", ItemTitle},
        {"ItemDesc", ItemDesc}, {"Overlay", Overlay}};
};
}  // namespace Engine
