#pragma once
// The keeper's sketchbook on the Study's shelf: its spreads are UI objects on a canvas the book's
// camera draws into render textures, and a BookController shows them on the shelf. A turn moves
// to the neighbouring spread first, so the capture at the start of the turn holds the spread the
// leaf uncovers. Its hit areas take taps only while its close-up is open, so a tap on the shelf
// opens the close-up rather than turning a page.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

class BookController;

namespace Engine {
class GameObject;
}

namespace Tarn {

class Sketchbook : public Engine::MonoBehaviour {
public:
    Engine::Ref<BookController> m_book;
    // One object per spread, in reading order; exactly the current one is shown.
    std::vector<Engine::Ref<Engine::GameObject>> m_spreads;
    // The close-up the book is read in, and the hit areas active only while it is open.
    std::string m_closeupKey;
    std::vector<Engine::Ref<Engine::GameObject>> m_hitAreas;
    std::string m_turnSound;

    void Start() override;
    void Update() override;

    // Bound to the hit areas' clicks. A turn past either end or during a turn is refused.
    void TurnNext();
    void TurnBack();

    int CurrentSpread() const { return m_current; }
    bool IsReadable() const { return m_readable; }

    static void Reflect(Engine::TypeBuilder<Sketchbook>& t);

private:
    void Turn(int step);
    void ShowSpread(int index);
    void SetReadable(bool readable);

    int m_current = 0;
    bool m_readable = true;  // hit areas start as authored, then follow the close-up
};

}  // namespace Tarn
