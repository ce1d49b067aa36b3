#pragma once
// A flicker: one opacity per letter of the pattern ("a" dark ... "z" full), ramped letter to
// letter over the pattern's duration, ending dark.
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Puzzles/Thunder/ThunderPlayableBase.h"

namespace Tarn::Puzzles::Thunder {

class LightAppearancePattern : public ThunderPlayableBase {
public:
    std::string pattern = "zzeacdcbaazzabccbaazzdcbaezz";
    float totalAnimationDuration = 4;
    static constexpr float maxAlpha = 1;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float stepDuration = 0;

    void Start() override;
    void OnDestroy() override;

    static float GetTransparencyBasedOnStep(char step);
    void SetSpriteTransparency(float alpha);
    Engine::Routine PerformPattern(std::string strPattern);

    static void Reflect(Engine::TypeBuilder<LightAppearancePattern>& t);

protected:
    Engine::Task<void> PlayImplement() override;

private:
    bool m_orderToDestroy = false;
};

}  // namespace Tarn::Puzzles::Thunder
