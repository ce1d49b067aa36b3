/*
 * Drives camera mode for a scripted run and turns what the photography HUD shows into printed
 * lines. The commands fetch the photography view's camera object, showing it first if it is
 * hidden, and act on components found on it or below it. Watching runs beside them: each pass
 * reads the HUD, compares it with the values kept from the pass before and prints the differences,
 * so it belongs in the frame loop. Unlike the commands it never brings camera mode up by itself.
 * Where an object is missing, a step ends early or prints a placeholder.
 */
#include "app/PhotographyFrontEnd.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollSnapList.h"
#include "engine/ui/Text.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/NPs/NPManager.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoLinkHandler_FileIO.h"
#include "game/Photography/NPSnapDetect.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "game/UI/Photography/FocalLengthController.h"
#include "game/UI/Photography/PhotoCountUIHandler.h"
#include "game/UI/Photography/PhotoPreviewController.h"
#include "game/UI/Photography/PhotographyBlur.h"
#include "game/UI/Photography/PhotographySnapButton.h"
#include "game/UI/Photography/PhotographyUIController.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"
#include "game/View/ViewSetup.h"

namespace Tarn::App {

namespace {

std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// "1/200 s" below a second, else "2 s".
std::string ShutterText(float seconds) {
    // The denominator is rounded to a whole number: 0.005 gives 1/200 and 0.3 gives 1/3. Zero
    // fails the first test, which keeps it out of the division, and prints as "0 s".
    if (seconds > 0 && seconds < 1) return "1/" + std::to_string(std::lround(1.0f / seconds)) + " s";
    return FloatText(seconds) + " s";
}

// Two decimals are what a player reads off the display.
std::string Rounded(float value) {
    // 2.8284 becomes 283 hundredths and prints as 2.83; a whole 50 stays "50", with no zeros
    // added.
    return FloatText(std::round(value * 100.0f) / 100.0f);
}

// "NP_Contains : NPO/Ch1/Window": a result's text form.
bool IsResultLine(const std::string& line) {
    // With a start position of 0, rfind can match only at the beginning of the line, which makes
    // it a prefix test.
    for (const char* kind : {"Unknown : ", "Scenary_Success : ", "NP_Contains : "})
        if (line.rfind(kind, 0) == 0) return true;
    return false;
}

// Where a stored photo's picture is, from the data folder on.
std::string StoredFile(const PhotographySystem::Photo& photo) {
    // The cast gives null for a link handler of another type; the path is then empty and only "/"
    // is left of the location.
    const auto* files = dynamic_cast<const PhotographySystem::PhotoLinkHandler_FileIO*>(&photo.LinkHandler());
    std::filesystem::path path = files ? files->Path() : std::string();
    // Only the last folder and the file name are kept, so the printed line does not depend on
    // where the data folder lies.
    std::string where = path.parent_path().filename().string() + "/" + path.filename().string();
    return where + (photo.IsExist() ? "" : " (missing)");
}

}  // namespace

void PhotographyFrontEnd::Attach(Engine::InputScript& script) {
    // Both callbacks hold this object's address, so it has to outlive the script's use of them.
    script.Snap = [this] { Snap(); };
    script.Dial = [this](std::string_view dial, int index) { return Dial(dial, index); };
}

namespace {
// The photography view's camera instance, shown or not; null without the view.
ViewCamera* PhotographyInstance(ViewManager*& views, View*& photography) {
    // The destroyed check comes before I(), so the manager is not asked for once it is gone. The
    // view pointer is written only when a view setup exists, which is why callers start it at
    // null.
    views = Basalt::MonoSingleton<ViewManager>::IsDestroyed() ? nullptr : ViewManager::I();
    if (!views || !views->m_viewSetup) return nullptr;
    photography = views->m_viewSetup->Find("Photography").get();
    return photography ? photography->currentViewCamera() : nullptr;
}
}  // namespace

// Only looks, and never shows the view as Camera() does, so it can be asked once a frame without
// entering camera mode.
bool PhotographyFrontEnd::IsCameraModeShown() {
    ViewManager* views = nullptr;
    View* photography = nullptr;
    ViewCamera* instance = PhotographyInstance(views, photography);
    return instance && instance->isVisible;
}

Engine::GameObject* PhotographyFrontEnd::Camera() {
    ViewManager* views = nullptr;
    View* photography = nullptr;
    ViewCamera* instance = PhotographyInstance(views, photography);
    if (!instance) return nullptr;
    if (!instance->isVisible) {
        // The pose is taken before the transition below makes the photography view the active one.
        // If that view is already active, or the active one has no camera, the instance keeps the
        // pose it has.
        View* active = views->activeView();
        if (Engine::Camera* from = active && active != photography ? active->camera() : nullptr)
            instance->transform()->SetPositionAndRotation(from->transform()->position(),
                                                          from->transform()->rotation());
        photography->SetVisible(true);
        // Camera mode is the active view from now on, as after the camera icon's switch.
        if (views->activeView() != photography) views->TransitionTo(photography).Forget();
    }
    return instance->gameObject();
}

void PhotographyFrontEnd::Snap() {
    using namespace PhotographySystem;
    // This may itself enter camera mode. A missing component or button further along ends in a
    // null shutter and one printed line.
    Engine::GameObject* go = Camera();
    auto* snap = go ? go->GetComponent<PhotographySnapController>() : nullptr;
    UI::Photography::PhotographySnapButton* shutter = snap ? snap->snapButton() : nullptr;
    if (!shutter) {
        m_print("Snap: no shutter on the photography camera");
        return;
    }
    // The shoulder button's press and release: the judgement runs at the release, within the call.
    Engine::LogCapture log;
    // The capture above has to exist before the press, because the loop below reads only what was
    // logged while it was listening.
    shutter->rightButtonPressed.OnNext({});
    shutter->rightButtonReleased.OnNext({});
    // The controller logs the judgement's text form; every line before it is a check.
    bool judged = false;
    for (const Engine::LogEntry& line : log.Entries()) {
        // Only the first result line counts as the judgement; a later one would fall through to
        // the branch below and print as a check.
        if (!judged && IsResultLine(line.message)) {
            m_print("Snap " + line.message);
            judged = true;
        } else if (line.message.rfind('[', 0) != 0) {  // a manager's own line is no check
            m_print("Check " + line.message);
        }
    }
    if (!judged) m_print("Snap (no judgement)");
}

void PhotographyFrontEnd::Watch() {
    using namespace PhotographySystem;
    // Camera mode entered through the HUD's icon is watched as well as one this front end showed;
    // once it is left, nothing is.
    if (!IsCameraModeShown()) return;
    // The view is known to be visible here, so this call returns its object without changing the
    // pose or the active view.
    Engine::GameObject* go = Camera();
    auto* snap = go ? go->GetComponent<PhotographySnapController>() : nullptr;
    UI::Photography::PhotographyUIController* hud = snap ? snap->uiController.get() : nullptr;
    if (!hud) return;
    std::string splash;
    if (Engine::Animator* animator = hud->showSplashAnim.animator.get()) {
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        for (const char* state : {"Splash_Show", "Splash_Hide", "Splash10_Show", "Splash10_Hide"})
            if (info.IsName(state)) splash = state;
    }
    // When none of the four states is playing the name is empty; it is stored but not printed, so
    // the same splash is announced again the next time it plays.
    if (splash != m_splash && !splash.empty()) m_print("Photo splash " + splash);
    m_splash = splash;

    auto* preview = hud->m_previewController.get();
    Engine::Button* panel = preview ? preview->m_hidePanel.get() : nullptr;
    // The preview counts as open while its hide panel is active in the hierarchy. The flag starts
    // as false, so a preview closed from the beginning prints nothing.
    const bool shown = panel && panel->gameObject()->activeInHierarchy();
    if (shown != m_previewShown) {
        std::string over = hud->m_previewController && UI::UIManager::I()->PopupUIController() &&
                                   UI::UIManager::I()->PopupUIController()->IsAdded(preview->gameObject())
                               ? " over the blur"
                               : "";
        m_print(shown ? "Photo preview shown" + over : "Photo preview closed");
        m_previewShown = shown;
    }

    std::string counters;
    auto label = [](UI::Photography::PhotoCountUIHandler* counter) {
        Engine::Text* text = counter ? counter->countText.get() : nullptr;
        return text ? text->text() : std::string("?");
    };
    counters = "landscapes " + label(hud->landsacpeCountUI.get()) + ", easter eggs " +
               label(hud->easterEggCountUI.get());
    // The kept text starts empty, so the first pass prints the counters' starting values, unlike
    // the ruler and the blur below, which keep their first reading silently.
    if (counters != m_counters) m_print("Photo counters " + counters);
    m_counters = counters;

    // The ruler's cursor between its ends, and the zoom blur, each as a player reads them.
    Engine::GameObject* root = hud->gameObject();
    if (auto* ruler = root->GetComponentInChildren<UI::Photography::FocalLengthController>()) {
        Engine::RectTransform *low = ruler->m_lowestFocalUI.get(), *high = ruler->m_highestFocalUI.get(),
                              *cursor = ruler->m_cursor.get();
        if (low && high && cursor) {
            // With the ends at x 100 and 300 and the cursor at 170, the fraction is 0.35, which
            // rounds to 4 tenths and prints 40%. Ends at the same x would divide by zero, so they
            // read as 0%.
            const float span = high->position().x - low->position().x;
            // In tenths of the ruler, so a zoom prints a few steps and not every frame.
            const long at =
                span != 0 ? 10 * std::lround(10 * (cursor->position().x - low->position().x) / span) : 0;
            const std::string text = std::to_string(at) + "%";
            if (text != m_ruler && !m_ruler.empty()) m_print("Photo ruler at " + text);
            m_ruler = text;
        }
    }
    if (auto* blur = root->GetComponentInChildren<UI::PhotographyBlur>()) {
        // Rounding to tenths first keeps small changes from printing: 0.27 and 0.31 both read as
        // 0.3.
        const std::string text = Rounded(std::round(blur->magnitude() * 10) / 10);
        if (text != m_blur && !m_blur.empty()) m_print("Photo blur " + text);
        m_blur = text;
    }

    // insert() reports true only for a new key, so a photo is announced once in the life of this
    // object, even if both lists hold it. Photos already stored at the first pass are announced
    // too.
    for (const auto& photo : Common::DeviceCacher::GetAllExistEasterEggs())
        if (photo && m_stored.insert(photo->key()).second) m_print("Photo stored " + StoredFile(*photo));
    for (const auto& photo : Common::DeviceCacher::GetAllLandscape())
        if (photo && m_stored.insert(photo->key()).second) m_print("Photo stored " + StoredFile(*photo));
}

bool PhotographyFrontEnd::Dial(std::string_view dial, int index) {
    // Camera mode is shown before the dial is looked up, so a wrong dial name still leaves it on
    // screen.
    Engine::GameObject* go = Camera();
    Engine::Transform* dials = go ? go->transform()->Find("Dials") : nullptr;
    Engine::Transform* found = dials ? dials->Find(dial) : nullptr;
    auto* list = found ? found->gameObject()->GetComponent<Engine::ScrollSnapList>() : nullptr;
    if (!list || index >= list->itemCount()) return false;
    list->SelectIndex(index);
    PrintState(go);
    return true;
}

void PhotographyFrontEnd::PrintState(Engine::GameObject* camera) {
    using PhotographySystem::PhysicalCameraControl::PhysicalCameraControl;
    auto* control = camera->GetComponent<PhysicalCameraControl>();
    if (!control) return;
    auto* optical = control->OpticalCamera();
    // Without an optical camera there is no exposure to ask for, so words take the number's place
    // and the other values still print.
    const std::string post =
        optical ? Rounded(optical->GetExposureEV()) : std::string("none (no optical camera)");
    m_print("Optical ISO " + std::to_string(control->ISO()) + ", shutter " +
            ShutterText(control->ShutterSpeed()) + ", f/" + Rounded(control->FStop()) + ", " +
            Rounded(control->FocalLength()) + " mm, post exposure " + post);
}

}  // namespace Tarn::App
