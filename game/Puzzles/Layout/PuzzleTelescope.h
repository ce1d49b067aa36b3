#pragma once
// The telescope: a staked layout with a camera mount. The camera item dropped on the mount shows
// the camera there (it is not part of the pass check); completion comes 2 s after the slots are
// right, with the back button and the backpack bar hidden meanwhile.
#include <string>

#include "game/Puzzles/Layout/PuzzleStakedLayout.h"

namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class PuzzleTelescope : public PuzzleStakedLayout {
public:
    static constexpr float kEndDelay = 2.0f;

    Engine::Ref<Engine::GameObject> m_cameraSlotItem;
    Engine::Ref<Items::ItemInteractivable> m_cameraItemListener;
    std::string m_cameraInteractivedSound;

    void PuzzleEnd() override;

    static void Reflect(Engine::TypeBuilder<PuzzleTelescope>& t);

protected:
    void CurrentPuzzle() override;

private:
    void HandleItemIteractived(const std::string& itemKey);
    void HandleItemIteractiveFailed(const std::string& itemKey);
    void ShowCamera();
    Engine::Task<void> EndLater();
    bool m_cameraHandlersAdded = false;
};

}  // namespace Tarn::Puzzles
