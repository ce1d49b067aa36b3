#pragma once
// The back button's fades: in and out when it shows and hides, and the picture swap of a style
// change (old picture out, new picture in).
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "framework/Utilities/TweenParam.h"

namespace Tarn::UI {

class BackButtonParameter : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BackButtonParameter"; }

    Utilities::TweenParam fadeIn = Linear();
    Utilities::TweenParam fadeOut = Linear();
    Utilities::TweenParam switchBtnFadeIn = Linear();
    Utilities::TweenParam switchBtnfadeOut = Linear();

    static void Reflect(Engine::TypeBuilder<BackButtonParameter>& t);

private:
    // One second, a straight line from (0, 0) to (1, 1), no delay.
    static Utilities::TweenParam Linear();
};

inline const Engine::AutoRegister<BackButtonParameter> kBackButtonParameterType;

}  // namespace Tarn::UI
