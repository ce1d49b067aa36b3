/*
 * Drives the UI manager over a throwaway content pack of three small root templates and follows a
 * root through its life. A load instantiates the root, calls back while the bound pieces are still
 * inside it, and then moves them to the layer slots their bindings name. The fixture writes and
 * mounts the pack before a test asks for a root, and gives the manager four layers with a slot for
 * each loadable kind. Further tests cover unloading, a second load during a slow fetch, kinds that
 * cannot be loaded, and the small start-up calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/ui/Canvas.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Layer/UILayer.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn::UI;

// Three small root templates in a pack of their own, each binding pieces to layers.
const char* kCatalog = R"({"assets": [
  {"address": "UI/CommonUI", "path": "Common.json"},
  {"address": "UI/OutgameUI", "path": "Outgame.json"},
  {"address": "UI/IngameUI", "path": "Ingame.json"}]})";
// The two pieces go to different layers, Top to Overall and Low to Lower, so a move that put a
// whole root on one layer would show.
const char* kCommon = R"({"name": "Common", "components": [{"$type": "CommonUI", "bindings": [
  {"Layer": "Overall", "TargetObj": {"$object": "Top"}}, {"Layer": "Lower", "TargetObj": {"$object": "Low"}}]}],
  "children": [{"name": "Top"}, {"name": "Low"}]})";
const char* kOutgame = R"({"name": "Outgame", "components": [{"$type": "OutgameUI", "bindings": [
  {"Layer": "Lower", "TargetObj": {"$object": "Home"}}]}], "children": [{"name": "Home"}]})";
// The child named Lower is used twice: the field refers to its component, and a binding moves its
// object to a layer. The field must therefore still resolve after the object has left the root.
// Nothing is given for a middle part, which the null check on Middle relies on.
const char* kIngame = R"({"name": "Ingame", "components": [{"$type": "IngameUI",
  "Lower": {"$object": "Lower", "$component": "IngameUI_Lower"}, "bindings": [
  {"Layer": "Lower", "TargetObj": {"$object": "Lower"}}, {"Layer": "Upper", "TargetObj": {"$object": "Bar"}}]}],
  "children": [{"name": "Lower", "components": [{"$type": "IngameUI_Lower"}]}, {"name": "Bar"}]})";

class UIManagerTest : public TarnTest::FreshWorld {
protected:
    UIManagerTest() {
        Write("catalog.json", kCatalog);
        Write("Common.json", kCommon);
        Write("Outgame.json", kOutgame);
        Write("Ingame.json", kIngame);
        // EXPECT is needed here: the ASSERT macros contain a return statement that a constructor
        // does not accept. A failed mount is recorded and the setup goes on.
        EXPECT_TRUE(Engine::ContentPack::Mount(m_pack.Path().string()));
        ui = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        for (LayerType type : {LayerType::Overall, LayerType::Upper, LayerType::Middle, LayerType::Lower}) {
            Engine::GameObject* go = Engine::GameObject::Create(Engine::Format("Layer {0}", type));
            go->AddComponent<Engine::Canvas>();
            UILayer* layer = go->AddComponent<UILayer>();
            layer->Layer = type;
            layer->Common = Slot(go, "Common");
            layer->Outgame = Slot(go, "Outgame");
            layer->Ingame = Slot(go, "Ingame");
            ui->m_layers.emplace_back(layer);
        }
    }
    // Latency and the mounted pack are static state that would otherwise reach the next test. The
    // body runs before the members are destroyed, so the pack is unmounted while m_pack still
    // exists.
    ~UIManagerTest() override {
        Engine::Addressables::SetSimulatedLatencyFrames(0);
        Engine::ContentPack::Unmount();
    }
    // The stream is a temporary, destroyed at the end of the statement; that flushes and closes
    // the file, so it is complete before Mount reads it.
    void Write(const char* name, const char* text) { std::ofstream(m_pack.Path() / name) << text; }
    static Engine::GameObject* Slot(Engine::GameObject* layer, const char* name) {
        Engine::GameObject* slot = Engine::GameObject::Create(name);
        slot->transform()->SetParent(layer->transform());
        return slot;
    }
    // Looks the slot up in the manager's own list, so the expected parent is the very object the
    // manager was given. A layer that is not in the list gives null.
    Engine::Transform* SlotOf(LayerType layer, UIType type) const {
        for (const auto& l : ui->m_layers)
            if (l->Layer == layer) return l->Slot(type)->transform();
        return nullptr;
    }
    // The object of the loaded root's tree with the name, wherever it sits now.
    static Engine::GameObject* Named(const char* name) { return Engine::GameObject::Find(name); }

    TarnTest::TempFolder m_pack;
    UIManager* ui = nullptr;
    Engine::LogCapture log;
};

// Two moments of one load are compared: in the callback the pieces are children of the root, and
// after LoadCommon returns they sit in the slots. With no latency set, the load finishes inside
// the call, so no tick is needed before the checks.
TEST_F(UIManagerTest, CommonCallsBackInsideItsRootThenSetsUpThePopupsAndMovesItsPieces) {
    Engine::GameObject* popups = Engine::GameObject::Create("Popups");
    Engine::Canvas* drawCanvas = popups->AddComponent<Engine::Canvas>();
    // Starts disabled, so finding it still disabled in the callback tells that nothing has enabled
    // it by then.
    drawCanvas->SetEnabled(false);
    ui->m_popupUIController = popups->AddComponent<PopupUIHandler>();
    ui->m_popupUIController->drawCanvas = drawCanvas;
    ui->m_popupUIController->blurImageController =
        Engine::GameObject::Create("Blur")->AddComponent<TarnTranslucentBlurImage>();
    int called = 0;
    ui->LoadCommon([&] {
        ++called;
        ASSERT_NE(ui->CommonUI(), nullptr);
        EXPECT_FALSE(drawCanvas->enabled());  // the popup registry is not set up yet
        EXPECT_EQ(Named("Top")->transform()->parent(), ui->CommonUI()->transform());
        EXPECT_EQ(Named("Low")->transform()->parent(), ui->CommonUI()->transform());
    });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ui->CommonUI()->transform()->parent(), ui->transform());  // no root in the info
    EXPECT_EQ(Named("Top")->transform()->parent(), SlotOf(LayerType::Overall, UIType::Common));
    EXPECT_EQ(Named("Low")->transform()->parent(), SlotOf(LayerType::Lower, UIType::Common));
    ui->LoadCommon([&] { ++called; });  // loaded: nothing, no call
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ui->Outgame(), nullptr);  // not loaded: null
    EXPECT_EQ(ui->IngameUI(), nullptr);
    EXPECT_EQ(ui->Ingame_Lower(), nullptr);
}

// Both roots put a piece on the Lower layer, Home in the Outgame slot and Lower in the Ingame
// slot. Unloading must therefore go by root; clearing by layer would take Home as well.
TEST_F(UIManagerTest, UnloadingTheInGameRootTakesItsPiecesAndLeavesTheOthersOnTheLayers) {
    int called = 0;
    ui->LoadOutgame([&] { ++called; });
    ui->LoadIngame([&] {
        ++called;
        // The parts are initialised first; the pieces are still inside the root.
        ASSERT_NE(ui->Ingame_Lower(), nullptr);
        EXPECT_EQ(Named("Bar")->transform()->parent(), ui->IngameUI()->transform());
    });
    EXPECT_EQ(called, 2);
    // Held as Ref because it tests false once its object is destroyed, which a raw pointer could
    // not tell after the tick below.
    Engine::Ref<Engine::GameObject> home(Named("Home")), bar(Named("Bar")), lower(Named("Lower"));
    Engine::Ref<Engine::GameObject> ingame(ui->IngameUI()->gameObject());
    EXPECT_EQ(home->transform()->parent(), SlotOf(LayerType::Lower, UIType::Outgame));
    EXPECT_EQ(lower->transform()->parent(), SlotOf(LayerType::Lower, UIType::Ingame));
    EXPECT_EQ(bar->transform()->parent(), SlotOf(LayerType::Upper, UIType::Ingame));
    // The answer does not go by equal names: asked for Overall, the manager gives the root's Lower
    // part.
    EXPECT_EQ(ui->GetOSUIBase(LayerType::Overall), ui->Ingame_Lower());
    EXPECT_EQ(ui->GetOSUIBase(LayerType::Middle), nullptr);  // the root has no middle part

    // The manager forgets the root at once, while the destruction is checked after a tick. The
    // pieces are no longer children of the root by now, yet they have to go with it.
    ui->UnloadAsset(UIType::Ingame);
    EXPECT_FALSE(ui->IsLoaded(UIType::Ingame));
    EXPECT_EQ(ui->IngameUI(), nullptr);
    world().Tick();
    EXPECT_FALSE(ingame);
    EXPECT_FALSE(lower);
    EXPECT_FALSE(bar);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->transform()->parent(), SlotOf(LayerType::Lower, UIType::Outgame));
    ui->UnloadAsset(UIType::Ingame);    // not loaded: nothing
    ui->LoadIngame([&] { ++called; });  // and it loads again
    EXPECT_EQ(called, 3);
}

// The second callback adds 10 where the first adds 1, so the total names the culprit: 1 is the
// first alone, 10 the second alone, 11 both.
TEST_F(UIManagerTest, ASecondLoadWhileTheFirstFetchesDoesNothing) {
    Engine::Addressables::SetSimulatedLatencyFrames(3);
    int called = 0;
    ui->LoadIngame([&] { ++called; });
    EXPECT_TRUE(ui->IsLoading(UIType::Ingame));
    EXPECT_FALSE(ui->IsLoaded(UIType::Ingame));
    ui->LoadIngame([&] { called += 10; });
    // Five frames outlast the latency of three, so the fetch is over when the count is read.
    world().RunFrames(5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(ui->IsLoading(UIType::Ingame));
    EXPECT_EQ(Engine::FindObjectsOfType<IngameUI>().size(), 1u);
}

TEST_F(UIManagerTest, AKindWithoutInfoOrTemplateLoadsNothingAndNeverCallsBack) {
    int called = 0;
    // The other tests load without adding infos, so the manager brings its own; they are cleared
    // to leave Common without one.
    ui->m_infos.clear();
    ui->LoadCommon([&] { ++called; });
    EXPECT_FALSE(ui->IsLoaded(UIType::Common));
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "[UIManager]"));  // silently
    // The pack's catalog has no such address. The loading flag has to fall after the failure,
    // because a load is ignored while one of its kind is under way and the kind could not be tried
    // again.
    ui->m_infos.push_back({UIType::Outgame, "UI/Nowhere", {}});
    ui->LoadOutgame([&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(ui->IsLoaded(UIType::Outgame));
    EXPECT_FALSE(ui->IsLoading(UIType::Outgame));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[UIManager]"));
}

TEST_F(UIManagerTest, StartUpCallsAndTheCurrentRoot) {
    int called = 0;
    // The callback comes once although this test has not called LoadIngame.
    ui->InitIngame([&] { ++called; });
    EXPECT_EQ(called, 1);
    Engine::GameObject* bugReport = Engine::GameObject::Create("BugReport");
    ui->m_bugReport = bugReport;
    ui->InitBugReport(false);
    EXPECT_FALSE(bugReport->activeSelf());
    ui->InitBugReport(true);
    EXPECT_TRUE(bugReport->activeSelf());
    EXPECT_EQ(ui->Camera(), nullptr);           // no UI view
    EXPECT_EQ(ui->Current(), UIType::Unknown);  // until the game flow says
    ui->SetCurrent(UIType::Ingame);
    EXPECT_EQ(ui->Current(), UIType::Ingame);
}

}  // namespace
