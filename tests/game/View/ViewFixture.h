/*
 * Builds views, their camera templates and a view manager in code, so that the tests need no
 * stored scene. The fixture first resets the world and the device state, which are process-wide; a
 * test then makes views with MakeView and passes them to MakeManager, which joins them to the
 * shared setup and initialises the manager. Tests that depend on a named transition call
 * UseTransitions too. Tick runs world frames, which is how work put off to a later frame gets done
 * before the assertions.
 */
#pragma once
// Views built in code: a camera template, views of it, a view manager holding them, and helpers
// to read the cameras. Every test gets a fresh world (and a fresh data folder for the chapter the
// music overrides read).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Settings/SettingManager.h"
#include "game/Transitions/DummyTransitionHandler.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/Transitions/TransitionSetting.h"
#include "game/View/OverlayView.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"
#include "game/View/ViewSetup.h"
#include "tests/TempFolder.h"

namespace ViewTest {

using namespace Tarn;
using Engine::Quaternion;
using Engine::Vector3;

// A camera template posed at (0, 1, 0), turned 30 degrees about y.
inline std::shared_ptr<Engine::Prefab> CameraTemplate(const std::string& name = "Cam") {
    // The name is spliced into the JSON text unescaped, so it must not contain quotes or
    // backslashes.
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({
        "name": ")" + name + R"(",
        "transform": {"position": [0, 1, 0], "rotation": [0, 30, 0]},
        "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "AudioListener"},
                       {"$type": "PhysicsRaycaster"}]})"));
    return std::make_shared<Engine::Prefab>(tree, name);
}

// The result keeps the type V, so a test can call members that only a derived view has, such as
// JoinFocus on an OverlayView. The template is named after the view: "Closeup" gets "CloseupCam".
template <class V = View>
std::shared_ptr<V> MakeView(const std::string& name, bool visible = false) {
    auto view = std::make_shared<V>();
    view->SetName(name);
    view->cameraPrefab = CameraTemplate(name + "Cam");
    view->defaultVisble = visible;
    return view;
}

class ViewFixture : public ::testing::Test {
protected:
    // m_temp is already constructed here, because members are initialised before the constructor
    // body runs.
    ViewFixture() {
        Engine::World::Get().Reset();
        Engine::FileSystem::SetPersistentDataPath(m_temp.Path());
        Common::DeviceCacher::Reset();
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Release, false);
        setup = std::make_shared<ViewSetup>();
    }
    // The body runs before the members are destroyed, so the world is emptied while the setup and
    // the temporary folder still exist.
    ~ViewFixture() override {
        Common::DeviceCacher::Reset();
        Engine::World::Get().Reset();
    }

    // Installs a new FlowData on each call, so a test can change the chapter between two steps.
    static void SetChapter(Common::Chapter chapter) {
        Common::DeviceCacher::SetFlowData(Branchs::Branch::Production,
                                          std::make_shared<Common::FlowData>(chapter), false);
    }

    // A manager over `views` (the first is Default), initialised with `handler`.
    ViewManager* MakeManager(
        std::vector<std::shared_ptr<View>> views,
        std::shared_ptr<ITransitionHandler> handler = std::make_shared<TransitionHandler>()) {
        setup->views = std::move(views);
        auto* go = Engine::GameObject::Create("ViewManager");
        manager = go->AddComponent<ViewManager>();
        // Init makes Default the active view, so the fields are filled before it is called.
        manager->m_viewSetup = setup;
        manager->m_vcamSetting = std::make_shared<VirtualCameraSettings>();
        // An empty list leaves Default null; front() on an empty vector would be undefined.
        manager->Default = setup->views.empty() ? nullptr : setup->views.front();
        manager->Init(std::move(handler));
        return manager;
    }

    struct Row {
        std::string target;  // key "Transition/Common/<target>"
        std::string type;
        float duration;
    };
    // The demo pack's branch with its transition table replaced by these rows and this default.
    std::shared_ptr<TransitionSetting> UseTransitions(std::string defaultKey, const std::vector<Row>& rows) {
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that has a result.
        EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        auto* settings = Settings::SettingManager::I();
        settings->SetCurrent(Branchs::Branch::Production);
        settings->LoadBranchInfo(Branchs::Branch::Production, true);
        Branchs::BranchInfo* branch = settings->Branch();
        auto table = std::make_shared<TransitionSetting>();
        table->defaultTransitionKey = std::move(defaultKey);
        TransitionGroup group;
        group.Group = "Common";
        for (const Row& r : rows) {
            TransitionParam p;
            p.Target = r.target;
            p.TransitionType = r.type;
            p.Duration = r.duration;
            group.Infos.push_back(p);
        }
        table->AddGroup(group);
        if (branch) branch->Transition = table;
        return table;
    }

    static void Tick(int frames = 1) { Engine::World::Get().RunFrames(frames); }

    std::shared_ptr<ViewSetup> setup;
    // Null until MakeManager has run. The fixture never deletes it.
    ViewManager* manager = nullptr;

private:
    TarnTest::TempFolder m_temp;
};

inline float Yaw(const ViewCamera* c) {
    return c->transform()->rotation().eulerAngles().y;
}

}  // namespace ViewTest
