/*
 * Counts pocket openings and ties the last one to the completion of the puzzle. Init checks the
 * content, sizes the rule to the pocket list and subscribes to each pocket. OnPocketOpened
 * advances the rule and, on the last pocket, subscribes to that pocket's item, whose pick-up calls
 * Complete. OnCompleted then drops the subscriptions.
 */
#include "game/Puzzles/MiniGame/Coat/PuzzleCoat.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/MiniGame/Coat/CoatPocket.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleCoat> kPuzzleCoatComponent;

using PocketCallback = Engine::Callback<CoatPocket*>;
}  // namespace

bool PuzzleCoat::CheckContent() {
    if (pockets.empty()) {
        Engine::Debug::LogError("[Coat] " + Key() + " has no pockets; the puzzle stays inert", this);
        return false;
    }
    for (size_t i = 0; i < pockets.size(); ++i) {
        const CoatPocket* pocket = pockets[i].get();
        if (!pocket || !pocket->itemSceneObject) {
            Engine::Debug::LogError(
                Engine::Format("[Coat] {0}: pocket {1} has no pointer to pick up; the puzzle "
                               "stays inert",
                               Key(), i),
                this);
            return false;
        }
    }
    return true;
}

void PuzzleCoat::Init() {
    PuzzleBase::Init();
    m_inert = !CheckContent();
    if (m_inert) {
        // With the flag off, CoatPocket::OpenPocket returns at once, so taps on a refused coat
        // change nothing.
        for (const auto& ref : pockets)
            if (CoatPocket* pocket = ref.get()) pocket->isInteractable = false;
        return;
    }
    // CheckContent has already ruled out empty entries. An empty one would raise the total to a
    // number the openings could not reach, and the pointer would not appear.
    m_rule = CoatRule::Pockets(static_cast<int>(pockets.size()));
    RegisterPocketEvents();
}

void PuzzleCoat::RegisterPocketEvents() {
    for (const auto& ref : pockets)
        if (CoatPocket* pocket = ref.get()) {
            // Removing first keeps one subscription per pocket if registration runs again.
            pocket->PocketOpened.Remove(PocketCallback::Bind<&PuzzleCoat::OnPocketOpened>(this));
            pocket->PocketOpened.Add(PocketCallback::Bind<&PuzzleCoat::OnPocketOpened>(this));
        }
}

void PuzzleCoat::UnregisterPocketEvents() {
    for (const auto& ref : pockets)
        if (CoatPocket* pocket = ref.get())
            pocket->PocketOpened.Remove(PocketCallback::Bind<&PuzzleCoat::OnPocketOpened>(this));
    // m_pointerItem stays empty until the last pocket opens, so before that there is no item to
    // unsubscribe from.
    if (Items::ItemSceneObject* item = m_pointerItem.get())
        item->OnPickupToStorage.Remove(Engine::Callback<>::Bind<&PuzzleCoat::OnPointerPicked>(this));
}

void PuzzleCoat::OnPocketOpened(CoatPocket* openedPocket) {
    if (!openedPocket || !openedPocket->isInteractable) return;
    // With three pockets the calls return counts 1, 2 and 3, and only the third has holdsPointer
    // set.
    const CoatRule::Pockets::Opened opened = m_rule.Open();
    openedPocketsCount = opened.count;
    Engine::Debug::Log(Engine::Format("[Coat] pocket {0} opened ({1} of {2})",
                                      openedPocket->gameObject()->name(), opened.count, m_rule.count()));
    PuzzleSoundExt::PlayOneShot(m_openPocketSound);
    if (opened.holdsPointer) {
        pointerFound = true;
        openedPocket->FindPointer();
        ShowOS_FinalStep();
        m_pointerItem = openedPocket->itemSceneObject;
        if (Items::ItemSceneObject* item = m_pointerItem.get())
            item->OnPickupToStorage.Add(Engine::Callback<>::Bind<&PuzzleCoat::OnPointerPicked>(this));
    }
    // Marks the pocket as counted: a repeated report returns at the top, before it could advance
    // the rule again. The flag is cleared here and not in the pocket, whose OpenPocket goes on to
    // show the open look after this returns.
    openedPocket->isInteractable = false;
}

void PuzzleCoat::OnPointerPicked() {
    Engine::Debug::Log("[Coat] " + Key() + " pointer picked up");
    Complete();
}

Engine::Task<void> PuzzleCoat::OnCompleted() {
    UnregisterPocketEvents();
    co_return;
}

void PuzzleCoat::Reflect(Engine::TypeBuilder<PuzzleCoat>& t) {
    t.Base<PuzzleBase>();
    t.Field("pockets", &PuzzleCoat::pockets);
    t.Field("m_openPocketSound", &PuzzleCoat::m_openPocketSound);
    t.Field("openedPocketsCount", &PuzzleCoat::openedPocketsCount);
    t.Field("pointerFound", &PuzzleCoat::pointerFound);
}

}  // namespace Tarn::Puzzles
