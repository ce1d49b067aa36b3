#pragma once
// Keeps the glass's companions on it and slides the enlarged map under it, every frame: the
// followers take the target's world position, and the enlarged map is offset so that the spot
// under the glass's centre shows enlarged.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tarn::Puzzles {

class PuzzleMapMagnifier : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::RectTransform> _moveTarget;
    std::vector<Engine::Ref<Engine::Transform>> _followTrans;
    Engine::Ref<Engine::RectTransform> _scaleUpMap;

    void Update() override;
    // One frame's follow, also for callers between frames.
    void Follow();

    static void Reflect(Engine::TypeBuilder<PuzzleMapMagnifier>& t);
};

}  // namespace Tarn::Puzzles
