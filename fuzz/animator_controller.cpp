// An animator controller read from a content pack and played on an object with event receivers
// and the properties its curves write: short and long frames, backwards, a jump by Play and the
// parameters set, each step of which must end.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "fuzz/FuzzSupport.h"

namespace {
// The reflected methods take a string, an int, a float or nothing, so events with each of these
// argument kinds have a method to match.
struct FuzzReceiver : Engine::MonoBehaviour {
    int calls = 0;
    void OnKey(const std::string&) { ++calls; }
    void OnCount(int) { ++calls; }
    void OnRatio(float) { ++calls; }
    void OnPing() { ++calls; }
    // Called from an animation event, this changes the state while the animator may still be
    // inside the Update that raised it.
    void Jump(const std::string& state) {
        if (auto* a = GetComponent<Engine::Animator>()) a->Play(state);
    }
    static void Reflect(Engine::TypeBuilder<FuzzReceiver>& t) {
        t.Method("OnKey", &FuzzReceiver::OnKey);
        t.Method("OnCount", &FuzzReceiver::OnCount);
        t.Method("OnRatio", &FuzzReceiver::OnRatio);
        t.Method("OnPing", &FuzzReceiver::OnPing);
        t.Method("Jump", &FuzzReceiver::Jump);
    }
};
const Engine::RegisterComponent<FuzzReceiver> kReceiver;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    // The second asset is a controller without layers, so a reference from the input to "B" has
    // something valid to resolve to.
    if (!TarnFuzz::MountPack(std::string_view(reinterpret_cast<const char*>(data), size),
                             R"({"$type": "AnimatorController", "layers": []})"))
        return 0;
    auto controller = Engine::Addressables::LoadAssetSync<Engine::AnimatorController>("A");
    if (controller) {
        auto* go = Engine::GameObject::Create("Animated");
        go->AddComponent<FuzzReceiver>();
        go->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject::Create("Panel", go->transform())->AddComponent<Engine::CanvasGroup>();
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The last step catches loops that take off one clip length per lap: in float, 1e30 - 1 is
        // still 1e30, so such a loop would never end.
        for (float step : {0.0f, 1.0f / 60, 0.5f, 1000.0f, 1e30f}) animator->Update(step);
        // All four setters run on each parameter whatever its declared type, so mismatched calls
        // are covered too.
        for (const auto& p : controller->parameters) {
            animator->SetTrigger(p.name);
            animator->SetBool(p.name, true);
            animator->SetFloat(p.name, 2);
            animator->SetInteger(p.name, 3);
        }
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states) {
                animator->Play(state.name, -1, 0.5f);
                animator->Update(1.0f / 60);
            }
        // Speed -3 over a step of 2 seconds asks for 6 seconds of backward play.
        animator->SetSpeed(-3);
        animator->Update(2);
        for (int i = 0; i < animator->layerCount(); ++i) (void)animator->GetCurrentAnimatorStateInfo(i);
        Engine::Object::Destroy(go);
        Engine::World::Get().Tick();
        Engine::Addressables::Release(controller.get());
    }
    // Also reached when the controller did not load, so the pack mounted for this input does not
    // stay mounted.
    Engine::Resources::UnloadUnusedAssets();
    Engine::ContentPack::Unmount();
    return 0;
}
