#pragma once
// An album whose slots are filled while items still wait to be picked up from its pages: back
// opens, with the close control, once the last item is picked up. A hint target only answers
// with the failure line.
#include "game/Puzzles/Book/AlbumHandlerBase.h"

namespace Tarn::Puzzles {

class AlbumHandler_B : public AlbumHandlerBase {
public:
    Engine::Ref<Items::ItemInteractivable> m_hintInteraction;

    void Init() override;
    void OnTransitionStart() override;
    void OnItemAllPicked() override;

    static void Reflect(Engine::TypeBuilder<AlbumHandler_B>& t);
};

}  // namespace Tarn::Puzzles
