#pragma once
// Colours for drawing detect points while authoring. Authoring only: the running game never reads it.
#include "engine/math/Color.h"
#include "framework/Utilities/ScriptableSingleton.h"

namespace Tarn::PhotographySystem::Detection {

class DetectPointEditorSetting : public Basalt::EditorScriptableSingleton<DetectPointEditorSetting> {
public:
    std::string_view GetTypeName() const override { return "DetectPointEditorSetting"; }

    Engine::Color DefaultColor{0, 0.5f, 0, 1};
    Engine::Color SelectedColor{1, 0.92f, 0.016f, 1};
};

}  // namespace Tarn::PhotographySystem::Detection
