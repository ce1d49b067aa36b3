#pragma once
// The arrow of the camera tutorial: shows the one of four arrows that points where the camera
// still has to turn.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflection.h"
#include "engine/rx/ReactiveProperty.h"

namespace Tarn::Puzzles::Tutorial {

class MoveDirectionUI : public Engine::MonoBehaviour {
public:
    enum class Dir { Left = 0, Right = 1, Up = 2, Down = 3 };

    Engine::Ref<Engine::GameObject> left;
    Engine::Ref<Engine::GameObject> right;
    Engine::Ref<Engine::GameObject> up;
    Engine::Ref<Engine::GameObject> down;
    Engine::Rx::ReactiveProperty<Engine::Vector2> direction;

    Dir dir() const { return m_dir.Value(); }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<MoveDirectionUI>& t);

private:
    void ChangeDir(Engine::Vector2 v);
    void ChangeActivation(Dir d);

    Engine::Rx::ReactiveProperty<Dir> m_dir{Dir::Left};
};

}  // namespace Tarn::Puzzles::Tutorial
