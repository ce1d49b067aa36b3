#include "game/Common/TextureSetter.h"

#include "engine/app/Application.h"
#include "engine/assets/ComponentRegistry.h"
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
    if (Engine::Application::isPlaying()) {
        if (const auto& material = renderer->material()) material->SetMainTexture(targetTexture);
    } else if (const auto& shared = renderer->sharedMaterial()) {
        shared->SetMainTexture(targetTexture);
    }
}

void TextureSetter::Reflect(Engine::TypeBuilder<TextureSetter>& t) {
    t.Field("targetTexture", &TextureSetter::targetTexture);
}

namespace {
const Engine::RegisterComponent<TextureSetter> kTextureSetterComponent;
}  // namespace

}  // namespace Tarn::Common
