#pragma once
// One line or answer of a talk step: its text key, the flag an answer raises, and whether the
// line's voice is placed at the speaking point.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

struct TalkOption {
    std::string TextKey;
    std::string FlagKey;
    bool IsPlay3DVoice = false;

    static void Reflect(Engine::TypeBuilder<TalkOption>& t);
};

}  // namespace Tarn
