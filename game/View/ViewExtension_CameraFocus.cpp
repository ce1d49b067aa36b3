/*
 * Sends each turn request down one of two paths: the active view goes to the focus handler of its
 * live camera, another view only has its saved rotation changed. IsActive makes the choice and
 * ActiveFocus checks the preconditions of the tweened turns. ForceOrientation makes the same
 * choice but does its own checks, since it logs null references where the others throw them.
 */
#include "game/View/ViewExtension_CameraFocus.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/NullReferenceException.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"

namespace Tarn::ViewExtension_CameraFocus {

using Controllers::CameraController;

namespace {

View* ActiveView() {
    ViewManager* manager = ViewManager::I();
    return manager ? manager->activeView() : nullptr;
}

// The active view itself, or equal to it.
bool IsActive(View* view) {
    View* active = ActiveView();
    // Null counts as active when there is no active view, so ActiveFocus then throws. While some
    // view is active, a null view is merely not active and the caller gets the empty tween.
    return view == active || SameView(view, active);
}

// The focus handler for a turn of the active view; throws for a view without camera control.
CameraController::CameraFocus& ActiveFocus(View* view) {
    if (!view) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    // Tested before the controller lookup, so a view without camera control reports that error
    // even when it has no camera instance; only a supporting view can fail with the null reference
    // below.
    if (!view->supportCameraController) throw kNoControllerException();
    CameraController* controller = ControllerOf(view);
    if (!controller)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    return controller->FocusHandler();
}

void SaveFacing(View* view, const Engine::Transform& target) {
    // Measured from the saved position, as a hidden view may have no camera to measure from. Only
    // the rotation is written back.
    Engine::Vector3 euler = CameraController::CameraFocus::GetFaceEuler(target, view->GetContextPosition());
    view->SetContextRotation(Engine::Quaternion::Euler(euler));
}

}  // namespace

const Engine::InvalidOperationException& kNoControllerException() {
    static const Engine::InvalidOperationException kError{std::string(kExceptionMsg)};
    return kError;
}

CameraController* ControllerOf(View* view) {
    if (!view) return nullptr;
    // Reads the instance list directly because View::camera() would make an instance when there is
    // none, and a mere lookup must not do that.
    ViewCamera* instance = view->belongCameras().empty() ? nullptr : view->belongCameras().front().get();
    Engine::Camera* camera = instance ? instance->Camera() : nullptr;
    return camera ? camera->GetComponent<CameraController>() : nullptr;
}

Engine::Tween DoFocus(View* view, Engine::Vector3 euler, float time, Engine::Ease ease) {
    return DoFocus(view, Engine::Quaternion::Euler(euler), time, ease);
}

Engine::Tween DoFocus(View* view, Engine::Quaternion rotation, float time, Engine::Ease ease) {
    if (IsActive(view)) return ActiveFocus(view).DoFocus(rotation, time, ease);
    if (view) view->SetContextRotation(rotation);
    return Engine::Tweens::Empty();
}

Engine::Tween DoFocus_LockBlock(View* view, const Engine::Transform& target, float angSpeed,
                                Engine::Ease ease) {
    if (IsActive(view)) return ActiveFocus(view).DoFocus_LockBlock(target, angSpeed, ease);
    if (view) SaveFacing(view, target);
    return Engine::Tweens::Empty();
}

Engine::Tween DoFocusWithTime(View* view, const Engine::Transform& target, float time, Engine::Ease ease) {
    if (IsActive(view)) return ActiveFocus(view).DoFocusWithTime(target, time, ease);
    if (view) SaveFacing(view, target);
    return Engine::Tweens::Empty();
}

void ForceOrientation(View* view, Engine::Quaternion rotation) {
    // Fetched outside the try block so that the catch block can still log its name.
    View* active = ActiveView();
    if (IsActive(view)) {
        try {
            if (!view)
                throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
            if (!view->supportCameraController) throw kNoControllerException();
            // Unlike in ActiveFocus, a missing controller is no error here and the call does
            // nothing.
            if (CameraController* controller = ControllerOf(view))
                controller->FocusHandler().ForceOrientation(rotation);
        } catch (const Engine::NullReferenceException& e) {
            Engine::Debug::LogWarning(std::string("NullReferenceException: ") + e.what());
            Engine::Debug::LogWarning("view: " + ViewName(view));
            Engine::Debug::LogWarning("activeView: " + ViewName(active));
        }
        // The active view returns here with its saved rotation untouched; the line below serves
        // the other views.
        return;
    }
    if (view) view->SetContextRotation(rotation);
}

}  // namespace Tarn::ViewExtension_CameraFocus
