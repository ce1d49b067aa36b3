#pragma once
// Writes the flag into a bool parameter of an animator; nothing unless both are set.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/Flags/FlagChangerBase.h"

namespace Tarn::Flag {

class FlagChanger_Animator : public FlagChangerBase {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_paramBool;

    void UpdateTarget(bool isTrue) override;

    static void Reflect(Engine::TypeBuilder<FlagChanger_Animator>& t);
};

}  // namespace Tarn::Flag
