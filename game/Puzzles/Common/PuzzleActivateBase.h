#pragma once
// Reacts when its puzzle starts or ends ({Puzzle, Start} / {Puzzle, End} on the bus), while the
// component is enabled and its object active.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {
class ActionEvent;
}

namespace Tarn::Puzzles {

class PuzzleActivateBase : public Engine::MonoBehaviour {
public:
    const std::string& PuzzleKey() const { return m_puzzleKey; }
    void SetPuzzleKey(std::string key) { m_puzzleKey = std::move(key); }

    void Start() override;
    void OnDestroy() override;
    void OnAction(const std::shared_ptr<Common::ActionEvent>& action);

    static void Reflect(Engine::TypeBuilder<PuzzleActivateBase>& t);

protected:
    virtual void PuzzleActive(bool /*isStart*/) {}

    std::string m_puzzleKey;

private:
    bool m_listening = false;
};

}  // namespace Tarn::Puzzles
