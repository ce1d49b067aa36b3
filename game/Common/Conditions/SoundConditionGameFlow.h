/*
 * Pairs a story-progress test with a click sound, which replaces the default one past GameFlowId
 * unless a later entry in the list passes too.
 */
#pragma once
// A click-sound entry on ConditionGameFlow.
#include <string>

#include "game/Common/Conditions/ConditionGameFlow.h"
#include "game/Common/Conditions/ISoundData.h"

namespace Tarn::Common {

class SoundConditionGameFlow : public ConditionGameFlow, public ISoundData {
public:
    std::string SoundKey;
    const std::string& soundKey() const override { return SoundKey; }

    static void Reflect(Engine::TypeBuilder<SoundConditionGameFlow>& t);
};

}  // namespace Tarn::Common
