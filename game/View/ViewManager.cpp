/*
 * Switches the active view and keeps the overlay cameras stacked on its camera. A switch first
 * records the destination, then picks a transition key, waits for the handler and publishes the
 * end, which rebuilds the stack. Changes of overlay visibility reach the same rebuild through a
 * second stream. Separately, Update compares the active view's name once per frame and raises the
 * global change event, so that event does not wait for a transition to end. Init must run first,
 * since it creates the helpers and subscribes the rebuilds.
 */
#include "game/View/ViewManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Transitions/TransitionParam.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewChangedEvent.h"

namespace Tarn {

ViewManager::ViewManager()
    : m_afterCamerStackUpdated(std::make_shared<Engine::Rx::Subject<Engine::Rx::Unit>>()),
      m_afterTransition(std::make_shared<Engine::Rx::Subject<Engine::Ref<View>>>()),
      m_overlayChanged(std::make_shared<Engine::Rx::Subject<Engine::Rx::Unit>>()) {}

ViewManager::~ViewManager() = default;

void ViewManager::Init(std::shared_ptr<ITransitionHandler> handler) {
    m_transHandler = std::move(handler);
    m_transKeyHandler = std::make_unique<TransitionKeyHandler>();
    m_cameraManager = std::make_unique<CameraManager>(this);
    // Runs before the subscriptions below, so a visibility change forwarded while the views are
    // being set up does not trigger a rebuild. WatchOverlay can already be used, as its subject
    // exists from the constructor on.
    if (m_viewSetup) m_viewSetup->Init(this);
    static const std::vector<std::shared_ptr<View>> kNoViews;
    m_virtualCameraHandler =
        std::make_unique<VirtualCameraHandler>(m_viewSetup ? m_viewSetup->views : kNoViews, m_vcamSetting);

    m_afterTransition->AsObservable()
        .Subscribe([this](const Engine::Ref<View>& view) { UpdateStackingCamera(view.get()); })
        .AddTo(this);
    m_overlayChanged->AsObservable()
        .Subscribe([this](const Engine::Rx::Unit&) { UpdateStackingCamera(activeView()); })
        .AddTo(this);
    m_watching = true;
    m_initFrame = Engine::Time::frameCount();
    // Having seen no view yet makes the first check report the starting view. With Init in frame
    // 10 and Default set, the event comes from the first Update in frame 11 or later.
    m_sawView = false;
    m_watchedName.clear();

    m_prevView = Engine::Ref<View>(Default.get());
    UpdateStackingCamera(Default.get());
}

void ViewManager::WatchOverlay(OverlayView& overlay) {
    // The callback holds the subject itself, not the manager, so it stays valid however long the
    // overlay keeps it.
    auto changed = m_overlayChanged;
    overlay.onChanged().Subscribe([changed](const Engine::Rx::Unit& u) { changed->OnNext(u); }).AddTo(this);
}

Engine::Task<void> ViewManager::TransitionTo(View* to) {
    Engine::Ref<View> from = m_prevView;
    Engine::Ref<View> destination(to);
    // Set before the wait, so activeView() already gives the destination while the transition
    // plays, and a second call made meanwhile starts from it.
    m_prevView = destination;

    std::string key;
    if (m_transKeyHandler) {
        // Starts from the default key; the view trace comes before the flow trace, which therefore
        // has the last word.
        key = m_transKeyHandler->defaultTransitionKey();
        m_transKeyHandler->TraceViewTransition(from.get(), to, key);
        m_transKeyHandler->TraceFlowTransitionCurrent(from.get(), to, key);
    }
    Engine::Debug::Log(Engine::Format("[View] {0} -> {1} with {2}", ViewName(from.get()), ViewName(to), key));

    // The local copy keeps the handler alive across the wait even if the member is replaced.
    std::shared_ptr<ITransitionHandler> handler = m_transHandler;
    if (handler) co_await handler->SetTransition(from.get(), to, key);
    m_afterTransition->OnNext(destination);
}

Engine::Task<void> ViewManager::TransitionDefault(bool skipSame) {
    if (skipSame && SameView(activeView(), Default.get())) co_return;
    co_await TransitionTo(Default.get());
}

float ViewManager::GetNextTransitionDuration() {
    if (!m_transKeyHandler || !m_transHandler) return 0;
    std::string key = m_transKeyHandler->defaultTransitionKey();
    // No view trace here: the method is given no destination, so the flow alone can replace the
    // default key.
    m_transKeyHandler->TraceFlowTransitionNext(key);
    return m_transHandler->GetTransitionParam(key).Duration;
}

float ViewManager::GetTransitionDuration(const View* from, const View* to) {
    if (!m_transKeyHandler || !m_transHandler) return 0;
    std::string key = m_transKeyHandler->defaultTransitionKey();
    m_transKeyHandler->TraceViewTransition(from, to, key);
    return m_transHandler->GetTransitionParam(key).Duration;
}

Engine::Rx::Observable<Engine::Ref<View>> ViewManager::transitionEnd() const {
    return m_afterTransition->AsObservable().First();
}

Engine::Rx::Observable<Engine::Rx::Unit> ViewManager::afterCameraStackUpdated() const {
    return m_afterCamerStackUpdated->AsObservable();
}

Engine::Rx::Observer<Engine::Rx::Unit> ViewManager::overlayChangeObserver() const {
    auto changed = m_overlayChanged;
    Engine::Rx::Observer<Engine::Rx::Unit> o;
    o.onNext = [changed](const Engine::Rx::Unit& u) { changed->OnNext(u); };
    return o;
}

void ViewManager::UpdateStackingCamera(View* nextView) {
    // With no view the old stack stays and no rebuild is announced.
    if (!nextView) return;
    std::vector<Engine::Camera*> overlays;
    if (m_viewSetup) {
        for (const auto& overlay : m_viewSetup->overlayViews()) {
            if (!overlay || !overlay->isVisible()) continue;
            if (Engine::Camera* cam = overlay->camera()) overlays.push_back(cam);
        }
    }
    ViewCamera* current = nextView->currentViewCamera();
    Engine::Camera* data = current ? current->CameraData() : nullptr;
    if (data) {
        auto& stack = data->cameraStack();
        // Rebuilt from nothing, so overlays hidden since the last time drop out. With overlays A,
        // B and C in setup order and B hidden, the stack becomes A, C.
        stack.clear();
        for (Engine::Camera* cam : overlays) {
            cam->SetRenderType(Engine::CameraRenderType::Overlay);
            stack.emplace_back(cam);
        }
    }
    // Announced even when the view has no camera to stack on.
    m_afterCamerStackUpdated->OnNext(Engine::Rx::Unit{});
}

void ViewManager::Update() {
    if (!m_watching || Engine::Time::frameCount() <= m_initFrame) return;
    View* active = activeView();
    // Compares names with the previous check, so going from A to B and back to A between two
    // checks raises nothing, nor does a transition from a view to itself. Losing the view counts
    // as a change once, with a null view in the event.
    const bool changed = active ? (!m_sawView || active->name() != m_watchedName) : m_sawView;
    m_sawView = active != nullptr;
    m_watchedName = active ? active->name() : std::string();
    if (changed) Utilities::DomainEvents::Raise(ViewChangedEvent{Engine::Ref<View>(active)});
}

void ViewManager::Reflect(Engine::TypeBuilder<ViewManager>& t) {
    t.Field("m_viewSetup", &ViewManager::m_viewSetup);
    t.Field("m_vcamSetting", &ViewManager::m_vcamSetting);
    t.Field("Default", &ViewManager::Default);
}

namespace {
const Engine::RegisterComponent<ViewManager> kViewManagerComponent;
}

}  // namespace Tarn
