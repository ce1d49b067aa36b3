/*
 * Pairs a condition that always holds with a click sound.
 */
#pragma once
// A click-sound entry on ConditionDefault.
#include <string>

#include "game/Common/Conditions/ConditionDefault.h"
#include "game/Common/Conditions/ISoundData.h"

namespace Tarn::Common {

class SoundConditionDefault : public ConditionDefault, public ISoundData {
public:
    // Left empty, it looks the same to a caller of GetClickSound as having no entry.
    std::string SoundKey;
    const std::string& soundKey() const override { return SoundKey; }

    static void Reflect(Engine::TypeBuilder<SoundConditionDefault>& t);
};

}  // namespace Tarn::Common
