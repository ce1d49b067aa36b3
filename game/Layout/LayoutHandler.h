#pragma once
// Carries a layout key for the scene author; no behaviour of its own.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Layout {

class LayoutHandler : public Engine::MonoBehaviour {
public:
    std::string m_key;

    static void Reflect(Engine::TypeBuilder<LayoutHandler>& t);
};

}  // namespace Tarn::Layout
