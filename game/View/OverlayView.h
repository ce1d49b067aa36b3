#pragma once
// A view drawn over whichever view is active: its camera is stacked on the active view's camera.
// Its visibility changes are published so the stack is rebuilt.
#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/View/View.h"

namespace Tarn {

class OverlayView : public View {
public:
    std::string_view GetTypeName() const override { return "OverlayView"; }

    void Init() override;
    void SetVisible(bool isVisible) override;
    // Shows the overlay and stops the pointer raycasters of the active view's camera.
    void JoinFocus();
    // Hides the overlay and restarts them.
    void LeaveFocus();
    // Every visibility change (the first from Init). Empty before Init.
    Engine::Rx::Observable<Engine::Rx::Unit> onChanged() const;

    static void Reflect(Engine::TypeBuilder<OverlayView>& t);

private:
    std::shared_ptr<Engine::Rx::Subject<Engine::Rx::Unit>> onVibilityChanged;
};

}  // namespace Tarn
