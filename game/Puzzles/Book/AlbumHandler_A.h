#pragma once
// An album without slots: one item used on its target finishes it (once nothing waits to be
// picked up from its pages), hint targets only answer with the failure line, and its props
// slide in as pages turn.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class AlbumHandler_A : public Controllers::BookHandlerBase {
public:
    std::vector<Engine::Ref<Items::ItemInteractivable>> m_hintInteractions;
    Engine::Ref<Controllers::BookController_Cover> m_book;
    std::string m_soundSetUp;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void OnItemAllPicked() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;

    static void Reflect(Engine::TypeBuilder<AlbumHandler_A>& t);

protected:
    void CurrentPuzzle() override;
    void AfterPuzzle() override;

private:
    void OnFlipPageEnd();
};

}  // namespace Tarn::Puzzles
