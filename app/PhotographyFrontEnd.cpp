#include "app/PhotographyFrontEnd.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollSnapList.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/NPs/NPManager.h"
#include "game/Photography/NPSnapDetect.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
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
    if (seconds > 0 && seconds < 1) return "1/" + std::to_string(std::lround(1.0f / seconds)) + " s";
    return FloatText(seconds) + " s";
}

// Two decimals are what a player reads off the display.
std::string Rounded(float value) {
    return FloatText(std::round(value * 100.0f) / 100.0f);
}

}  // namespace

void PhotographyFrontEnd::Attach(Engine::InputScript& script) {
    script.Snap = [this] { Snap(); };
    script.Dial = [this](std::string_view dial, int index) { return Dial(dial, index); };
}

Engine::GameObject* PhotographyFrontEnd::Camera() {
    ViewManager* views = Basalt::MonoSingleton<ViewManager>::IsDestroyed() ? nullptr : ViewManager::I();
    if (!views || !views->m_viewSetup) return nullptr;
    View* photography = views->m_viewSetup->Find("Photography").get();
    if (!photography) return nullptr;
    ViewCamera* instance = photography->currentViewCamera();
    if (!instance) return nullptr;
    if (!instance->isVisible) {
        View* active = views->activeView();
        if (Engine::Camera* from = active && active != photography ? active->camera() : nullptr)
            instance->transform()->SetPositionAndRotation(from->transform()->position(),
                                                          from->transform()->rotation());
        photography->SetVisible(true);
    }
    return instance->gameObject();
}

void PhotographyFrontEnd::Snap() {
    using namespace PhotographySystem;
    Engine::GameObject* go = Camera();
    auto* camera = go ? go->GetComponent<Engine::Camera>() : nullptr;
    auto* fsm = go ? go->GetComponentInChildren<PhotographyDetectFSM>(true) : nullptr;
    if (!camera || !fsm) {
        m_print("Snap: no photography camera to judge with");
        return;
    }
    // The HUD's detect area stands in as the whole screen.
    const Engine::Rect area{0, 0, static_cast<float>(Engine::Screen::width()),
                            static_cast<float>(Engine::Screen::height())};
    std::vector<NPHandlerBase*> handlers;
    if (NPManager* nps = NPManager::I()) handlers = nps->GetActiveHandlers();

    Engine::LogCapture log;
    PhotographyDetectContext context;
    context.snapCameraController = go->GetComponent<Controllers::CameraController>();
    context.snapCamera = camera;
    context.detectResults = NPSnapDetect().GetNPDetectResult(*camera, area, handlers, nullptr);
    std::string outcome;
    try {
        Engine::Task<DetectResult> judged = fsm->GetDetectResult(std::move(context));
        outcome = judged.IsCompleted() ? judged.GetResult().ToString() : std::string("(still judging)");
    } catch (const std::exception& e) {
        outcome = std::string("failed: ") + e.what();
    }
    for (const Engine::LogEntry& line : log.Entries()) m_print("Check " + line.message);
    m_print("Snap " + outcome);
}

bool PhotographyFrontEnd::Dial(std::string_view dial, int index) {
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
    const std::string post =
        optical ? Rounded(optical->GetExposureEV()) : std::string("none (no optical camera)");
    m_print("Optical ISO " + std::to_string(control->ISO()) + ", shutter " +
            ShutterText(control->ShutterSpeed()) + ", f/" + Rounded(control->FStop()) + ", " +
            Rounded(control->FocalLength()) + " mm, post exposure " + post);
}

}  // namespace Tarn::App
