// Scripted input: a script parsed and played into the input devices frame by frame, with a
// front end that sees some objects, prints some lines and has a camera, for a bounded number of
// frames (a script may wait for a day).
#include <optional>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    std::string error;
    std::optional<Engine::InputScript> script =
        Engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();  // a refusal names its line
        return 0;
    }
    Engine::Input::Reset();
    script->frameTime = 1.0f / 60;
    script->Locate = [](std::string_view path) -> std::optional<Engine::Vector2> {
        if (path.starts_with("Main/")) return Engine::Vector2(10, 20);
        return std::nullopt;
    };
    script->Printed = [](std::string_view text) { return text.size() % 2 == 0; };
    script->Snap = [] {};
    script->Dial = [](std::string_view dial, int index) { return dial == "ISODial" && index < 8; };
    for (int frame = 0; frame < 600 && !script->Done(); ++frame) script->Step();
    if (script->FrameCount() < 0) __builtin_trap();
    Engine::Gamepad::Disconnect();
    Engine::GUI::Reset();
    Engine::Input::Reset();
    return 0;
}
