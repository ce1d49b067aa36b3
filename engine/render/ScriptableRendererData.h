#pragma once
// A renderer asset (`"$type": "ScriptableRendererData"`): the features that inject passes for
// the cameras drawn with it, inline objects by type. Its run-time renderer is made on first use.
#include <memory>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/render/ScriptableRendererFeature.h"

namespace Engine {

class ScriptableRenderer;

class ScriptableRendererData : public ScriptableObject {
public:
    ScriptableRendererData();
    ~ScriptableRendererData() override;
    std::string_view GetTypeName() const override { return "ScriptableRendererData"; }

    std::vector<std::shared_ptr<ScriptableRendererFeature>> rendererFeatures;

    // The renderer made from this asset (features created the first time).
    ScriptableRenderer& renderer();

    static void Reflect(TypeBuilder<ScriptableRendererData>& t);

private:
    std::unique_ptr<ScriptableRenderer> m_renderer;
};

inline const AutoRegister<ScriptableRendererData> kScriptableRendererDataType;

}  // namespace Engine
