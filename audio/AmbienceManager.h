#pragma once
// The ambience loops. Silent for now: every call is reported to the audio hook.
#include "framework/Utilities/Singleton.h"

namespace Vix {

class AmbienceManager : public Basalt::Singleton<AmbienceManager> {
public:
    static constexpr float kDefaultFadeTime = 1;
    // Fades out every ambience loop; 0 or less fades over the default second.
    void Clear(float fadeTime);

private:
    friend class Basalt::Singleton<AmbienceManager>;
    AmbienceManager() = default;
};

}  // namespace Vix
