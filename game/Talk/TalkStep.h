#pragma once
// One step of a talk: a line spoken by the point NPKey (its first option) or the answers of a
// choice shown next to it, framed by a start and an end animation.
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "game/Talk/TalkOption.h"
#include "game/Talk/TalkStepAnim.h"
#include "game/Talk/TalkType.h"

namespace Tarn {

struct TalkStep {
    TalkStep() = default;
    explicit TalkStep(TalkType type) : Type(type) {}

    TalkType Type = TalkType::Unknown;
    std::string NPKey;
    TalkStepAnim AnimStart;
    TalkStepAnim AnimEnd;
    std::vector<TalkOption> Options;

    static void Reflect(Engine::TypeBuilder<TalkStep>& t);
};

}  // namespace Tarn
