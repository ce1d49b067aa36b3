#pragma once
// What a step is about: the kind of thing and its key.
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/NPStepType.h"

namespace Tarn {

struct NPAction {
    NPAction() = default;
    NPAction(NPStepType type, std::string value) : Type(type), Value(std::move(value)) {}

    NPStepType Type = NPStepType::Unknown;
    std::string Value;

    static void Reflect(Engine::TypeBuilder<NPAction>& t);
};

}  // namespace Tarn
