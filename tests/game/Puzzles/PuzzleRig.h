/*
 * Gives puzzle tests a fixture that turns short row descriptions into a running puzzle manager.
 * Build writes the templates and their catalog, mounts them, swaps the table into the demo branch,
 * then sets up views, back stack, input and manager in that order. Load, Enter and Puzzle
 * afterwards address a row by its bare target name, and Saw searches the messages logged since
 * Build ended. Build has to come first, because the pointers the helpers use are null until then.
 */
#pragma once
// A puzzle manager in a small world: the panorama view (default), the full-screen puzzle view
// (its camera has a 2D raycaster), the popup view, a root for instances and the canvas template;
// the demo pack's branch with its puzzle table replaced by rows of the test's own, whose
// templates live in a temporary content pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Panoramas/PanoramaBackHandle.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/OverlayView.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFlow/ControllerRig.h"
#include "tests/game/View/ViewFixture.h"

namespace PuzzleTest {

using namespace Tarn;
using namespace Tarn::Puzzles;

// Template bodies by kind.
inline std::string CanvasPuzzle(const std::string& name, const std::string& type = "PuzzleBase") {
    // The name and type are spliced into the JSON unescaped, so a quote or backslash in either
    // would break the template. CanvasPuzzle("Lock") yields an object named Lock with a PuzzleBase
    // and a child Dial that carries an Image.
    return R"({"name": ")" + name + R"(", "components": [{"$type": ")" + type +
           R"("}], "children": [{"name": "Dial", "components": [{"$type": "Image"}]}]})";
}
// The child here is a virtual camera where CanvasPuzzle has an image; the component type is fixed.
inline std::string CameraPuzzle(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "PuzzleBase"}],
               "children": [{"name": "VCam", "components": [{"$type": "VirtualCamera"}]}]})";
}

// One row of the test's table. All fields but the target have defaults, so a test spells out only
// what matters to it.
struct Plan {
    std::string target;  // key "Puzzle/T/<target>"
    PuzzleType type = PuzzleType::Normal;
    std::string body{};  // template; empty: the row has no Path
    PuzzleFeatureFlag flags = PuzzleFeatureFlag::UIRaycast;
    // A fresh PuzzleInfo has NoEntry, Hidden and NoEntry here; a planned row has none of these
    // unless the test asks for them.
    PuzzleEnterData enter{PuzzleEnterType::BackButton, PuzzleEnterType::CloseButton,
                          PuzzleEnterType::BackButton};
    std::string npKey{};
    // Both exit times are non-zero, where a fresh PuzzleInfo has 0 for each.
    PuzzleTimeInfo time{0.5f, 0.3f};
};

// Must agree with the key SyncData derives from the group name: Build names its group T, so target
// Lock is found under Puzzle/T/Lock.
inline std::string Key(const std::string& target) {
    return "Puzzle/T/" + target;
}

