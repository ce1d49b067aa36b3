#pragma once
// The torn letter: some chips are missing until the player brings them as backpack items,
// dropped on the letter's drop area. Once the picture is finished the closing line shows, the
// chips glide home, a timeline plays and the puzzle ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Jigsaw/PuzzleJigsawBase.h"

namespace Engine {
class PlayableDirector;
}

namespace Tarn::Puzzles {

// The drop area of the missing chips: an item whose key is a missing chip's shows that chip at
// its start marker; the area goes away with the last one.
class LetterChipInteraction : public Items::ItemInteractivable {
public:
    std::vector<Engine::Ref<JigsawChip>> m_interactionDatas;
    std::string m_itemInteractivedSound;
    Engine::ListenerList<> OnAllItemInteractived;

    void Init();
    // True when a missing chip of that key was shown.
    bool Show(const std::string& itemKey);

    static void Reflect(Engine::TypeBuilder<LetterChipInteraction>& t);
};

class LetterChipHandler : public PuzzleJigsawBase {
public:
    LetterChipHandler();

    Engine::Ref<LetterChipInteraction> m_interaction;
    Engine::Ref<Engine::PlayableDirector> playableDirector;

    void Init() override;
    void HandleItemInteractived(const std::string& itemKey);
    void HandleItemInteractiveFailed(const std::string& itemKey);

    static void Reflect(Engine::TypeBuilder<LetterChipHandler>& t);

protected:
    Engine::Task<void> Finished() override;

private:
    void OnAllItemUsed();
    std::shared_ptr<Utilities::PuzzleAudioEvent> m_allItemUseEvent;
};

}  // namespace Tarn::Puzzles
