#pragma once
// An arrangement puzzle: objects stand in positions of layouts and the player drags them from
// one free position to another; items dropped on an object change what it stands for. It
// passes when every target group of positions holds a correct object and every unlock object
// shows. Each placement is announced with LayoutEvents so the panorama's copy follows.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleMultiItemInteraction.h"

namespace Tarn::Puzzles {

class LayoutPosition;

class PuzzleLayoutInteraction : public PuzzleMultiItemInteraction {
public:
    // One position: where it is in the layout table, its pass group and what stands there.
    struct PosInfo {
        std::string LayoutKey;
        std::string Target;
        std::string PosKey;
        bool IsCorrect = false;
        std::string CurrentPosItemKey;

        static void Reflect(Engine::TypeBuilder<PosInfo>& t);
    };

    std::vector<Engine::Ref<LayoutPosition>> m_layoutSlots;

    void Init() override;
    void OnPend() override;
    bool IsPassPuzzleCondition() const override;
    bool IsLayoutAllCorrect() const;
    // For scene events: shuts every position and ends the puzzle.
    void PuzzleComplete();

    static void Reflect(Engine::TypeBuilder<PuzzleLayoutInteraction>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    // Solved: the positions stay shut, also when the puzzle was loaded anew since.
    void AfterPuzzle() override;
    void Complete() override;

private:
    void DisableAllSlots();
    // Which position holds a correct object now. A position whose layout or key the layout
    // table does not have is a content error (PuzzleContentException).
    void UpdateLayoutState();
    void CheckSlots();
};

}  // namespace Tarn::Puzzles
