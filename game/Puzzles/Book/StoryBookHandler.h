#pragma once
// A story book in two versions: using the right item swaps the book for its second version,
// opened at the page being read, without a turn. The item is remembered for the way out, which
// completes the book once nothing waits to be picked up.
#include "engine/core/Ref.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Tarn::Puzzles {

class StoryBookHandler : public Controllers::BookHandlerBase {
public:
    Engine::Ref<Controllers::BookController_Cover> m_bookBefore;
    Engine::Ref<Controllers::BookController_Cover> m_bookAfter;

    void Init() override;
    void OnTransitionStart() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    Engine::Task<bool> ReqeustToBack() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;

    void SwitchBookController(bool isSuccess);
    Controllers::BookController_Cover* activeBook() const;

    static void Reflect(Engine::TypeBuilder<StoryBookHandler>& t);
};

}  // namespace Tarn::Puzzles
