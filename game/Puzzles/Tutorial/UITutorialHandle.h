#pragma once
// The UI tutorial: when a puzzle it knows starts, it switches button images on or off and makes
// buttons blink; a click on a blinking button stops the blink and completes the puzzle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace Tarn::Common {
class ActionEvent;
}

namespace Tarn::Puzzles {

class UITutorialHandle : public Engine::MonoBehaviour {
public:
    struct Pair {
        std::string Puzzle;
        Engine::Ref<Engine::Button> UI;

        static void Reflect(Engine::TypeBuilder<Pair>& t);
    };

    std::vector<Pair> EnableSetting;
    std::vector<Pair> DisableSetting;
    std::vector<Pair> WaitClickSetting;

    void Start() override;
    void OnDestroy() override;
    void OnGameFlowActionEvent(const std::shared_ptr<Common::ActionEvent>& action);
    void ExecuteUITutorial(const std::string& puzzleKey);

    const Engine::Sequence& sequence() const { return m_sequence; }

    static void Reflect(Engine::TypeBuilder<UITutorialHandle>& t);

private:
    void OnHintClicked(const std::string& puzzleKey, Engine::Ref<Engine::Button> button);

    Engine::Sequence m_sequence;
    bool m_listening = false;
};

}  // namespace Tarn::Puzzles
