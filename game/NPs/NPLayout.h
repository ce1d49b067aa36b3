#pragma once
// An object of a layout puzzle shown where it belongs in the panorama: where the scene put it
// before the puzzle is solved, at the correct position after, and wherever the puzzle places it
// while it is played. The object sits under one of the position objects; the others are off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/Puzzles/PuzzleState.h"

namespace Tarn::Common {
struct GameFlowInitCompleteEvent;
}
namespace Tarn::Puzzles {
class LayoutEvents;
}

namespace Tarn {

class NPLayout : public Engine::MonoBehaviour {
public:
    struct PosInfo {
        std::string LayoutKey;  // informative: positions are matched by PosKey
        std::string PosKey;
        Engine::Ref<Engine::GameObject> PosObj;

        static void Reflect(Engine::TypeBuilder<PosInfo>& t);
    };

    std::string m_puzzleKey;
    std::string m_layoutKey;
    Engine::Ref<Engine::GameObject> m_layoutObj;
    std::vector<PosInfo> m_posObjs;

    void Start() override;
    void OnDestroy() override;

    // After: the correct position; Before and Current: where it stands; Skip, Unknown: nothing.
    void UpdateByPuzzleState(Puzzles::PuzzleState state);
    void DisplayBefore();
    void DisplayAfter();
    // For this layout only: the position of posKey on (the object under it), the others off.
    void ChangeLayoutAnchor(const std::string& layoutKey, const std::string& posKey);
    void HandleLayoutUpdateEvent(const std::shared_ptr<Puzzles::LayoutEvents>& e);

    Puzzles::PuzzleState LastState() const { return m_lastState; }

    static void Reflect(Engine::TypeBuilder<NPLayout>& t);

private:
    void OnGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&);

    Puzzles::PuzzleState m_lastState = Puzzles::PuzzleState::Unknown;
};

}  // namespace Tarn
