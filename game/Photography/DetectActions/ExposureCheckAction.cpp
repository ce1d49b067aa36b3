/*
 * Walks from the snapshot's camera controller through the physical camera to the optical camera,
 * then compares its exposure with the configured limits. Each pointer on the way may be null, and
 * a break in the chain becomes a failed verdict. Both paths of OnExecute end in SetResult, which
 * lets the graph go on.
 */
#include "game/Photography/DetectActions/ExposureCheckAction.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"

namespace Tarn::PhotographySystem {

namespace {
// The shortest text that reads back as the same float ("-2.01", "2").
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}
}  // namespace

void ExposureCheckAction::Reflect(Engine::TypeBuilder<ExposureCheckAction>& t) {
    t.Base<PhotographyDetectActionBase>();
}

void ExposureCheckAction::OnExecute() {
    const PhotographyDetectContext c = snapContext();
    auto* controller = c.snapCameraController.get();
    auto* physical = controller ? controller->PhysicalCamera() : nullptr;
    auto* optical = physical ? physical->OpticalCamera() : nullptr;
    if (!optical) {
        // No optical camera means no exposure to judge: the shot fails rather than the graph stalling.
        Engine::Debug::LogError("ExposureCheckAction: the snapshot's camera has no optical camera");
        SetResult(false);
        return;
    }
    const float ev = optical->GetExposureEV();
    const auto& s = controllerSetting();
    // With limits of -2 and 2, an EV of 2 passes and 2.01 fails; a NaN compares false and fails
    // too.
    const bool inRange = s.ExposureMinEV <= ev && ev <= s.ExposureMaxEV;
    if (!inRange) DebugLog("曝光值不合格，拍攝失敗。\n目前曝光值：" + FloatText(ev) + " EV");
    SetResult(inRange);
}

}  // namespace Tarn::PhotographySystem
