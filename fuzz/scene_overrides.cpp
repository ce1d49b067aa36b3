// A scene file read from a content pack and loaded: its roots may put copies of templates in
// place with overrides of name, transform and activity, the templates nesting others and
// referring inside their trees; the scene is then copied object by object and unloaded.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"

namespace {
struct FuzzHolder : Engine::MonoBehaviour {
    float weight = 1;
    std::string label;
    Engine::Ref<Engine::GameObject> other;
    Engine::Ref<FuzzHolder> partner;
    std::shared_ptr<Engine::Prefab> spawn;
    static void Reflect(Engine::TypeBuilder<FuzzHolder>& t) {
        t.Field("weight", &FuzzHolder::weight);
        t.Field("label", &FuzzHolder::label);
        t.Field("other", &FuzzHolder::other);
        t.Field("partner", &FuzzHolder::partner);
        t.Field("spawn", &FuzzHolder::spawn);
    }
};
const Engine::RegisterComponent<FuzzHolder> kHolder;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const auto root = TarnFuzz::Scratch() / "pack";
    TarnFuzz::WriteFile(root / "catalog.json", R"({"assets": [
        {"address": "T/Lamp", "path": "lamp.json"}, {"address": "T/Room", "path": "room.json"}],
        "scenes": [{"name": "S", "path": "s.json"}]})");
    TarnFuzz::WriteFile(root / "lamp.json", R"({"name": "Lamp", "transform": {"position": [0, 1, 0]},
        "components": [{"$type": "FuzzHolder", "label": "lamp", "other": {"$object": "Bulb"},
                        "partner": {"$object": "", "$component": "FuzzHolder"}}],
        "children": [{"name": "Bulb", "active": false}]})");
    TarnFuzz::WriteFile(root / "room.json", R"({"name": "Room", "children": [
        {"$template": "T/Lamp", "name": "Left", "transform": {"position": [-1, 0, 0]}},
        {"$template": "T/Lamp", "name": "Right", "active": false}]})");
    TarnFuzz::WriteFile(root / "s.json", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!Engine::ContentPack::Mount(root.string())) return 0;
    auto& world = Engine::World::Get();
    Engine::SceneManager::LoadScene("S");
    world.Tick();
    Engine::Scene scene = Engine::SceneManager::GetSceneByName("S");
    if (scene.IsValid())
        for (Engine::GameObject* go : scene.GetRootGameObjects())
            if (Engine::GameObject* copy = Engine::Instantiate(go)) Engine::Object::Destroy(copy);
    world.Tick();
    Engine::SceneManager::LoadScene("S");  // again, in place of the first
    world.Tick();
    world.Reset();
    return 0;
}
