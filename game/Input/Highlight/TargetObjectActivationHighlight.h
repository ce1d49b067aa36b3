#pragma once
// A highlight shown by activating a target object; when the target carries a UI image, its
// alpha goes to the creation-time alpha when on and 0 when off.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/Input/Highlight/ITarnHighlightUI.h"

namespace Tarn::Inputs::Highlight {

class TargetObjectActivationHighlight : public Engine::MonoBehaviour, public ITarnHighlightUI {
public:
    void Awake() override;
    void SetHighlight(bool isHighlight) override;
    // The object switched on and off.
    virtual Engine::GameObject* _target() const { return target.get(); }

    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::Image> highlightImg;
    float m_defaultAlpha = 0;

    static void Reflect(Engine::TypeBuilder<TargetObjectActivationHighlight>& t);
};

}  // namespace Tarn::Inputs::Highlight
