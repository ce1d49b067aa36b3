#pragma once
// What a scripted run prints of the items as they play: each item card with its name and
// description (and whether the backdrop is blurred behind it) and its going, the backpack bar's
// state with what its slots show, the item sounds, the use of an item on a drop target and an
// item puzzle turning to its solved look. Every line goes through the front end's own printer,
// so a script's `until` sees it.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Tarn::Items {
class ItemDetailObject;
}
namespace Tarn::Puzzles {
class PuzzleItemInteraction;
}

namespace Tarn::App {

class ItemPrinter {
public:
    using PrintFn = std::function<void(const std::string&)>;
    explicit ItemPrinter(PrintFn print);
    ~ItemPrinter();
    ItemPrinter(const ItemPrinter&) = delete;
    ItemPrinter& operator=(const ItemPrinter&) = delete;

    // Once per frame: what changed since the last frame.
    void Watch();

    // The bar as it stands: "Item bar Show: Item/Ch1/Key, -, -, -" (a dash for an empty slot).
    static std::string DescribeBar();

private:
    void WatchCard();
    void WatchBar();
    void WatchPuzzle();

    PrintFn m_print;
    int m_log = 0;
    Engine::Ref<Items::ItemDetailObject> m_card;
    bool m_cardShown = false;
    int m_cardFrames = 0;
    std::string m_bar;
    Engine::Ref<Puzzles::PuzzleItemInteraction> m_puzzle;
    bool m_solvedLook = false;
};

}  // namespace Tarn::App
