#pragma once
// One stage direction of a transfer; which fields it reads depends on its type.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Transfer/TransferType.h"

namespace Tarn {

struct TransferStep {
    TransferType Type = TransferType::Unknown;
    std::string Key;
    std::string String;
    float Float = 1;
    Engine::Color Color = Engine::Color::white();
    bool Bool = true;
    // A shared game event for Game_Event steps.
    std::shared_ptr<Engine::ScriptableObject> Object;

    static void Reflect(Engine::TypeBuilder<TransferStep>& t);
};

}  // namespace Tarn
