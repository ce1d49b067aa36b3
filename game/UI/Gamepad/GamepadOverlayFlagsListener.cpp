/*
 * Each Sync method subscribes one writer to two merged sources: a poll of the game state and the
 * datatable's rebuild event. The writers take no value from the event but read the state afresh,
 * so both sources can share them. The subscriptions gather in one list, which Dispose ends.
 */
#include "game/UI/Gamepad/GamepadOverlayFlagsListener.h"

#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/rx/Unit.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"

namespace Tarn::UI {

namespace {
using Engine::Rx::Unit;

// No back manager counts as nothing to go back to.
bool CanBack() {
    Inputs::BackManager* back = Inputs::BackManager::I();
    return back && back->canBack();
}

Inputs::LockType EffectiveLock() {
    Inputs::InputManager* input = Inputs::InputManager::I();
    return input ? input->LockType() : Inputs::LockType::None;
}
}  // namespace

Engine::Rx::Observable<Datatable::DatatableManager*> GamepadOverlayFlagsListener::onDataTableRebuild() {
    return Datatable::DatatableManager::I()->OnRebuild();
}

GamepadOverlayFlagsListener& GamepadOverlayFlagsListener::Init() {
    SyncBackFlag();
    SyncInputFlags();
    return *this;
}

void GamepadOverlayFlagsListener::SyncBackFlag() {
    auto write = [] {
        Datatable::DatatableManager::I()->SetValue(GamepadFlagNames::Gamepad_Back, CanBack());
    };
    auto changes = Engine::Rx::ObserveEveryValueChanged(m_owner, [] { return CanBack(); }).Select([](bool) {
        return Unit{};
    });
    // A rebuild resets the flag rows to false, so the value has to be written again even when the
    // polled state has not changed.
    auto rebuilds = onDataTableRebuild().Select([](Datatable::DatatableManager*) { return Unit{}; });
    disposables.push_back(changes.Merge(rebuilds).Subscribe([write](Unit) { write(); }));
}

void GamepadOverlayFlagsListener::SyncInputFlags() {
    auto write = [] {
        const auto bits = static_cast<uint32_t>(EffectiveLock());
        const auto drag = static_cast<uint32_t>(Inputs::LockType::Drag);
        const auto motion = static_cast<uint32_t>(Inputs::LockType::Motion);
        const auto zoom = static_cast<uint32_t>(Inputs::LockType::Zoom);
        Datatable::DatatableManager* table = Datatable::DatatableManager::I();
        // Rotation is refused only when both bits are set: with Drag locked alone, bits & motion
        // is 0 and the flag stays true. Zoom depends on its own bit alone.
        table->SetValue(GamepadFlagNames::Gamepad_CameraRotate, !((bits & drag) && (bits & motion)));
        table->SetValue(GamepadFlagNames::Gamepad_Zoom, (bits & zoom) == 0);
    };
    auto changes = Engine::Rx::ObserveEveryValueChanged(m_owner, [] {
                       return EffectiveLock();
                   }).Select([](Inputs::LockType) { return Unit{}; });
    auto rebuilds = onDataTableRebuild().Select([](Datatable::DatatableManager*) { return Unit{}; });
    disposables.push_back(changes.Merge(rebuilds).Subscribe([write](Unit) { write(); }));
}

// Clearing the list lets this run twice: GamepadOverlayHandler calls it in OnDestroy, and the
// destructor calls it again.
void GamepadOverlayFlagsListener::Dispose() {
    for (auto& d : disposables) d.Dispose();
    disposables.clear();
}

}  // namespace Tarn::UI
