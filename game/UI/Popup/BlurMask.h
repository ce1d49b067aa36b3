#pragma once
// A small blur backdrop of its own: an image whose own copy of its material has its blur strength
// tweened. Blurring leaves the image's object active, un-blurring leaves it inactive.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

class BlurMask : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Image> m_mask;
    float m_blurSize = 3;
    std::string m_blurProp = "_Size";

    // Gives the image its own copy of its material, once.
    void Init();
    void OnBlur(bool isBlur, float time, float delay, std::optional<Engine::AnimationCurve> ease,
                Callback fnCompleted);
    void OnMaskComplete(bool isShow, const Callback& fnCompleted);

    static void Reflect(Engine::TypeBuilder<BlurMask>& t);

protected:
    void Awake() override { Init(); }

private:
    std::shared_ptr<Engine::Material> m_materialCloned;
    bool m_hasToInit = true;
};
