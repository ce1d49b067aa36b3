#pragma once
// Input tuning: touch gestures, the item bar, the photography camera, the panorama back handle.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Inputs {

class TARNInputSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "TARNInputSettings"; }

    static void Reflect(Engine::TypeBuilder<TARNInputSettings>& t) { t.Base<Engine::ScriptableObject>(); }
};

inline const Engine::AutoRegister<TARNInputSettings> kTARNInputSettingsType;

}  // namespace Tarn::Inputs
