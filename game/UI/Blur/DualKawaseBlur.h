#pragma once
// A dual Kawase blur whose sample offset ("_offset") show and hide animate between 0 and
// `maxBlurOffset`.
#include "game/UI/Blur/BlurStyle.h"

namespace Tarn::UI {

class DualKawaseBlur : public BlurStyle {
public:
    std::string_view GetTypeName() const override { return "DualKawaseBlur"; }

    float maxBlurOffset = 3.5f;

    Engine::Task<void> Show(float duration) override;
    Engine::Task<void> Hide(float duration) override;
    // Starts "_offset" at `start` and tweens it to `end` with the default ease.
    Engine::Task<void> PlayBlur(float start, float end, float duration);

    static void Reflect(Engine::TypeBuilder<DualKawaseBlur>& t);
};

}  // namespace Tarn::UI
