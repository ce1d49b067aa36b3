/*
 * Adds a button, three pictures and open and close animations to the base icon's fading. A press
 * reaches ClickEvent only while the icon is unlocked, shown and its main picture enabled. The lock
 * flag is shared with the base class: Open and Close hold it while their animation plays, and
 * Hidden reads it after the base fade to learn how that fade ended.
 */
#include "game/UI/Ingame/CameraIcon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/events/GameEvent.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarn::UI {

void CameraIcon::Awake() {
    Icon::Awake();
    if (Engine::Button* b = button.get())
        b->onClick().AddListener(Engine::Callback<>::Bind<&CameraIcon::OnButtonClick>(this));
}

void CameraIcon::OnButtonClick() {
    if (isAllowToClick() && !m_isLock) ClickEvent.Invoke();
}

// The enabled test matters because Hidden turns the pictures off by disabling the images, so a
// hidden icon also fails here.
bool CameraIcon::isAllowToClick() const {
    Engine::Image* icon = iconImage.get();
    return !m_isLock && isShow() && icon && icon->enabled();
}

void CameraIcon::SetImagesEnabled(bool enabled) {
    for (Engine::Image* image : {onImage.get(), offImage.get(), iconImage.get()})
        if (image) image->SetEnabled(enabled);
}

Engine::Task<void> CameraIcon::Show(Engine::CancellationToken cancellation) {
    // Enabled before the fade begins, since an earlier completed hide left the images disabled and
    // the fade would have nothing to show.
    SetImagesEnabled(true);
    co_await Icon::Show(cancellation);
}

Engine::Task<void> CameraIcon::Hidden(Engine::CancellationToken cancellation, bool immediate) {
    co_await Icon::Hidden(cancellation, immediate);
    // A canceled hide returns early from the base and leaves the pictures on; the base leaves
    // the icon locked then, which tells the two apart.
    if (!m_isLock) SetImagesEnabled(false);
}

Engine::Task<void> CameraIcon::Open() {
    // Locked before the event is raised, so a listener that asks isAllowToClick already gets
    // false, and presses are ignored until the animation has been awaited.
    m_isLock = true;
    if (OpenEvent) OpenEvent->Raise();
    co_await openAnim.PlayAwait();
    m_isLock = false;
}

Engine::Task<void> CameraIcon::Close() {
    // The same order as in Open: lock, event, animation, unlock.
    m_isLock = true;
    if (CloseEvent) CloseEvent->Raise();
    co_await closeAnim.PlayAwait();
    m_isLock = false;
}

void CameraIcon::Reflect(Engine::TypeBuilder<CameraIcon>& t) {
    t.Base<Icon>();
    t.Field("closeAnim", &CameraIcon::closeAnim);
    t.Field("openAnim", &CameraIcon::openAnim);
    t.Field("OpenEvent", &CameraIcon::OpenEvent);
    t.Field("CloseEvent", &CameraIcon::CloseEvent);
    t.Field("button", &CameraIcon::button);
    t.Field("iconImage", &CameraIcon::iconImage);
    t.Field("offImage", &CameraIcon::offImage);
    t.Field("onImage", &CameraIcon::onImage);
}

namespace {
const Engine::RegisterComponent<CameraIcon> kCameraIconComponent;
}  // namespace

}  // namespace Tarn::UI
