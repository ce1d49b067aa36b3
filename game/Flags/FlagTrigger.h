#pragma once
// A scene object that raises the flag message of its key; scene events call SetTrue/SetFalse.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Flag {

class FlagTrigger : public Engine::MonoBehaviour {
public:
    std::string m_flagKey;

    void SetTrue() { SetValue(true); }
    void SetFalse() { SetValue(false); }
    // {Flag, End when true else Start, key}; nothing without a key.
    void SetValue(bool isTrue);

    static void Reflect(Engine::TypeBuilder<FlagTrigger>& t);
};

}  // namespace Tarn::Flag