class PuzzleRig : public ViewTest::ViewFixture {
protected:
    // Build hands the back stack the address of a member, so it has to come off before the members
    // are destroyed. back is still null if Build never got that far, and the BackManager may
    // already be gone.
    ~PuzzleRig() override {
        if (back && !Inputs::BackManager::IsDestroyed()) back->Pop_Function(&panoramaHandle);
    }
    // A failed ASSERT leaves Build but not the test that called it, so the members set further
    // down are then still null.
    void Build(const std::vector<Plan>& rows) {
        branch = FlowTest::LoadDemo();
        ASSERT_NE(branch, nullptr);
        auto table = std::make_shared<PuzzleSetting>();
        PuzzleGroup group;
        group.Group = "T";
        std::string catalog = R"({"assets": [)";
        namespace fs = std::filesystem;
        // An ofstream doesn't create missing directories, so the folder has to exist before the
        // first template is written.
        fs::create_directories(m_pack.Path() / "puzzles");
        bool first = true;
        for (const Plan& r : rows) {
            PuzzleInfo info(r.target);
            info.puzzleType = r.type;
            info.featureFlag = r.flags;
            info.Enter = r.enter;
            info.NPKey = r.npKey;
            info.Time = r.time;
            // Every hook gets an address made from the target and the hook's name, for example
            // OS/Lock_Start, so two hooks or two rows can't be mistaken for each other in the log.
            info.osData.Before_Start = "OS/" + r.target + "_BeforeStart";
            info.osData.Current_Start = "OS/" + r.target + "_Start";
            info.osData.After_Start = "OS/" + r.target + "_AfterStart";
            info.osData.Before_End = "OS/" + r.target + "_BeforeEnd";
            info.osData.Current_Pending = "OS/" + r.target + "_Pending";
            info.osData.After_End = "OS/" + r.target + "_AfterEnd";
            info.osData.Current_End = "OS/" + r.target + "_End";
            info.osData.Current_FinalStep = "OS/" + r.target + "_FinalStep";
            info.osData.Current_Failure = "OS/" + r.target + "_Failure";
            // A row without a body gets neither a Path nor a catalog entry.
            if (!r.body.empty()) {
                info.Path = "Templates/T/" + r.target;
                // The temporary stream closes at the end of the statement, so the file is complete
                // before the pack is mounted.
                std::ofstream(m_pack.Path() / "puzzles" / (r.target + ".json")) << r.body;
                // The comma goes in front of each entry but the first, which keeps the JSON valid
                // for any number of templates. Lock gives address Templates/T/Lock and path
                // puzzles/Lock.json.
                catalog += std::string(first ? "" : ",") + R"({"address": ")" + info.Path +
                           R"(", "path": "puzzles/)" + r.target + R"(.json"})";
                first = false;
            }
            group.Infos.push_back(info);
        }
        std::ofstream(m_pack.Path() / "catalog.json") << catalog << "]}";
        table->AddGroup(group);
        // Runs once the rows are in the table, since it stamps the group name that their keys are
        // built from.
        table->SyncData();
        table->oneTouchSound = "SFX/OneTouch";
        // In place ahead of manager->Init(true), which lists the table's rows as Before.
        branch->Puzzle = table;
        ASSERT_TRUE(Engine::ContentPack::Mount(m_pack.Path().string()));

        panorama = ViewTest::MakeView("Panorama", true);
        puzzleView = ViewTest::MakeView("Puzzle");
        auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PuzzleCam",
            "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "Physics2DRaycaster"}]})"));
        puzzleView->cameraPrefab = std::make_shared<Engine::Prefab>(tree, "PuzzleCam");
        popup = ViewTest::MakeView<OverlayView>("PuzzlePopup");
        setup->views = {panorama, puzzleView, popup};
        views = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        views->m_viewSetup = setup;
        views->m_vcamSetting = std::make_shared<VirtualCameraSettings>();
        views->m_vcamSetting->bindings = {{puzzleView, 20, 21, 1}};
        views->Default = panorama;
        views->Init(std::make_shared<TransitionHandler>());
        back = Inputs::BackManager::I();
        back->Push_Function(&panoramaHandle);  // brings the panorama view back when it is the top again
        input = Inputs::InputManager::I();
        NPManager::I()->Init(nullptr);

        auto* go = Engine::GameObject::Create("PuzzleManager");
        // Inactive until the view, popup, root and canvas template are set, so nothing that runs
        // on activation finds them null.
        go->SetActive(false);
        manager = go->AddComponent<PuzzleManager>();
        manager->m_view = puzzleView;
        manager->m_popupView = popup;
        manager->m_root = Engine::GameObject::Create("Puzzles");
        auto canvas = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PuzzleCanvas",
            "components": [{"$type": "Canvas"}, {"$type": "CanvasGroup"}, {"$type": "GraphicRaycaster"}]})"));
        manager->m_canvasPrefab = std::make_shared<Engine::Prefab>(canvas, "PuzzleCanvas");
        go->SetActive(true);
        manager->Init(true);
        // Created last, so the messages raised while setting up are not in it.
        bus = std::make_unique<FlowTest::BusLog>();
    }

    // Load with create, driven to its end.
    void Load(const std::string& target) {
        auto t = manager->Load(Key(target), true);
        Tick(3);
        ASSERT_TRUE(t.IsCompleted());
    }
    // Enter, driven until the transition has ended.
    void Enter(const std::string& target, int frames = 5) {
        // An unfinished task is reported but doesn't stop the test; a longer transition needs a
        // larger frames value.
        auto t = manager->EnterPuzzle(Key(target));
        Tick(frames);
        EXPECT_TRUE(t.IsCompleted()) << target;
    }
    PuzzleBase* Puzzle(const std::string& target) const { return manager->GetPuzzle(Key(target)); }
    // Answers false while there is no log yet, that is before Build has finished.
    bool Saw(const std::string& line) const { return bus && bus->Saw(line); }
    // The key serves as object name and as handler key, and is set before registering. Activation
    // comes last, so the point ends up active whatever the display update did.
    NPHandlerBase* MakePoint(const std::string& key) {
        Engine::GameObject* go = Engine::GameObject::Create(key);
        auto* np = go->AddComponent<NPOHandler>();
        np->SetKey(key);
        np->RegisterAndUpdateDisplay();
        go->SetActive(true);
        return np;
    }

    Branchs::BranchInfo* branch = nullptr;
    // The back stack holds its address from Build until the destructor pops it.
    Panoramas::PanoramaBackHandle panoramaHandle;
    std::shared_ptr<View> panorama;
    std::shared_ptr<View> puzzleView;
    std::shared_ptr<OverlayView> popup;
    ViewManager* views = nullptr;
    PuzzleManager* manager = nullptr;
    Inputs::BackManager* back = nullptr;
    Inputs::InputManager* input = nullptr;
    std::unique_ptr<FlowTest::BusLog> bus;
    Engine::LogCapture log;

private:
    TarnTest::TempFolder m_pack;
};

}  // namespace PuzzleTest
