#pragma once
// Where the playthrough stands with one transfer. Not saved: rebuilt by replaying passed actions.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class TransferState : int32_t {
    Before = 0,
    Current = 1,
    After = 2,
    Unknown = 9,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::TransferState> {
    using enum Tarn::TransferState;
    static constexpr EnumEntry<Tarn::TransferState> entries[] = {
        {"Before", Before}, {"Current", Current}, {"After", After}, {"Unknown", Unknown}};
};
}  // namespace Engine
