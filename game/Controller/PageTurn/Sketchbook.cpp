/*
 * Links a row of spreads to a BookController and to the close-up that makes the book tappable. A
 * tap goes through Turn, which checks the range, switches the spread and then asks the book to
 * animate. Update polls the close-up, and SetReadable acts only on a change. m_current already
 * names the new spread while the leaf is still moving.
 */
#include "game/Controller/PageTurn/Sketchbook.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Controller/PageTurn/BookController.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<Sketchbook> kSketchbookComponent;

// Whether the close-up named key is the open one; the key is only copied while one is open, so
// the panorama's frames stay free of allocations.
bool IsOpen(const std::string& key) {
    using CloseUp::CloseupManager;
    if (!CloseupManager::IsAwakened() || CloseupManager::IsDestroyed()) return false;
    CloseupManager* manager = CloseupManager::I();
    return manager && manager->hasFocusingCloseup() && manager->focusCloseupKey() == key;
}
}  // namespace

void Sketchbook::Start() {
    // The spread must be up before Init, whose capture becomes the outgoing page of the first
    // turn.
    ShowSpread(0);
    if (m_book) m_book->Init();
    // Sets the hit areas now instead of leaving them as authored until the first Update.
    Update();
}

void Sketchbook::Update() {
    // Without a key the hit areas keep their authored state.
    if (!m_closeupKey.empty()) SetReadable(IsOpen(m_closeupKey));
}

void Sketchbook::SetReadable(bool readable) {
    if (readable == m_readable) return;
    m_readable = readable;
    for (const auto& area : m_hitAreas)
        if (area) area->SetActive(readable);
}

void Sketchbook::ShowSpread(int index) {
    m_current = index;
    for (size_t i = 0; i < m_spreads.size(); ++i)
        if (m_spreads[i]) m_spreads[i]->SetActive(static_cast<int>(i) == index);
}

void Sketchbook::TurnNext() {
    Turn(1);
}

void Sketchbook::TurnBack() {
    Turn(-1);
}

void Sketchbook::Turn(int step) {
    const int target = m_current + step;
    const int count = static_cast<int>(m_spreads.size());
    // Checked before ShowSpread: the camera draws live into the uncovered page during a turn, so a
    // switch then would show there.
    if (!m_book || m_book->IsTurning()) return;
    // With 3 spreads, m_current 2 and step 1, target 3 is refused and logged as 3/3.
    if (target < 0 || target >= count) {
        Engine::Debug::Log("[Sketchbook] " + gameObject()->name() + " turns no further than spread " +
                           std::to_string(m_current + 1) + "/" + std::to_string(count));
        return;
    }
    ShowSpread(target);
    Engine::Debug::Log("[Sketchbook] " + gameObject()->name() + " turns to spread " +
                       std::to_string(target + 1) + "/" + std::to_string(count));
    Puzzles::PuzzleSoundExt::PlayOneShot(m_turnSound);
    Engine::Ref<Sketchbook> self(this);
    // Holds a Ref because the sketchbook may be gone when the turn ends.
    auto settled = [self, target, count] {
        if (self)
            Engine::Debug::Log("[Sketchbook] " + self->gameObject()->name() + " at spread " +
                               std::to_string(target + 1) + "/" + std::to_string(count));
    };
    if (step > 0)
        m_book->NextPage(settled);
    else
        m_book->PreviousPage(settled);
}

void Sketchbook::Reflect(Engine::TypeBuilder<Sketchbook>& t) {
    t.Field("m_book", &Sketchbook::m_book);
    t.Field("m_spreads", &Sketchbook::m_spreads);
    t.Field("m_closeupKey", &Sketchbook::m_closeupKey);
    t.Field("m_hitAreas", &Sketchbook::m_hitAreas);
    t.Field("m_turnSound", &Sketchbook::m_turnSound);
    t.Method("TurnNext", &Sketchbook::TurnNext);
    t.Method("TurnBack", &Sketchbook::TurnBack);
}

}  // namespace Tarn
