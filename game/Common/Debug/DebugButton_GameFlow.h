#pragma once
// A placeholder of the debug UI's scene: the flow button. It has no behaviour of its own.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {

class DebugButton_GameFlow : public Engine::MonoBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DebugButton_GameFlow>&) {}
};

}  // namespace Tarn::Common
