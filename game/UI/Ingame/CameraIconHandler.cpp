/*
 * Decides when the camera icon is visible and carries out the switch between the panorama and
 * photography views. Init sets up a watch on the display condition, whose changes fade the icon
 * and publish a flag to the datatable. Presses of the icon and SwitchCameraUIEvent both go through
 * OnClick_Camera, which checks the guards and picks the direction from the active view. The switch
 * then runs as a task that animates the icon, moves the item bar and plays a sound before it
 * changes the view and restores the camera's rotation.
 */
#include "game/UI/Ingame/CameraIconHandler.h"

#include <algorithm>
#include <cmath>

#include "audio/VixAudioManager.h"
#include "engine/events/GameEvent.h"
#include "engine/render/SpriteCodec.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/Image.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemStorageController.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/RxGameEventListener.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "game/View/ViewManager.h"

namespace Tarn::UI {

void CameraRequireItem::Reflect(Engine::TypeBuilder<CameraRequireItem>& t) {
    t.Field("RequireItem", &CameraRequireItem::RequireItem);
    t.Field("Sprite", &CameraRequireItem::Sprite);
}

CameraIconHandler::CameraIconHandler() = default;
// The events were given raw listener pointers, so both must be unregistered before the shared
// pointers release the listeners.
CameraIconHandler::~CameraIconHandler() {
    if (HideEvent && m_hideListener) HideEvent->UnregisterListener(m_hideListener.get());
    if (ShowEvent && m_showListener) ShowEvent->UnregisterListener(m_showListener.get());
}

// A copy carries the editor data only: subscriptions and the running fade stay with the original.
CameraIconHandler::CameraIconHandler(const CameraIconHandler& o)
    : m_iconView(o.m_iconView),
      photoView(o.photoView),
      panoramaView(o.panoramaView),
      cameraSwitchBackDelay(o.cameraSwitchBackDelay),
      m_imageIcon(o.m_imageIcon),
      m_cameraSupportViews(o.m_cameraSupportViews),
      m_cameraRequireItems(o.m_cameraRequireItems),
      m_cameraSupportPuzzles(o.m_cameraSupportPuzzles),
      HideEvent(o.HideEvent),
      ShowEvent(o.ShowEvent),
      sndSwitchToCamera(o.sndSwitchToCamera),
      sndSwitchBackPanorama(o.sndSwitchBackPanorama),
      IsFlowSupportCameraIcon(o.IsFlowSupportCameraIcon) {}

// Only the editor data and the flow flag are replaced; this object keeps its own owner, listeners
// and token source.
CameraIconHandler& CameraIconHandler::operator=(const CameraIconHandler& o) {
    if (this != &o) {
        CameraIconHandler copy(o);
        m_iconView = copy.m_iconView;
        photoView = copy.photoView;
        panoramaView = copy.panoramaView;
        cameraSwitchBackDelay = copy.cameraSwitchBackDelay;
        m_imageIcon = copy.m_imageIcon;
        m_cameraSupportViews = copy.m_cameraSupportViews;
        m_cameraRequireItems = copy.m_cameraRequireItems;
        m_cameraSupportPuzzles = copy.m_cameraSupportPuzzles;
        HideEvent = copy.HideEvent;
        ShowEvent = copy.ShowEvent;
        sndSwitchToCamera = copy.sndSwitchToCamera;
        sndSwitchBackPanorama = copy.sndSwitchBackPanorama;
        IsFlowSupportCameraIcon = copy.IsFlowSupportCameraIcon;
    }
    return *this;
}

// Without an input manager the function counts as unlocked.
bool CameraIconHandler::IsPhotoFunctionLock() const {
    Inputs::InputManager* input = Inputs::InputManager::I();
    return input && input->IsLock(Inputs::LockType::Photography);
}

bool CameraIconHandler::IsViewSupportCameraIcon() const {
    ViewManager* views = ViewManager::I();
    View* active = views ? views->activeView() : nullptr;
    if (!active) return false;
    bool listed = std::any_of(m_cameraSupportViews.begin(), m_cameraSupportViews.end(),
                              [active](const std::shared_ptr<View>& v) { return v.get() == active; });
    if (!listed) return false;
    // The puzzle list restricts the default view only. With a puzzle running that is not in
    // m_cameraSupportPuzzles, the default view gives false, while another listed view, such as the
    // photography view, still gives true.
    if (active != views->Default.get()) return true;
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    const std::string running = puzzles ? puzzles->runningPuzzleKey() : std::string();
    // An empty key means no puzzle is running, which is also the answer when there is no puzzle
    // manager.
    if (running.empty()) return true;
    return std::find(m_cameraSupportPuzzles.begin(), m_cameraSupportPuzzles.end(), running) !=
           m_cameraSupportPuzzles.end();
}

bool CameraIconHandler::IsCameraIconDisplay() const {
    return IsFlowSupportCameraIcon && IsViewSupportCameraIcon() && !IsPhotoFunctionLock();
}

bool CameraIconHandler::IsPhotoView() const {
    ViewManager* views = ViewManager::I();
    return views && photoView && views->activeView() == photoView.get();
}

void CameraIconHandler::Init(Engine::MonoBehaviour* owner) {
    m_owner = owner;
    if (CameraIcon* icon = m_iconView.get()) {
        // Static, so the address passed as the callback's key stays valid after Init returns.
        static const int kClickKey = 0;
        icon->ClickEvent.Add(Engine::Callback<>::Make(owner, &kClickKey, [this] { OnClick_Camera(); }));
        // Hidden at once, without a fade, so the icon starts out of sight until the display
        // condition or ShowEvent brings it up.
        icon->Hidden({}, true).Forget();
    }
    // The watch reacts to changes of the combined condition, so a view change that leaves the
    // result the same does not restart the fade. The subscriber ignores the value it is given, as
    // UpdateCameraUIVisible works it out again.
    Engine::Rx::ObserveEveryValueChanged(owner, [this] {
        return IsCameraIconDisplay();
    }).Subscribe([this](bool) {
          UpdateCameraUIVisible();
      }).AddTo(owner);
    // Handled as a press, so the same guards apply and the request is dropped while the icon
    // cannot be clicked.
    Utilities::DomainEvents::RegisterAsObservable<SwitchCameraUIEvent>()
        .Subscribe([this](const SwitchCameraUIEvent&) { OnClick_Camera(); })
        .AddTo(owner);
    // These two events drive the icon directly with an empty token. SetCameraUIVisible therefore
    // cannot cancel such a fade, and the datatable flag stays as it was.
    if (HideEvent) {
        m_hideListener = std::make_shared<RxGameEventListener>();
        m_hideListener->rxSubject
            .Subscribe([this](Engine::Rx::Unit) {
                if (CameraIcon* icon = m_iconView.get()) icon->Hidden({}, false).Forget();
            })
            .AddTo(owner);
        HideEvent->RegisterListener(m_hideListener.get());
    }
    if (ShowEvent) {
        m_showListener = std::make_shared<RxGameEventListener>();
        m_showListener->rxSubject
            .Subscribe([this](Engine::Rx::Unit) {
                if (CameraIcon* icon = m_iconView.get()) icon->Show({}).Forget();
            })
            .AddTo(owner);
        ShowEvent->RegisterListener(m_showListener.get());
    }
}

void CameraIconHandler::UpdateCameraUIVisible() {
    bool display = IsCameraIconDisplay();
    SetCameraUIVisible(display);
    // Published with the same value the icon was given, so the gamepad flag and the icon's display
    // condition agree.
    Datatable::DatatableManager::I()->SetValue(GamepadFlagNames::Gamepad_Camera, display);
}

void CameraIconHandler::SetCameraUIVisible(bool visible) {
    // Cancels the fade started by the previous call so that two fades do not work against each
    // other. The source is then replaced because a canceled one stays canceled and would stop the
    // new fade too.
    m_cameraIconCts.Cancel();
    m_cameraIconCts = Engine::CancellationTokenSource();
    CameraIcon* icon = m_iconView.get();
    if (visible) {
        // The picture is chosen before the fade in, so the icon does not appear with an outdated
        // one.
        CheckIconSprite();
        if (icon) icon->Show(m_cameraIconCts.Token()).Forget();
    } else if (icon) {
        icon->Hidden(m_cameraIconCts.Token(), false).Forget();
    }
}

void CameraIconHandler::CheckIconSprite() {
    Items::ItemRepository* items = Items::ItemRepository::I();
    // The first held item in list order decides. With entries A and B both held, A's sprite is
    // used; if A has no sprite, the picture stays as it is and B is not considered. The picture
    // also stays when no listed item is held.
    for (const CameraRequireItem& entry : m_cameraRequireItems) {
        if (!items || !items->HasItem(entry.RequireItem)) continue;
        if (entry.Sprite)
            if (Engine::Image* image = m_imageIcon.get()) image->SetSprite(entry.Sprite);
        return;
    }
}

void CameraIconHandler::OnClick_Camera() {
    CameraIcon* icon = m_iconView.get();
    if (!IsFlowSupportCameraIcon || !IsViewSupportCameraIcon() || !icon || !icon->isAllowToClick()) return;
    // A press during a snapshot is dropped, not queued, so the view cannot change under it.
    if (PhotographySystem::PhotographySnapController::IsSnapping()) return;
    // A toggle: from the photography view it goes back to the panorama, from any other supported
    // view it goes to the photography view.
    ShowCamera(!IsPhotoView(), true);
}

void CameraIconHandler::ShowCamera(bool isShow, bool isPhotograph) {
    ShowCameraAsync(isShow, isPhotograph).Forget();
}

Engine::Task<void> CameraIconHandler::ShowCameraAsync(bool isShow, bool isPhotograph) {
    return RunShowCamera(m_owner.get(), this, isShow, isPhotograph);
}

Engine::Task<void> CameraIconHandler::RunShowCamera(Engine::MonoBehaviour* owner, CameraIconHandler* self,
                                                    bool isShow, bool isPhotograph) {
    // The owner comes first so the switch ends with the icon controller that holds the handler.
    (void)owner;
    UIManager* ui = UIManager::I();
    Items::ItemStorageController* bar = ui ? ui->ItemStorage() : nullptr;
    // A missing bar counts as hidden, which rules out the hide request below; the show request
    // therefore tests bar again before using it.
    bool barHidden = !bar || bar->StorageState() == Items::ItemStorageState::Hide;
    std::string sound = self->sndSwitchBackPanorama;
    CameraIcon* icon = self->m_iconView.get();
    if (isShow) {
        if (icon) {
            icon->Show({}).Forget();
            icon->Open().Forget();
        }
        sound = self->sndSwitchToCamera;
        // Requested only when the bar is not already hidden, and only for the player's own switch.
        if (isPhotograph && !barHidden) Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    } else {
        if (icon) icon->Close().Forget();
        if (isPhotograph && barHidden && bar && bar->IsAllowShow())
            Utilities::DomainEvents::Raise(Items::RequestShowItemUIEvent{});
    }
    // A switch not made by the player is silent, as is one whose sound name is empty.
    if (isPhotograph && !sound.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(sound);

    ViewManager* views = ViewManager::I();
    CameraManager* cameras = views ? views->camManager() : nullptr;
    Controllers::CameraController* controller = cameras ? cameras->activeController() : nullptr;
    if (!controller) co_return;
    // Taken before the transition, while the old view's camera is still active, so that the new
    // view can be turned the same way at the end. The controller's target rotation stands in when
    // there is no slave transform.
    Engine::Transform* camTrans = controller->SlaveCameraTrans();
    Engine::Quaternion rotation = camTrans ? camTrans->rotation() : controller->targetRotation();
    // The manager may be destroyed while the task waits; this reference is tested after the waits,
    // which the plain pointer would not allow.
    Engine::Ref<ViewManager> keep(views);
    if (isShow) {
        co_await views->TransitionTo(self->photoView.get());
    } else {
        // Rounds the delay up to a whole millisecond: 0.1234 s becomes 123.4, then 124, then 0.124
        // s. Only the way back waits, after the close animation has been started.
        float delay = std::ceil(self->cameraSwitchBackDelay * 1000.0f) / 1000.0f;
        co_await Engine::Delay(delay);
        if (!keep) co_return;
        co_await views->TransitionTo(self->panoramaView.get());
    }
    if (!keep) co_return;
    // Applied after the transition, to whichever view is active by then, since the turn is meant
    // for the view just entered.
    if (View* active = views->activeView()) ViewExtension_CameraFocus::ForceOrientation(active, rotation);
}

void CameraIconHandler::Reflect(Engine::TypeBuilder<CameraIconHandler>& t) {
    t.Field("m_iconView", &CameraIconHandler::m_iconView);
    t.Field("photoView", &CameraIconHandler::photoView);
    t.Field("panoramaView", &CameraIconHandler::panoramaView);
    t.Field("cameraSwitchBackDelay", &CameraIconHandler::cameraSwitchBackDelay);
    t.Field("m_imageIcon", &CameraIconHandler::m_imageIcon);
    t.Field("m_cameraSupportViews", &CameraIconHandler::m_cameraSupportViews);
    t.Field("m_cameraRequireItems", &CameraIconHandler::m_cameraRequireItems);
    t.Field("m_cameraSupportPuzzles", &CameraIconHandler::m_cameraSupportPuzzles);
    t.Field("HideEvent", &CameraIconHandler::HideEvent);
    t.Field("ShowEvent", &CameraIconHandler::ShowEvent);
    t.Field("sndSwitchToCamera", &CameraIconHandler::sndSwitchToCamera);
    t.Field("sndSwitchBackPanorama", &CameraIconHandler::sndSwitchBackPanorama);
}

}  // namespace Tarn::UI
