#pragma once
// Shows the landscape or portrait design of a dialog (or their tablet forms) for the shape of its
// rectangle, and sets the canvas scaler to match. The rectangle's size is looked at every frame
// after the layout; a change switches again.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Marquee::RateMeExperience {

class OrientationSwitcher : public Engine::MonoBehaviour {
public:
    static constexpr float TABLETRATIOCUTOFF = 1.5f;

    std::string_view GetTypeName() const override { return "OrientationSwitcher"; }
    void Awake() override;
    void LateUpdate() override;

    void SetOrientation();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasScaler> canvasScalar;
    Engine::Ref<Engine::GameObject> landscape;
    Engine::Ref<Engine::GameObject> portrait;
    Engine::Ref<Engine::GameObject> landscapeTablet;
    Engine::Ref<Engine::GameObject> portraitTablet;
    Engine::Vector2 landscapeRR{1920.0f, 1080.0f};
    Engine::Vector2 portraitRR{1080.0f, 1980.0f};

    static void Reflect(Engine::TypeBuilder<OrientationSwitcher>& t);

private:
    void FillReferences();
    Engine::Vector2 m_lastSize{-1.0f, -1.0f};
};

}  // namespace Marquee::RateMeExperience
