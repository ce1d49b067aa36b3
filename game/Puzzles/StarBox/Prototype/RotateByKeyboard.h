#pragma once
// A loose bench helper: the left arrow turns the target a quarter turn one way about z, the
// right arrow the other way.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Transform;
}

namespace Tarn::Puzzles::StarBox::Prototype {

class RotateByKeyboard : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> rotateTarget;

    void Update() override;
    void Rotate(float degree);

    static void Reflect(Engine::TypeBuilder<RotateByKeyboard>& t);
};

}  // namespace Tarn::Puzzles::StarBox::Prototype
