/*
 * Starts a focus tween on the active view when the clip starts and kills it when the clip stops.
 * m_focus carries the tween from one call to the other.
 */
#include "game/Controller/Camera/Scene/CameraFocusTimeControl.h"

#include "engine/app/Application.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/EaseNames.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "game/View/ViewManager.h"

namespace Tarn::Controllers {

void CameraFocusTimeControl::Reflect(Engine::TypeBuilder<CameraFocusTimeControl>& t) {
    t.Field("TargetQuaternion", &CameraFocusTimeControl::TargetQuaternion);
    t.Field("Time", &CameraFocusTimeControl::Time);
    t.Field("EasingType", &CameraFocusTimeControl::EasingType);
}

void CameraFocusTimeControl::OnControlTimeStart() {
    // The base call runs outside play mode too; only the camera turn is limited to a running game.
    TimeControlBase::OnControlTimeStart();
    if (!Engine::Application::isPlaying()) return;
    ViewManager* views = ViewManager::IsAwakened() ? ViewManager::I() : nullptr;
    View* view = views ? views->activeView() : nullptr;
    if (!view) return;
    m_focus = ViewExtension_CameraFocus::DoFocus(view, TargetQuaternion, Time, EasingType);
    m_focus.Play();
}

void CameraFocusTimeControl::OnControlTimeStop() {
    TimeControlBase::OnControlTimeStop();
    // m_focus is tested because the start may have found no active view and so made no tween.
    if (Engine::Application::isPlaying() && m_focus) m_focus.Kill();
}

}  // namespace Tarn::Controllers

template struct Engine::RegisterComponent<Tarn::Controllers::CameraFocusTimeControl>;
