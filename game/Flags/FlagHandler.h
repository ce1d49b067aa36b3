#pragma once
// Carries a flag key for the scene author; no behaviour of its own.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Flag {

class FlagHandler : public Engine::MonoBehaviour {
public:
    std::string m_key;

    static void Reflect(Engine::TypeBuilder<FlagHandler>& t);
};

}  // namespace Tarn::Flag
