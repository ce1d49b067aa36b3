#pragma once
// A timeline clip that moves its object while the clip runs: along the path points when there
// are any (facing ahead along the path or at LookAtTransform), else to a local position with an
// ease. When the clip stops, the object goes back to where it stood when the clip started.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "game/Timeline/TimeControlBase.h"

namespace Tarn {

class SimpleMoveTimeControl : public TimeControlBase {
public:
    std::string_view GetTypeName() const override { return "SimpleMoveTimeControl"; }
    static void Reflect(Engine::TypeBuilder<SimpleMoveTimeControl>& t);

    Engine::Vector3 ToMovePosision = Engine::Vector3::zero();
    std::vector<Engine::Ref<Engine::Transform>> ToMoveTransform;
    Engine::Ref<Engine::Transform> LookAtTransform;
    bool LookAhead = false;
    float ToMoveDuration = 1;
    Engine::Ease EasingType = Engine::Ease::Linear;
    // Where the object goes back to at stop: taken at control start while the game runs, by
    // SetupAction in the authoring tool.
    Engine::Vector3 startPosition = Engine::Vector3::zero();

    void SetupAction() override;
    void SetTime(double time) override;
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    const std::vector<Engine::Vector3>& path() const { return m_Path; }

private:
    std::vector<Engine::Vector3> m_Path;
};

inline const Engine::RegisterComponent<SimpleMoveTimeControl> kSimpleMoveTimeControlComponent;

}  // namespace Tarn
