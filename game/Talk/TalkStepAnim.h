#pragma once
// An animation framing a talk line: a state of the speaking point's animator and the seconds of
// game time to give it (spent whether or not a state is named).
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

struct TalkStepAnim {
    std::string AnimState;
    float WaitingTime = 0;

    static void Reflect(Engine::TypeBuilder<TalkStepAnim>& t);
};

}  // namespace Tarn
