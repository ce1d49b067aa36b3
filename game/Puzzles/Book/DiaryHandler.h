#pragma once
// The diary read inside the relic puzzle: a book puzzle with a cover, hidden after Init until
// its owner shows it, paged with the shoulder buttons. Its close control hands the close to the
// owner's CloseEvent when one is set, and otherwise leaves as a book puzzle of its own would.
#include <functional>

#include "engine/core/Ref.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Tarn::Puzzles {

class DiaryHandler : public Controllers::BookHandlerBase {
public:
    Engine::Ref<Controllers::BookController_Cover> m_book;
    // Set by the owner; empty by default.
    std::function<void()> CloseEvent;

    // The book's page, -1 without a book.
    int CurrentPageNumber() const;
    bool IsShow() const;
    void Show(bool isShow);

    // Hidden, on its cover.
    void Init() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;
    // Bound to the close control.
    void TriggerClose();

    static void Reflect(Engine::TypeBuilder<DiaryHandler>& t);
};

}  // namespace Tarn::Puzzles
