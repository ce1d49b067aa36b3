#pragma once
// A book without a cover: its closed state differs from the open one only in what the arrow
// keys and shoulder buttons do, and it never holds the lock for a switch.
#include "game/Controller/Book/BookControllerBase.h"

namespace Tarn::Controllers {

class BookController_NoCover : public BookControllerBase {
public:
    Engine::Task<void> SwitchState(BookState state, bool isTween, bool isGotoFirstPage,
                                   std::function<void()> soundCallback,
                                   std::function<void()> completed) override;

    static void Reflect(Engine::TypeBuilder<BookController_NoCover>& t) { t.Base<BookControllerBase>(); }
};

}  // namespace Tarn::Controllers
