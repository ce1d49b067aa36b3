#pragma once
// How a one-shot plays: its pitch. Plain one-shots share the default.
namespace Vix {

struct AudioParam {
    float Pitch = 1;
    static const AudioParam& Default() {
        static const AudioParam param;
        return param;
    }
};

}  // namespace Vix
