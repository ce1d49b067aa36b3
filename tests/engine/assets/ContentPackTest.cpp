/*
 * Writes a small content pack to a temporary folder, mounts it and checks what can be loaded from
 * it: settings assets, templates, scenes, resources and text. The catalog maps addresses to files,
 * and the JSON files name C++ types, which are found through the registrations below; fields are
 * filled through the Reflect functions. Tests may write more files and mount the same folder
 * again, always writing before mounting. Failures are expected to log an error, yield null and
 * leave no objects in the world, which is why many tests compare the object count before and
 * after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "tests/FailFast.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A step of a scripted list, written inline with its type.
struct Step {
    // Makes Step polymorphic, which the dynamic_cast to WaitStep in the tests needs.
    virtual ~Step() = default;
    std::string key;
    static void Reflect(TypeBuilder<Step>& t) { t.Field("key", &Step::key); }
};
struct WaitStep : Step {
    float seconds = 0;
    static void Reflect(TypeBuilder<WaitStep>& t) {
        // Brings in the fields of Step, so a WaitStep in JSON can give "key" next to its own
        // "seconds".
        t.Base<Step>();
        t.Field("seconds", &WaitStep::seconds);
    }
};
// Lets JSON choose this type with "$type": "WaitStep". Step needs no such line here: a list entry
// without "$type" becomes the list's declared type.
inline const AutoRegister<WaitStep> kWaitStep;

// The pack writes the tint in two forms, as an object with r, g, b and a, and as an array of four
// numbers.
struct Palette : ScriptableObject {
    Color tint = Color::white();
    static void Reflect(TypeBuilder<Palette>& t) {
        t.Base<ScriptableObject>();
        t.Field("tint", &Palette::tint);
    }
};
inline const AutoRegister<Palette> kPalette;

// Covers the kinds of field a settings asset can hold: a plain number, a reference to another
// asset, a polymorphic list and a vector. The default count of 1 differs from the 3 in the pack,
// so a field that was not read would show.
struct Sequence : ScriptableObject {
    int count = 1;
    std::shared_ptr<Palette> palette;
    std::vector<std::shared_ptr<Step>> steps;
    Vector3 offset;
    static void Reflect(TypeBuilder<Sequence>& t) {
        t.Base<ScriptableObject>();
        t.Field("count", &Sequence::count);
        t.Field("palette", &Sequence::palette);
        t.Field("steps", &Sequence::steps);
        t.Field("offset", &Sequence::offset);
    }
};
inline const AutoRegister<Sequence> kSequence;

// A settings asset that can refer to another of its kind.
struct Chain : ScriptableObject {
    std::shared_ptr<Chain> next;
    static void Reflect(TypeBuilder<Chain>& t) {
        t.Base<ScriptableObject>();
        t.Field("next", &Chain::next);
    }
};
const AutoRegister<Chain> kChain;

// Shared by all tests in the process and appended to by every Lamp that wakes, so a test that
// reads it clears it first.
std::vector<std::string> g_awake;
// Refers both to an object and to a component on another object, so that building and copying a
// tree must resolve both kinds of reference.
struct Lamp : MonoBehaviour {
    float brightness = 1;
    Ref<GameObject> bulb;
    Ref<Lamp> twin;
    // Records name, whole brightness and, if set, the bulb's name: the lamp from the template
    // gives "Lamp(Clone):7:Bulb". A reference filled in after Awake would leave the last part out.
    void Awake() override {
        // Fields are set before Awake, as for the engine's instantiate.
        g_awake.push_back(gameObject()->name() + ":" + std::to_string(static_cast<int>(brightness)) +
                          (bulb ? ":" + bulb->name() : ""));
    }
    static void Reflect(TypeBuilder<Lamp>& t) {
        t.Field("brightness", &Lamp::brightness);
        t.Field("bulb", &Lamp::bulb);
        t.Field("twin", &Lamp::twin);
    }
};
// Makes the component known under the name that templates give in "$type".
inline const RegisterComponent<Lamp> kLamp;

class ContentPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests of one
        // process share the folder name, so leftovers are removed first.
        root = fs::temp_directory_path() / ("tarn-pack-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "resources/Settings");
        // The "Outside" entry points above the pack's root. It must be treated as if it were not
        // in the catalog, without making the mount fail.
        Write("catalog.json", R"({
          "assets": [
            {"address": "Settings/Sequence.asset", "path": "settings/Sequence.json"},
            {"address": "Settings/Palette.asset", "path": "settings/Palette.json"},
            {"address": "Settings/Broken.asset", "path": "settings/Broken.json"},
            {"address": "Templates/Lamp", "path": "templates/Lamp.json"},
            {"address": "Templates/Bad", "path": "templates/Bad.json"},
            {"address": "Text/Lines", "path": "text/lines.csv"},
            {"address": "Outside", "path": "../etc/passwd"}
          ],
          "scenes": [{"name": "Hall", "path": "scenes/Hall.json"}]
        })");
        // Mixes what the reader has to cope with: a reference by address, a list entry with and
        // one without "$type", and a key that the type does not know, which is passed over.
        Write("settings/Sequence.json", R"({"$type": "Sequence", "count": 3,
          "palette": {"$ref": "Settings/Palette.asset"}, "offset": [1, 2, 3],
          "steps": [{"key": "a"}, {"$type": "WaitStep", "key": "b", "seconds": 2.5}], "unknown": 1})");
        Write("settings/Palette.json", R"({"$type": "Palette", "tint": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
        // Ends in the middle of a value, so it fails when the asset is loaded; mounting the pack
        // still succeeds.
        Write("settings/Broken.json", R"({"$type": "Sequence", "count": )");
        // The root refers to its child by name, both as an object and as that object's Lamp. The
        // child is inactive, so its own Awake must not run.
        Write("templates/Lamp.json", R"({"name": "Lamp", "layer": "UI",
          "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0]},
          "components": [{"$type": "Lamp", "brightness": 7, "bulb": {"$object": "Bulb"},
                          "twin": {"$object": "Bulb", "$component": "Lamp"}}],
          "children": [{"name": "Bulb", "active": false, "components": [{"$type": "Lamp", "brightness": 2}]}]})");
        // The first child is sound and the fault sits in the second, so the failure comes with
        // part of the tree already described.
        Write("templates/Bad.json",
              R"({"name": "Bad", "children": [{"name": "Ok"}, {"components": [{"brightness": 1}]}]})");
        Write("text/lines.csv", "key,text\nA,\"x\"\n");
        Write("scenes/Hall.json",
              R"({"roots": [{"name": "Door"}, {"$template": "Templates/Lamp", "name": "HallLamp"}]})");
        // Not in the catalog: files below resources/ are found by their path there, without the
        // extension.
        Write("resources/Settings/ResolutionSettings.json", R"({"$type": "Palette", "tint": [0, 0, 1, 1]})");
        // Comes last, when all files are on disk. If it fails, the fatal assertion in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(ContentPack::Mount(root.string()));
    }
    void TearDown() override { fs::remove_all(root); }
    // Replaces an existing file, which lets a test put its own catalog in place. The stream is a
    // temporary, so the text is flushed and the file closed when the statement ends, before a
    // mount can read it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    fs::path root;
};

}  // namespace

TEST_F(ContentPackTest, SettingsAssetsReadFieldsReferencesAndPolymorphicLists) {
    auto seq = Addressables::LoadAssetSync<Sequence>("Settings/Sequence.asset");
    ASSERT_NE(nullptr, seq);
    // The JSON gives no name; the asset takes it from its file, without folder and extension.
    EXPECT_EQ("Sequence", seq->name());
    EXPECT_EQ(3, seq->count);
    EXPECT_EQ((Vector3{1, 2, 3}), seq->offset);
    ASSERT_NE(nullptr, seq->palette);
    EXPECT_EQ((Color{1, 0.5f, 0, 1}), seq->palette->tint);
    ASSERT_EQ(2u, seq->steps.size());
    EXPECT_EQ("a", seq->steps[0]->key);
    // The list holds pointers to Step, so this cast shows that the entry was really built as a
    // WaitStep.
    auto* wait = dynamic_cast<WaitStep*>(seq->steps[1].get());
    ASSERT_NE(nullptr, wait);
    EXPECT_FLOAT_EQ(2.5f, wait->seconds);
    // A second load shares the asset; the reference to the palette is the palette asset itself.
    EXPECT_EQ(seq, Addressables::LoadAssetSync<Sequence>("Settings/Sequence.asset"));
    EXPECT_EQ(seq->palette, Addressables::LoadAssetSync<Palette>("Settings/Palette.asset"));
}

TEST_F(ContentPackTest, BadAddressesTypesAndFilesLogAndYieldNothing) {
    // Covers an unknown address, a broken file, two assets of another kind than asked for, and a
    // path outside the pack.
    struct Case {
        const char* address;
        const char* log;
    };
    const Case cases[] = {
        {"Missing", "No asset found for address 'Missing'"},
        {"Settings/Broken.asset", "malformed JSON"},
        {"Settings/Palette.asset", "is a Palette, not a Sequence"},
        {"Outside", "No asset found for address 'Outside'"},
        {"Templates/Lamp", "is a GameObject, not a Sequence"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto handle = Addressables::LoadAssetAsync<Sequence>(c.address);
        // Without simulated latency even a failed load is complete on return.
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(AsyncOperationStatus::Failed, handle.Status()) << c.address;
        EXPECT_EQ(nullptr, handle.Result());
        EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << c.address;
    }
}

TEST_F(ContentPackTest, TemplatesInstantiateWithFieldsAndInTreeReferencesBeforeAwake) {
    // Lamps made by other tests have left entries in the list.
    g_awake.clear();
    auto* parent = GameObject::Create("parent");
    GameObject* lamp = Addressables::InstantiateSync("Templates/Lamp", parent->transform());
    ASSERT_NE(nullptr, lamp);
    EXPECT_EQ("Lamp(Clone)", lamp->name());
    EXPECT_EQ(parent->transform(), lamp->transform()->parent());
    // The template names the layer "UI", which stands for number 5.
    EXPECT_EQ(5, lamp->layer());
    EXPECT_NEAR(1.0f, lamp->transform()->localPosition().y, 1e-5);
    EXPECT_NEAR(90.0f, lamp->transform()->localEulerAngles().y, 1e-3);
    auto* l = lamp->GetComponent<Lamp>();
    ASSERT_NE(nullptr, l);
    EXPECT_FLOAT_EQ(7, l->brightness);
    ASSERT_TRUE(l->bulb);
    EXPECT_EQ(lamp->transform()->Find("Bulb")->gameObject(), l->bulb.get());
    ASSERT_TRUE(l->twin);
    // The bulb's own Lamp has brightness 2 and the root's has 7, so this tells which of them the
    // reference found.
    EXPECT_FLOAT_EQ(2, l->twin->brightness);
    EXPECT_FALSE(l->bulb->activeSelf());
    // Only the active lamp woke, and it saw its fields already set.
    EXPECT_EQ((std::vector<std::string>{"Lamp(Clone):7:Bulb"}), g_awake);
}

TEST_F(ContentPackTest, MalformedTemplateLogsAndLeavesNothingBehind) {
    LogCapture log;
    size_t before = World::Get().ObjectCount();
    EXPECT_EQ(nullptr, Addressables::InstantiateSync("Templates/Bad"));
    EXPECT_TRUE(log.Contains(LogType::Error, "templates/Bad.json: a component needs a \"$type\" name"));
    // Whatever the failed build had made must be gone once the next tick is over.
    World::Get().Tick();
    EXPECT_EQ(before, World::Get().ObjectCount());
}

TEST_F(ContentPackTest, InstantiatingALiveObjectRemapsInTreeReferences) {
    GameObject* original = Addressables::InstantiateSync("Templates/Lamp");
    auto* outside = GameObject::Create("outside");
    auto* l = original->GetComponent<Lamp>();
    // Differs from the template's 7, so a 9 in the copy shows that it is taken from the live
    // object.
    l->brightness = 9;
    GameObject* copy = Instantiate(original);
    ASSERT_NE(nullptr, copy);
    auto* c = copy->GetComponent<Lamp>();
    EXPECT_FLOAT_EQ(9, c->brightness);
    EXPECT_EQ(copy->transform()->Find("Bulb")->gameObject(), c->bulb.get());
    // The copy's reference leads to the copy's own bulb; sharing the original's would tie the two
    // trees together.
    EXPECT_NE(l->bulb.get(), c->bulb.get());
    // References out of the copied tree keep pointing at the same object.
    l->bulb = Ref<GameObject>(outside);
    EXPECT_EQ(outside, Instantiate(original)->GetComponent<Lamp>()->bulb.get());
    // Null is a caller's error and throws, unlike content faults, which are logged and give null.
    EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), ArgumentException);
}

TEST_F(ContentPackTest, ScenesResourcesAndTextAssets) {
    // The scene is active and its objects exist on return; no tick is needed.
    SceneManager::LoadScene("Hall");
    EXPECT_EQ("Hall", SceneManager::GetActiveScene().name());
    EXPECT_NE(nullptr, GameObject::Find("Door"));
    // The scene entry's own name replaces the template's and gets no "(Clone)" suffix.
    GameObject* hallLamp = GameObject::Find("HallLamp");
    ASSERT_NE(nullptr, hallLamp);
    EXPECT_EQ("Hall", hallLamp->scene().name());
    EXPECT_FLOAT_EQ(7, hallLamp->GetComponent<Lamp>()->brightness);

    auto res = Resources::Load<Palette>("Settings/ResolutionSettings");
    ASSERT_NE(nullptr, res);
    EXPECT_EQ((Color{0, 0, 1, 1}), res->tint);
    // The file exists but holds a Palette, so asking for another type gives null.
    EXPECT_EQ(nullptr, Resources::Load<Sequence>("Settings/ResolutionSettings"));
    EXPECT_EQ(nullptr, Resources::Load<Palette>("Settings/None"));

    auto text = Addressables::LoadAssetSync<TextAsset>("Text/Lines");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("key,text\nA,\"x\"\n", text->text());
}

TEST_F(ContentPackTest, ReleaseAndUnloadUnused) {
    std::weak_ptr<Palette> weak;
    {
        // The handle lives in an inner scope so that no copy of the asset's pointer is left when
        // expiry is checked at the end; the weak pointer watches without keeping the asset alive.
        auto h = Addressables::LoadAssetAsync<Palette>("Settings/Palette.asset");
        weak = h.Result();
        EXPECT_EQ(1, Addressables::ReferenceCount("Settings/Palette.asset"));
        Resources::UnloadUnusedAssets();
        EXPECT_FALSE(weak.expired());  // still referenced
        Addressables::Release(h);
        // The count must stay at 0 here, so a second release cannot take away a reference that
        // another holder still has.
        Addressables::Release(h);  // a handle releases once
        EXPECT_EQ(0, Addressables::ReferenceCount("Settings/Palette.asset"));
    }
    // Release only lowers the count; the unreferenced asset is dropped by this call.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ContentPackTest, LoadsWithLatencyCompleteOnLaterFramesAndAwaitFromATask) {
    // With a latency of 2, one tick leaves the load pending and two more are enough to complete
    // it.
    Addressables::SetSimulatedLatencyFrames(2);
    auto h = Addressables::LoadAssetAsync<Palette>("Settings/Palette.asset");
    bool called = false;
    h.Completed([&](const AsyncOperationHandle<Palette>& done) {
        called = done.Status() == AsyncOperationStatus::Succeeded;
    });
    EXPECT_FALSE(h.IsDone());
    struct Steps {
        // The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
        static Task<int> Await(AsyncOperationHandle<Sequence> handle) {
            auto s = co_await handle.ToTask();
            co_return s->count;
        }
    };
    Task<int> t = Steps::Await(Addressables::LoadAssetAsync<Sequence>("Settings/Sequence.asset"));
    World::Get().Tick();
    EXPECT_FALSE(h.IsDone());
    World::Get().RunFrames(2);
    EXPECT_TRUE(called);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(3, t.GetResult());
    // The setting is global, so it is put back for tests that expect loads to be done on return.
    Addressables::SetSimulatedLatencyFrames(0);
}

// Uses no fixture, since the folder it mounts must not exist.
TEST(ContentPackMountTest, MissingOrMalformedCatalogIsAnError) {
    LogCapture log;
    EXPECT_FALSE(ContentPack::Mount("/nonexistent/pack"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no catalog.json"));
}

TEST_F(ContentPackTest, CyclesAndDeepNestingAreRefusedWithTheAddressesNamed) {
    // Builds two files nested 16000 levels deep, far past the limit of 256. The first loop opens
    // the levels, the second closes as many, so the JSON is well formed and its depth is its sole
    // fault.
    std::string deepTree = R"({"name": "Deep")", deepSettings = R"({"$type": "Chain")";
    for (int i = 0; i < 16000; ++i) {
        deepTree += R"(, "children": [{"name": "n")";
        deepSettings += R"(, "next": {"$type": "Chain")";
    }
    for (int i = 0; i < 16000; ++i) {
        deepTree += "}]";
        deepSettings += "}";
    }
    deepTree += "}";
    deepSettings += "}";
    // Takes the place of the catalog that SetUp wrote; the second mount makes these addresses
    // known.
    Write("catalog.json", R"({"assets": [
        {"address": "Loop/Self", "path": "loop/Self.json"},
        {"address": "Loop/A", "path": "loop/A.json"},
        {"address": "Loop/B", "path": "loop/B.json"},
        {"address": "Loop/Deep", "path": "loop/Deep.json"},
        {"address": "Tree/Self", "path": "tree/Self.json"},
        {"address": "Tree/Outer", "path": "tree/Outer.json"},
        {"address": "Tree/Inner", "path": "tree/Inner.json"},
        {"address": "Tree/Deep", "path": "tree/Deep.json"}]})");
    Write("loop/Self.json", R"({"$type": "Chain", "next": {"$ref": "Loop/Self"}})");
    Write("loop/A.json", R"({"$type": "Chain", "next": {"$ref": "Loop/B"}})");
    Write("loop/B.json", R"({"$type": "Chain", "next": {"$ref": "Loop/A"}})");
    Write("loop/Deep.json", deepSettings);
    Write("tree/Self.json", R"({"name": "Self", "children": [{"$template": "Tree/Self"}]})");
    // The inner template sits one object further down, so the loop has to be noticed below the top
    // level of children as well.
    Write("tree/Outer.json",
          R"({"name": "Outer", "children": [{"name": "x", "children": [{"$template": "Tree/Inner"}]}]})");
    Write("tree/Inner.json", R"({"name": "Inner", "children": [{"$template": "Tree/Outer"}]})");
    Write("tree/Deep.json", deepTree);
    ASSERT_TRUE(ContentPack::Mount(root.string()));

    struct Case {
        const char* address;
        bool isTemplate;
        const char* log;
    };
    // The message lists the addresses in the order they were entered, beginning with the one asked
    // for: the loop of A and B reads A, B, A from one side and B, A, B from the other.
    const Case cases[] = {
        {"Loop/Self", false, "assets refer to themselves: Loop/Self -> Loop/Self"},
        {"Loop/A", false, "assets refer to themselves: Loop/A -> Loop/B -> Loop/A"},
        {"Loop/B", false, "assets refer to themselves: Loop/B -> Loop/A -> Loop/B"},
        {"Loop/Deep", false, "loop/Deep.json: nested deeper than 256 levels"},
        {"Tree/Self", true, "template 'Tree/Self' contains itself: Tree/Self -> Tree/Self"},
        {"Tree/Outer", true, "template 'Tree/Outer' contains itself: Tree/Outer -> Tree/Inner -> Tree/Outer"},
        {"Tree/Deep", true, "tree/Deep.json: nested deeper than 256 levels"},
    };
    const size_t before = World::Get().ObjectCount();
    for (const auto& c : cases) {
        LogCapture log;
        // Templates build objects and are instantiated; the Chain assets are loaded.
        if (c.isTemplate)
            EXPECT_EQ(nullptr, Addressables::InstantiateSync(c.address)) << c.address;
        else
            EXPECT_EQ(nullptr, Addressables::LoadAssetSync<Chain>(c.address)) << c.address;
        EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << c.address;
        World::Get().Tick();
        EXPECT_EQ(before, World::Get().ObjectCount()) << c.address;
    }
    // The same template twice side by side is no cycle.
    Write("catalog.json", R"({"assets": [{"address": "Tree/Fine", "path": "tree/Fine.json"},
        {"address": "Tree/Leaf", "path": "tree/Leaf.json"}]})");
    Write("tree/Leaf.json", R"({"name": "Leaf"})");
    Write("tree/Fine.json",
          R"({"name": "Fine", "children": [{"$template": "Tree/Leaf"}, {"$template": "Tree/Leaf"}]})");
    ASSERT_TRUE(ContentPack::Mount(root.string()));
    GameObject* fine = Addressables::InstantiateSync("Tree/Fine");
    ASSERT_NE(nullptr, fine);
    // Both copies of Leaf are there, so an address counts as a cycle only while it is still being
    // expanded.
    EXPECT_EQ(2, fine->transform()->childCount());
}

// Small files that expand: each template's children are copies of the next one, or a chain of
// templates each of which is a deep line of objects.
TEST_F(ContentPackTest, TreesThatExpandPastTheBuildLimitsAreRefusedWithTheFileNamed) {
    TarnTest::FailFast guard;
    std::string catalog = R"({"assets": [)";
    // Wide: level i holds ten copies of level i + 1, seven levels (10^7 objects).
    for (int i = 0; i < 7; ++i) {
        catalog += R"({"address": "Wide/)" + std::to_string(i) + R"(", "path": "wide/)" + std::to_string(i) +
                   R"(.json"},)";
        std::string children;
        // Level 6 gets no children, so fully expanded the tree would have 1 + 10 + ... + 1,000,000
        // = 1,111,111 objects. The comma goes before all copies but the first.
        for (int c = 0; c < 10 && i < 6; ++c)
            children +=
                std::string(c ? "," : "") + R"({"$template": "Wide/)" + std::to_string(i + 1) + R"("})";
        Write("wide/" + std::to_string(i) + ".json", R"({"name": "w", "children": [)" + children + "]}");
    }
    // Deep: 64 templates of 120 levels each, each nesting the next at its bottom (7,680 levels).
    for (int i = 0; i < 64; ++i) {
        const std::string n = std::to_string(i);
        catalog += R"({"address": "Deep/)" + n + R"(", "path": "deep/)" + n + R"(.json"},)";
        std::string tree = R"({"name": "d)" + n + "\"";
        // Adds 119 objects below the root, which makes 120 levels in the file.
        for (int level = 1; level < 120; ++level) tree += R"(, "children": [{"name": "l")";
        // Hangs the next template on the deepest object. This piece closes its own brackets, so
        // the loop below still closes the 119 levels and no more. The last file has nothing to
        // nest.
        if (i < 63) tree += R"(, "children": [{"$template": "Deep/)" + std::to_string(i + 1) + R"("}])";
        for (int level = 1; level < 120; ++level) tree += "}]";
        Write("deep/" + n + ".json", tree + "}");
    }
    // The entries added in the loops all end in a comma, so this one has to come last to close the
    // list properly.
    catalog += R"({"address": "Live", "path": "live.json"}]})";
    Write("live.json", R"({"name": "Live"})");
    Write("catalog.json", catalog);
    ASSERT_TRUE(ContentPack::Mount(root.string()));

    struct Case {
        const char* address;
        const char* log;
    };
    // Deep/0 fills levels 1 to 120 and Deep/1 levels 121 to 240, so level 257 falls inside Deep/2,
    // the file the message names. The wide tree passes 20000 objects while copies of the lowest
    // file are being added.
    const Case cases[] = {
        {"Wide/0", "\"children\" of 'w' in wide/6.json make the tree more than 20000 objects"},
        {"Deep/0", "\"children\" of 'l' in deep/2.json nest the tree deeper than 256 levels"},
    };
    const size_t before = World::Get().ObjectCount();
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(nullptr, Addressables::InstantiateSync(c.address)) << c.address;
        // Exactly one error: the build stops at the limit and the levels above do not report it
        // again.
        EXPECT_EQ(1, log.Count(LogType::Error)) << c.address;
        EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << c.address;
        World::Get().Tick();
        EXPECT_EQ(before, World::Get().ObjectCount()) << c.address;
    }

    // A live tree made deeper by code than a build may go is not copied.
    GameObject* top = Addressables::InstantiateSync("Live");
    ASSERT_NE(nullptr, top);
    GameObject* leaf = top;
    // Makes each object the child of the one before, 301 levels with the top. Creating them by
    // code is allowed; the limit is met when the tree is copied.
    for (int i = 0; i < 300; ++i) leaf = GameObject::Create("link", leaf->transform());
    LogCapture log;
    EXPECT_EQ(nullptr, Instantiate(top));
    EXPECT_TRUE(log.Contains(LogType::Error, "copy of 'Live(Clone)'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "deeper than 256 levels"));
    // Within the limits it is copied as before.
    EXPECT_NE(nullptr, Instantiate(leaf->transform()->parent()->gameObject()));
}
