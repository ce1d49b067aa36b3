#pragma once
// A close-up, looked up by "CloseUp/<group>/<target>": the points that lie inside it (tappable
// only while it is open), the sound of a tap on it and the cursor shown over it.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn {

class CloseUpInfo : public Settings::InfoBase {
public:
    CloseUpInfo() : InfoBase(Settings::BaseType::CloseUp) {}
    explicit CloseUpInfo(std::string target) : InfoBase(Settings::BaseType::CloseUp, std::move(target)) {}

    std::vector<std::string> NPs;
    std::string clickSound;
    UI::CursorTarget cursorTarget = UI::CursorTarget::Unknown;

    static void Reflect(Engine::TypeBuilder<CloseUpInfo>& t);
};

}  // namespace Tarn
