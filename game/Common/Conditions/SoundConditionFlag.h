/*
 * Pairs a flag test with a click sound.
 */
#pragma once
// A click-sound entry on ConditionFlag.
#include <string>

#include "game/Common/Conditions/ConditionFlag.h"
#include "game/Common/Conditions/ISoundData.h"

namespace Tarn::Common {

class SoundConditionFlag : public ConditionFlag, public ISoundData {
public:
    std::string SoundKey;
    // Refers to the entry's own string and lasts no longer than it; GetClickSound returns a copy.
    const std::string& soundKey() const override { return SoundKey; }

    static void Reflect(Engine::TypeBuilder<SoundConditionFlag>& t);
};

}  // namespace Tarn::Common
