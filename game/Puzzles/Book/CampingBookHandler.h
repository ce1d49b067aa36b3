#pragma once
// A readable book with a cover that also takes an item, or waits for items to be picked up from
// its pages, or both. Used with nothing left to pick up, the item finishes it at once; used
// while pick-ups still wait, it is remembered, and the way out completes the book once the
// last is picked up.
#include <string>

#include "engine/core/Ref.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Tarn::Puzzles {

class CampingBookHandler : public Controllers::BookHandlerBase {
public:
    Engine::Ref<Controllers::BookController_Cover> m_book;
    std::string m_soundSetUp;

    void Init() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void OnItemAllPicked() override;
    Engine::Task<bool> ReqeustToBack() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;

    static void Reflect(Engine::TypeBuilder<CampingBookHandler>& t);

protected:
    void CurrentPuzzle() override;
};

}  // namespace Tarn::Puzzles
