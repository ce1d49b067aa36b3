#pragma once
// The cinema manager in a small scene (player, canvas, raw image, dynamic-text image) on the demo
// pack, with a cinema table of the test's own rows; everything the cinema does lands in one log
// in order: its texts and dynamic texts, audio events ("audio <name>") and sounds ("sound <key>").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

namespace CinemaTest {

using namespace Tarn;
using namespace Tarn::Cinemas;

inline constexpr float kDt = 0.25f;  // whole quarters: the video clock reads exact values

struct AudioEar {
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnAudio(const std::shared_ptr<Utilities::AudioEventSenderBase>& e) {
        Engine::Debug::Log("audio " + e->eventName);
    }
};

class CinemaRig : public ::testing::Test {
protected:
    void SetUp() override {
        branch = FlowTest::LoadDemo();
        ASSERT_NE(branch, nullptr);
        table = std::make_shared<CinemaSetting>();
        branch->Cinema = table;
        Vix::VixAudioManager::SetListener([](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot") Engine::Debug::Log("sound " + i.Key);
        });
        Utilities::DomainEvents::Register<&AudioEar::OnAudio>(&ear);
    }
    void TearDown() override { Vix::VixAudioManager::SetListener({}); }

    // A row of the test table, in group "T"; its clip is the demo's 10 s clip unless told.
    CinemaInfo& Row(const std::string& target, const std::string& path = "Videos/Ch1/Open") {
        if (table->Groups.empty()) table->Groups.emplace_back().Group = "T";
        CinemaInfo& info = table->Groups[0].Infos.emplace_back();
        info.Target = target;
        info.Path = path;
        return info;
    }

    // Builds the scene once the rows are written (the manager reads its table at first use).
    CinemaManager* Build(int prepareFrames = 1) {
        table->SyncData();
        auto* root = Engine::GameObject::Create("Cinema");
        root->SetActive(false);
        manager = root->AddComponent<CinemaManager>();
        player = root->AddComponent<Engine::VideoPlayer>();
        player->SetPrepareFrames(prepareFrames);
        auto* canvasGo = Engine::GameObject::Create("Canvas");
        canvasGo->transform()->SetParent(root->transform());
        canvas = canvasGo->AddComponent<Engine::Canvas>();
        auto* screen = Engine::GameObject::Create("Screen");
        screen->transform()->SetParent(canvasGo->transform());
        rawImage = screen->AddComponent<Engine::RawImage>();
        auto* textGo = Engine::GameObject::Create("DynamicText");
        textGo->transform()->SetParent(canvasGo->transform());
        textGo->AddComponent<Engine::Image>();
        dynamicText = textGo->AddComponent<CinemaDynamicText>();
        Engine::FieldRef<Engine::Ref<Engine::VideoPlayer>>(*manager, "m_videoPlayer") = player;
        Engine::FieldRef<Engine::Ref<Engine::Canvas>>(*manager, "m_canvas") = canvas;
        Engine::FieldRef<Engine::Ref<Engine::RawImage>>(*manager, "m_rawImage") = rawImage;
        root->SetActive(true);
        Tick();  // Start
        log.Clear();
        return manager;
    }

    void Tick(int frames = 1) { Engine::World::Get().RunFrames(frames, kDt); }
    // Ticks until the player's clock reads t (or a frame budget runs out).
    void RunTo(double t) {
        for (int i = 0; i < 200 && player->time() < t; ++i) Tick();
    }
    std::vector<std::string> Lines() const { return log.Messages(Engine::LogType::Log); }
    // The log lines that are the cinema's doing, without the load chatter.
    std::vector<std::string> Acts() const {
        std::vector<std::string> acts;
        for (const std::string& line : Lines())
            if (line.starts_with("[CinemaManager] Show") || line.starts_with("audio ") ||
                line.starts_with("sound "))
                acts.push_back(line);
        return acts;
    }

    Branchs::BranchInfo* branch = nullptr;
    std::shared_ptr<CinemaSetting> table;
    CinemaManager* manager = nullptr;
    Engine::VideoPlayer* player = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::RawImage* rawImage = nullptr;
    CinemaDynamicText* dynamicText = nullptr;
    AudioEar ear;
    Engine::LogCapture log;
};

}  // namespace CinemaTest
