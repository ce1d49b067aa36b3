#pragma once
// Keeps a texture on its object's mesh: while the game plays, every frame puts targetTexture on
// the renderer's own material (a material other code swaps in gets it back at once).
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Tarn::Common {

class TextureSetter : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::Texture> targetTexture;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    void Start() override;
    void Update() override;
    // Nothing unless both the renderer and the texture exist; outside play the shared material
    // gets it.
    void SetTexture();

    static void Reflect(Engine::TypeBuilder<TextureSetter>& t);
};

}  // namespace Tarn::Common
