#pragma once
// A fresh world over a temporary data folder, with the application facts the services read, and
// the publisher's analytics made as the shell scene makes it.
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/Shell/Configuration.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace TarnTest {

class ServicesFixture : public FreshWorld {
protected:
    ServicesFixture() { StartProcess(); }

    // What the front end sets at the start of a process.
    void StartProcess(std::string version = "1.0") {
        Engine::FileSystem::SetPersistentDataPath(temp.Path());
        Engine::Application::SetIdentifier("com.quay.tarn");
        Engine::Application::SetVersion(version);
        Engine::DeviceInfo::SetProductName("Tarn");
        Engine::DeviceInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
        SetOnline(true);
    }
    // A new process over the same data folder.
    void Restart(std::string version = "1.0") {
        world().Reset();
        StartProcess(std::move(version));
    }
    static void SetOnline(bool online) {
        Engine::Application::SetInternetReachability(
            online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : Engine::NetworkReachability::NotReachable);
    }

    QuayDemo::Analytics::EventTrackerAPI* MakeTracker(bool enabled = true,
                                                      std::string eventSource = "mq_tarn") {
        auto trackerConfig = std::make_shared<QuayDemo::Analytics::EventTrackerAPIConfig>();
        trackerConfig->eventSource = std::move(eventSource);
        trackerConfig->writeKey = "secret-write-key";
        auto appConfig = std::make_shared<QuayDemo::DemoAppConfig>();
        appConfig->eventTrackerApiConfig = trackerConfig;
        appConfig->gameSceneName = "_Main";
        world().BeginBuild();
        auto* go = world().CreateGameObject("Shell");
        auto* config = go->AddComponent<QuayDemo::Configuration>();
        config->appConfig = appConfig;
        auto* api = go->AddComponent<QuayDemo::Analytics::EventTrackerAPI>();
        api->config = config;
        api->analyticsEnabled = enabled;
        world().EndBuild({go});
        world().Tick();  // Start
        return api;
    }

    // The names of the delivered events, in order.
    static std::vector<std::string> Delivered(const QuayDemo::Analytics::EventTrackerAPI* api) {
        std::vector<std::string> names;
        for (const auto& e : api->Client()->Delivered()) names.push_back(e.name);
        return names;
    }

    TempFolder temp;
};

}  // namespace TarnTest
