#pragma once
// The hash the project constants combine: FNV-1a over the text's bytes, the same on every run
// and machine (the tables are generated once and compared later).
#include <cstdint>
#include <string_view>

namespace Basalt::Projects::detail {

inline int32_t HashOf(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Basalt::Projects::detail
