#pragma once
// The debug UI root. Minimal for now: an empty root until the debug tools' work comes.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {

class DebugUI : public Engine::MonoBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DebugUI>& t);
};

}  // namespace Tarn::Common
