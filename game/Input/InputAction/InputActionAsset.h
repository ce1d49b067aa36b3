#pragma once
// The input-action asset: which physical controls drive each of the game's actions, by action
// name. The actions' kinds (button, value, 2-vector) belong to the code; only bindings are data.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Inputs {

struct InputActionBindings {
    std::string name;
    std::vector<std::string> bindings;
    static void Reflect(Engine::TypeBuilder<InputActionBindings>& t);
};

class InputActionAsset : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "InputActionAsset"; }

    std::vector<InputActionBindings> actions;

    static void Reflect(Engine::TypeBuilder<InputActionAsset>& t);
};

}  // namespace Tarn::Inputs
