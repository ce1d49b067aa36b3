#pragma once
// The shine sweep: the effect, with the shader's shine switched on the shared material for the
// length of the response.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/NPs/NPEffect.h"

namespace Tarn {

class NPShineEffect : public NPEffect {
public:
    static constexpr std::string_view k_shineKeyword = "_SUPPORTSHINE";

    static void Reflect(Engine::TypeBuilder<NPShineEffect>& t);

protected:
    void BeforeTween() override;
    void AfterTween() override;
};

}  // namespace Tarn
