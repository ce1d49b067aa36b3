/*
 * Finds the mesh renderer on its own object at start, then sets the texture again on each frame of
 * play. Without a renderer or a texture it does nothing.
 */
#include "game/Common/TextureSetter.h"

#include "engine/app/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Material.h"

namespace Tarn::Common {

void TextureSetter::Start() {
    meshRenderer = GetComponent<Engine::MeshRenderer>();
}

void TextureSetter::Update() {
    if (Engine::Application::isPlaying()) SetTexture();
}

void TextureSetter::SetTexture() {
    Engine::MeshRenderer* renderer = meshRenderer.get();
    if (!renderer || !targetTexture) return;
    // In play only this renderer's material changes; the shared one, used outside play, also shows
    // on other objects that use it.
    if (Engine::Application::isPlaying()) {
        if (const auto& material = renderer->material()) material->SetMainTexture(targetTexture);
    } else if (const auto& shared = renderer->sharedMaterial()) {
        shared->SetMainTexture(targetTexture);
    }
}

// The texture is given in code until textures load as field references.
void TextureSetter::Reflect(Engine::TypeBuilder<TextureSetter>&) {}

namespace {
const Engine::RegisterComponent<TextureSetter> kTextureSetterComponent;
}  // namespace

}  // namespace Tarn::Common
