#pragma once
// A shadow that follows the box: one frame after it starts it keeps its world offset from the
// target (fixed in world space, not turning with it) and takes the target's rotation.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Transform;
}

namespace Tarn::Puzzles::StarBox {

class StarBoxShadow : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> followTarget;

    void LateUpdate() override;

    void Start() override;

    static void Reflect(Engine::TypeBuilder<StarBoxShadow>& t);

private:
    int m_startFrame = -1;
    bool m_hasOffset = false;
    Engine::Vector3 m_offset;
};

}  // namespace Tarn::Puzzles::StarBox
