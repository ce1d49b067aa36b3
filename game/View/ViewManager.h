#pragma once
// Owns the views, knows the one active view and switches views through a transition handler.
// Every change of view in the game is a TransitionTo or TransitionDefault. Overlay views are
// never switched to: their cameras are stacked on the active view's camera.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Transitions/ITransitionHandler.h"
#include "game/Transitions/TransitionKeyHandler.h"
#include "game/View/CameraManager.h"
#include "game/View/View.h"
#include "game/View/ViewSetup.h"
#include "game/View/VirtualCameraHandler.h"
#include "game/View/VirtualCameraSettings.h"

namespace Tarn {

class ViewManager : public Basalt::ManagerBase<ViewManager> {
public:
    ViewManager();
    ~ViewManager() override;

    std::shared_ptr<ViewSetup> m_viewSetup;
    std::shared_ptr<VirtualCameraSettings> m_vcamSetting;
    // The panorama view: the view at start and the target of TransitionDefault.
    std::shared_ptr<View> Default;

    // Creates the key handler, camera manager and virtual-camera handler, inits the views, wires
    // the streams and makes Default active (no transition runs).
    void Init(std::shared_ptr<ITransitionHandler> handler);
    // Makes `to` active at once and completes when the transition into it has finished. A failure
    // of the handler passes to the caller (the camera stack is then not rebuilt).
    Engine::Task<void> TransitionTo(View* to);
    // TransitionTo(Default); nothing when skipSame and Default is active already.
    Engine::Task<void> TransitionDefault(bool skipSame);
    // Duration of the transition that will lead into the flow's next action.
    float GetNextTransitionDuration();
    // Duration of the transition from one view to another by the view overrides (the default
    // transition's without one).
    float GetTransitionDuration(const View* from, const View* to);

    View* activeView() const { return m_prevView.get(); }
    CameraManager* camManager() const { return m_cameraManager.get(); }
    VirtualCameraHandler* virtualCameraHandler() const { return m_virtualCameraHandler.get(); }
    ITransitionHandler* transitionHandler() const { return m_transHandler.get(); }
    TransitionKeyHandler* transitionKeyHandler() const { return m_transKeyHandler.get(); }
    bool isTransitionPlaying() const { return m_transHandler && m_transHandler->IsPlaying(); }
    // The destination of the next transition that completes after subscription, then completes.
    Engine::Rx::Observable<Engine::Ref<View>> transitionEnd() const;
    // Every camera-stack rebuild.
    Engine::Rx::Observable<Engine::Rx::Unit> afterCameraStackUpdated() const;
    // Pushing into it rebuilds the active view's camera stack.
    Engine::Rx::Observer<Engine::Rx::Unit> overlayChangeObserver() const;
    // Stacks the visible overlay views' cameras (in setup order) on nextView's current camera.
    void UpdateStackingCamera(View* nextView);

    // Forwards the overlay's later visibility changes to the stack rebuild (ViewSetup.Init).
    void WatchOverlay(OverlayView& overlay);

    void Update() override;

    static void Reflect(Engine::TypeBuilder<ViewManager>& t);

private:
    std::shared_ptr<ITransitionHandler> m_transHandler;
    std::unique_ptr<TransitionKeyHandler> m_transKeyHandler;
    std::unique_ptr<CameraManager> m_cameraManager;
    std::unique_ptr<VirtualCameraHandler> m_virtualCameraHandler;
    Engine::Ref<View> m_prevView;
    std::shared_ptr<Engine::Rx::Subject<Engine::Rx::Unit>> m_afterCamerStackUpdated;
    std::shared_ptr<Engine::Rx::Subject<Engine::Ref<View>>> m_afterTransition;
    std::shared_ptr<Engine::Rx::Subject<Engine::Rx::Unit>> m_overlayChanged;
    // The view-changed watch: on from the first frame after Init.
    bool m_watching = false;
    int m_initFrame = 0;
    bool m_sawView = false;
    std::string m_watchedName;  // the view seen at the last check (views are equal by name)
};

}  // namespace Tarn
