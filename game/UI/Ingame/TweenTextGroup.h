#pragma once
// The display an in-game part shows one font type on.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Languages/LanguageFontType.h"

namespace Tarn::UI {

class TweenTextHandler;

struct TweenTextGroup {
    Languages::LanguageFontType Type = Languages::LanguageFontType::Unknown;
    Engine::Ref<TweenTextHandler> Handler;

    static void Reflect(Engine::TypeBuilder<TweenTextGroup>& t);
};

}  // namespace Tarn::UI
