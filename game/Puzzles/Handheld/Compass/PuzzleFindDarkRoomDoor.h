#pragma once
// A puzzle that tracks one interactive point (PuzzleFindingBase), and its one kind: the compass
// held over the panorama while the player looks for the dark room's door. The needle follows
// the target every frame from the end of the entry; a hand slides the compass in when the
// puzzle becomes current and out when it completes. The flow decides when it is solved.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/NPSearcher.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

class CompassPointer;

class PuzzleFindingBase : public PuzzleBase {
public:
    std::string targetNpKey;

    void OnTransitionEnd() override;
    const NPs::NPSearcher* searcher() const { return m_npSearcher.get(); }

    static void Reflect(Engine::TypeBuilder<PuzzleFindingBase>& t);

protected:
    std::unique_ptr<NPs::NPSearcher> m_npSearcher;
};

class PuzzleFindDarkRoomDoor : public PuzzleFindingBase {
public:
    Engine::Ref<CompassPointer> compassHandler;
    Engine::Ref<Engine::Image> handImage;
    float handMoveDuration = 1;
    float handAppearDelay = 1;
    Engine::Vector3 originalLocalPos;
    Engine::Vector3 hiddenLocalPos;

    void OnTransitionEnd() override;
    Engine::Task<void> OnCompleted() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PuzzleFindDarkRoomDoor>& t);

protected:
    void CurrentPuzzle() override;

private:
    Engine::Task<void> ShowHand();
    bool m_tracking = false;
};

}  // namespace Tarn::Puzzles
