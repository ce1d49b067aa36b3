/*
 * Gives a ConditionPuzzle a sound key of its own, readable through the ISoundData side without
 * knowing the puzzle type.
 */
#pragma once
// A click-sound entry on ConditionPuzzle.
#include <string>

#include "game/Common/Conditions/ConditionPuzzle.h"
#include "game/Common/Conditions/ISoundData.h"

namespace Tarn::Common {

class SoundConditionPuzzle : public ConditionPuzzle, public ISoundData {
public:
    std::string SoundKey;
    // Returns the member by reference, not a copy: a later change to SoundKey shows through it.
    const std::string& soundKey() const override { return SoundKey; }

    static void Reflect(Engine::TypeBuilder<SoundConditionPuzzle>& t);
};

}  // namespace Tarn::Common
