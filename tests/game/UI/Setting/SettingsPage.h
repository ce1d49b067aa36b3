#pragma once
// The demo pack's settings page, built from its template over the pack's settings, texts and
// audio, with a fresh save, the popup registry and an input manager. Presses reach the sliders
// through the event system's handlers at the screen point of a value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/Setting/LanguageUIHandler.h"
#include "game/UI/Setting/SystemSettingController.h"
#include "game/UI/Setting/SystemSettingDisplay.h"
#include "game/UI/Setting/VoiceLanguageUIHandler.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace TarnTest {

class SettingsPage : public FreshWorld {
protected:
    using Branch = Tarn::Branchs::Branch;
    using Env = Tarn::Common::BuildEnvironment;

    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Tarn::Settings::LoadStartupSettings());
        Tarn::Common::DeviceCacher::Reset();
        Tarn::Common::DeviceCacher::Init(Branch::Production, Env::Release, true);
        auto* settings = Tarn::Settings::SettingManager::I();
        settings->SetCurrent(Branch::Production);
        settings->LoadBranchInfo(Branch::Production, true);
        ASSERT_NE(settings->Branch(), nullptr);
        Vix::VixAudioManager::I()->Init(settings->Branch()->Audio, "English");
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            heard.push_back(i.Operation + " " + i.Key + (i.Detail.empty() ? "" : " " + i.Detail));
        });
        Tarn::Languages::LanguageManager::I()->ChangeLanguage("English");
        Engine::GameObject::Create("Input")->AddComponent<Tarn::Inputs::InputManager>();
        popups = Engine::GameObject::Create("Popups")->AddComponent<Tarn::UI::PopupUIHandler>();
        popups->Init();
        Tarn::UI::UIManager::I()->m_popupUIController = popups;
        world().Tick();
    }
    void TearDown() override {
        Vix::VixAudioManager::SetListener(nullptr);
        Tarn::Common::DeviceCacher::Reset();
        Engine::ContentPack::Unmount();
    }

    // The page from the template; `before` runs on it before Init (scene data of a variant).
    Tarn::UI::SystemSettingController* Build(
        std::function<void(Tarn::UI::SystemSettingController&)> before = {}) {
        auto prefab = Engine::Addressables::LoadAssetSync<Engine::Prefab>("UI/SystemSetting");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return nullptr;
        Engine::GameObject* go = Engine::Instantiate(*prefab, nullptr);
        page = go->GetComponent<Tarn::UI::SystemSettingController>();
        display = go->GetComponent<Tarn::UI::SystemSettingDisplay>();
        if (before) before(*page);
        page->Init([this] { ++returned; });
        world().Tick();
        return page;
    }
    void Open() {
        page->Show();
        world().Tick();
    }

    // The screen point of a value along a horizontal slider with no canvas above it.
    static Engine::Vector2 At(Engine::Slider* s, float value) {
        const Engine::Vector3 p = s->transform()->position();
        return {p.x + (value - 0.5f) * s->rectTransform()->rect().width, p.y};
    }
    void Press(Engine::Slider* s, float value) {
        m_pointer = Engine::PointerEventData();
        m_pointer.position = At(s, value);
        Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
            s->gameObject(), &Engine::IPointerDownHandler::OnPointerDown, m_pointer);
    }
    // Dragged to exactly this value (a drag sets the value it reaches).
    static void DragTo(Engine::Slider* s, float value) { s->SetValue(value); }
    void Release(Engine::Slider* s) {
        Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(
            s->gameObject(), &Engine::IPointerUpHandler::OnPointerUp, m_pointer);
    }
    bool Heard(const std::string& fragment) const {
        for (const std::string& line : heard)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The stored options as the next start reads them from the save file.
    static Tarn::Common::DeviceData Restarted() {
        Tarn::Common::DeviceCacher::Reset();
        Tarn::Common::DeviceCacher::Init(Branch::Production, Env::Release, true);
        return Tarn::Common::DeviceCacher::DeviceData();
    }

    TempFolder m_data;
    Tarn::UI::PopupUIHandler* popups = nullptr;
    Tarn::UI::SystemSettingController* page = nullptr;
    Tarn::UI::SystemSettingDisplay* display = nullptr;
    std::vector<std::string> heard;
    int returned = 0;

private:
    Engine::PointerEventData m_pointer;
};

}  // namespace TarnTest
