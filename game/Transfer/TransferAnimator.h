#pragma once
// Drives an interactive point's animator for transfers: NP_Animator steps set its triggers, and
// an animation event "Transfer_End" in its clips ends the transfer m_key.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

class TransferAnimator : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Animator> m_animator;
    // The transfer it ends (a transfer key).
    std::string m_key;

    void Play(std::string_view trigger);
    // Raises (Transfer, End, m_key) unless m_key is empty.
    void Transfer_End();

    static void Reflect(Engine::TypeBuilder<TransferAnimator>& t);
};

}  // namespace Tarn
