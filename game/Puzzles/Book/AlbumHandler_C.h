#pragma once
// An album that opens back, with the close control, once its page's drawing has been inked.
#include "game/Puzzles/Book/AlbumHandlerBase.h"

namespace Tarn::Puzzles {

class AlbumHandler_C : public AlbumHandlerBase {
public:
    int m_autoFlippingPageNumber = 0;

    void Init() override;
    void UnlockToFlipNextPage() override;

    static void Reflect(Engine::TypeBuilder<AlbumHandler_C>& t);
};

}  // namespace Tarn::Puzzles
