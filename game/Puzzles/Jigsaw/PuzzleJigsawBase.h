#pragma once
// A jigsaw of torn paper chips. Chips snapped together form groups that move as one; when every
// chip is shown and in one group the picture is finished: the chips glide to their places and
// "JigsawFinished" fires. Completing the puzzle is the variants' business (Finished).
//
// The finish starts once per play, whether from the last snap or from the developer shortcut
// (P held, only in the Develop and Test builds).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Puzzles/Jigsaw/JigsawChip.h"
#include "game/Puzzles/Jigsaw/JigsawCombineGroup.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleOSData.h"

namespace Engine {
class PlayableDirector;
}
namespace Tarn::Utilities {
class PuzzleAudioEvent;
}

namespace Tarn::Puzzles {

class PuzzleJigsawBase : public PuzzleBase {
public:
    PuzzleJigsawBase();
    ~PuzzleJigsawBase() override;

    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_current;
    Engine::Ref<Engine::GameObject> m_after;
    std::vector<Engine::Ref<JigsawChip>> m_chips;
    float m_totalMoveTime = 1.5f;
    float m_delayToMove = 0.25f;
    std::string m_combinationSound;

    void Init() override;
    void OnTransitionStart() override;
    void Update() override;

    bool IsGetAllItems() const;
    bool IsGetting(const std::string& key) const;
    bool IsFinished() const { return m_isFinished; }
    // Groups in the order they were made.
    const std::vector<JigsawCombineGroup>& Combines() const { return m_combines; }
    JigsawChip* Chip(const std::string& key) const;

    void CombineChips(JigsawChip* target, JigsawChip* to);
    void DoCombine(JigsawChip* target, JigsawChip* to);
    void MoveToEndPos(const std::function<void()>& callback = nullptr);

    static void Reflect(Engine::TypeBuilder<PuzzleJigsawBase>& t);

protected:
    virtual Engine::Task<void> Finished();
    // The finished picture's glide to its end place, then the finished moment.
    Engine::Task<void> GlideToEnd();
    // Starts Finished unless it has started already this play.
    void StartFinished();
    void TriggerFinishedEvent();
    // The puzzle's end told to the flow at once ({Puzzle, End, key}), without Complete's wait.
    void RaisePuzzleEnd();
    // Plays the timeline and waits for its length (at once without one).
    Engine::Task<void> PlayTimeline(Engine::Ref<Engine::PlayableDirector> director);
    void OpenBack();
    void ShowLine(std::string PuzzleOSData::*line);
    static bool DeveloperShortcutAllowed();

    std::vector<std::pair<std::string, Engine::Ref<JigsawChip>>> m_objs;
    std::vector<JigsawCombineGroup> m_combines;
    std::shared_ptr<Utilities::PuzzleAudioEvent> m_onFinishedEvent;
    bool m_isFinished = false;
    // Two chips share a key: nothing combines.
    bool m_isBroken = false;

private:
    JigsawCombineGroup* GroupOf(const std::string& parentKey);
};

}  // namespace Tarn::Puzzles
