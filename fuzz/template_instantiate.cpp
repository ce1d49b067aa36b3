// A template read from a content pack and built into the world, nested inside a second
// template, then destroyed.
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Besides plain values it refers to an object and to a component of its own type, so building and
// copying a tree also has to deal with both kinds of reference.
struct FuzzLamp : Engine::MonoBehaviour {
    float brightness = 1;
    std::string label;
    Engine::Ref<Engine::GameObject> bulb;
    Engine::Ref<FuzzLamp> twin;
    static void Reflect(Engine::TypeBuilder<FuzzLamp>& t) {
        t.Field("brightness", &FuzzLamp::brightness);
        t.Field("label", &FuzzLamp::label);
        t.Field("bulb", &FuzzLamp::bulb);
        t.Field("twin", &FuzzLamp::twin);
    }
};
const Engine::RegisterComponent<FuzzLamp> kLamp;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    if (!TarnFuzz::MountPack(std::string_view(reinterpret_cast<const char*>(data), size),
                             R"({"name": "Outer", "children": [{"$template": "A", "name": "Inner"}]})"))
        return 0;
    auto& world = Engine::World::Get();
    for (const char* address : {"A", "B"}) {
        Engine::GameObject* built = Engine::Addressables::InstantiateSync(address);
        if (built) {
            // The copy is taken while the built tree still stands, so it must come before the
            // Destroy of its source.
            Engine::GameObject* copy = Engine::Instantiate(built);
            Engine::Object::Destroy(built);
            if (copy) Engine::Object::Destroy(copy);
        }
        // Ticked even when nothing was built, so a frame passes over whatever A left behind before
        // B is built.
        world.Tick();
    }
    Engine::ContentPack::Unmount();
    return 0;
}
