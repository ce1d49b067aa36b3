#pragma once
// A talk: one scripted conversation, looked up by its key "Talk/<group>/<target>", played step
// by step.
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"
#include "game/Talk/TalkStep.h"

namespace Tarn {

class TalkInfo : public Settings::InfoBase {
public:
    TalkInfo() : InfoBase(Settings::BaseType::Talk) {}

    std::vector<TalkStep> Steps;

    static void Reflect(Engine::TypeBuilder<TalkInfo>& t);
};

}  // namespace Tarn
