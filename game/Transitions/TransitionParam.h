#pragma once
// A view transition, looked up by "Transition/<group>/<target>": which effect plays and for how
// long. Duration 0 (or less) is a cut on the next frame.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class TransitionParam : public Settings::InfoBase {
public:
    TransitionParam() : InfoBase(Settings::BaseType::Transition) {}

    // The effect's type name ("TransitionFadeToColor"); empty for none.
    std::string TransitionType;
    float Duration = 0;

    // The parameters of an unknown key: no effect, duration 0.
    static const TransitionParam DEFAULT;

    bool durationMoreThanZero() const { return Duration > 0; }
    // The effect names offered when a row is authored.
    static std::vector<std::string> getTransitionTypes();

    static void Reflect(Engine::TypeBuilder<TransitionParam>& t);
};

}  // namespace Tarn
