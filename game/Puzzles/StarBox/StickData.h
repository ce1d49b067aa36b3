#pragma once
// A stick with its view and how the next command moves it; StickInputData is a view's report.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/StarBox/InputType.h"
#include "game/Puzzles/StarBox/Stick.h"

namespace Tarn::Puzzles::StarBox {

class StickBehavior;

struct StickInputData {
    InputType inputType = InputType::Manual;
    StickBehavior* behavior = nullptr;
};

struct StickData {
    std::shared_ptr<Stick> stick;
    Engine::Ref<StickBehavior> behavior;
    InputType inputType = InputType::Cmd_Pull;

    static void Reflect(Engine::TypeBuilder<StickData>& t);
};

}  // namespace Tarn::Puzzles::StarBox
