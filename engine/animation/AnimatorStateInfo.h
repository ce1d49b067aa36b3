#pragma once
// What an animator reports of the state a layer is in.
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer Name.State Name"
    int shortNameHash = 0;  // hash of "State Name"
    // 0 at the start of the state, 1 at the end of one run; keeps growing past 1.
    float normalizedTime = 0;
    float length = 0;  // seconds of one run
    float speed = 0;   // the state's own speed
    bool loop = false;

    // True for the state's name or its full path ("Base Layer.Open").
    bool IsName(std::string_view name) const;
};

}  // namespace Engine
