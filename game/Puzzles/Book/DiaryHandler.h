#pragma once
// The diary read inside the relic puzzle: hidden after Init until its owner shows it, paged
// left and right, and closed through CloseEvent when an owner listens. A plain stand-in of the
// book puzzle it becomes with the book pieces: it keeps only the page number.
#include "engine/events/ListenerList.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Tarn::Puzzles {

class DiaryHandler : public PuzzleItemInteraction {
public:
    // Raised by the close control instead of the book's own exit when someone listens.
    Engine::ListenerList<> CloseEvent;

    int CurrentPageNumber() const { return m_page; }
    bool IsShow() const;
    void Show(bool isShow);

    // Hidden, on its cover.
    void Init() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;
    // Bound to the close control.
    void TriggerClose();

    static void Reflect(Engine::TypeBuilder<DiaryHandler>& t);

private:
    int m_page = 0;
};

}  // namespace Tarn::Puzzles
