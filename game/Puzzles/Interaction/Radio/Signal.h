#pragma once
// One symbol of the radio's code: how long it sounds and with which clip.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::Radio {

struct Signal {
    // One character.
    std::string symbol;
    float length = 0;
    std::string soundKey;

    static void Reflect(Engine::TypeBuilder<Signal>& t) {
        t.Field("symbol", &Signal::symbol);
        t.Field("length", &Signal::length);
        t.Field("soundKey", &Signal::soundKey);
    }
};

}  // namespace Tarn::Puzzles::Radio
