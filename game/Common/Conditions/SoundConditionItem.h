/*
 * Joins a ConditionItem with a sound key that code holding only an ISoundData can read through
 * soundKey().
 */
#pragma once
// A click-sound entry on ConditionItem.
#include <string>

#include "game/Common/Conditions/ConditionItem.h"
#include "game/Common/Conditions/ISoundData.h"

namespace Tarn::Common {

class SoundConditionItem : public ConditionItem, public ISoundData {
public:
    std::string SoundKey;
    // The reference is to SoundKey itself, so it lasts only as long as this entry.
    const std::string& soundKey() const override { return SoundKey; }

    static void Reflect(Engine::TypeBuilder<SoundConditionItem>& t);
};

}  // namespace Tarn::Common
