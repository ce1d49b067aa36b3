#pragma once
// A bench for trying star box boards without the puzzle around them: it builds the board from
// its pattern, shows each node as a copy of its type's template and each stick as a line, and
// is played with the arrow keys (turns), return (a tick), space (the authored sticks again) and
// presses on a stick (one automatic step). It checks no win.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/StarBox/StarBox.h"

namespace Engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace Engine

namespace Tarn::Puzzles::StarBox::Prototype {

class StickBehavior;

class StarboxView : public Engine::MonoBehaviour {
public:
    struct Pair {
        NodeType Type = NodeType::Empty;
        Engine::Ref<Engine::GameObject> prefab;
        static void Reflect(Engine::TypeBuilder<Pair>& t);
    };
    struct StickViewData {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<Engine::LineRenderer> renderer;
        Engine::Ref<Engine::BoxCollider2D> collider;
    };

    std::string boxPattern =
        "[[3,1,0],\n                                   [1,2,3],\n                                   [0,2,1]]";
    std::vector<std::shared_ptr<Stick>> sticks;
    std::vector<Pair> pairs;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A press on a stick's view: that stick takes one automatic step.
    void TriggerStick(const StickBehavior* stick);

    const std::shared_ptr<StarBox>& starbox() const { return m_starbox; }
    const std::vector<StickViewData>& stickViews() const { return m_stickViewDatas; }

    static void Reflect(Engine::TypeBuilder<StarboxView>& t);

private:
    void RepaintSticks();
    void PlaceNodes();

    std::map<NodeType, Engine::Ref<Engine::GameObject>> m_prefabDict;
    std::shared_ptr<StarBox> m_starbox;
    std::vector<StickViewData> m_stickViewDatas;
};

}  // namespace Tarn::Puzzles::StarBox::Prototype
