#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/TarnLangVoiceMapper.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn;
using Languages::LanguageManager;

class LanguageManagerTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    Engine::LogCapture m_quiet;
    TarnTest::TempFolder m_data;
};

TEST_F(LanguageManagerTest, TheDeviceLanguagePicksTheFirstEntryListingItElseTheDefault) {
    const std::pair<const char*, const char*> cases[] = {{"Japanese", "ja"},
                                                         {"Chinese", "zh-TW"},
                                                         {"ChineseSimplified", "zh-CN"},
                                                         {"Klingon", "en"},
                                                         {"", "en"}};
    for (const auto& [system, key] : cases) {
        LanguageManager::I()->ChangeLanguageBySystem(system);
        EXPECT_EQ(LanguageManager::I()->TextLanguage(), key) << system;
    }
}

TEST_F(LanguageManagerTest, AChangeIsStoredAndAnnouncedOnceAndAnEmptyKeyMeansTheDefault) {
    std::vector<std::string> changes;
    static const char kKey = 0;
    Utilities::DomainEvents::Register<Languages::LanguageChangedEvent>(
        Utilities::DomainEvents::Handler<Languages::LanguageChangedEvent>::Make(
            &kKey, [&changes](const Languages::LanguageChangedEvent& e) { changes.push_back(e.language); }));
    LanguageManager* languages = LanguageManager::I();
    languages->ChangeLanguage("ja");
    languages->ChangeLanguage("ja");  // the current one: nothing
    EXPECT_EQ(Common::DeviceCacher::Language(), "ja");
    EXPECT_EQ(languages->VoiceLanguage(), "ja") << "the entry's voice while none is stored";
    languages->ChangeLanguage("");
    EXPECT_EQ(languages->TextLanguage(), "en");
    EXPECT_EQ(changes, (std::vector<std::string>{"ja", "en"}));
}

TEST_F(LanguageManagerTest, AStoredVoiceWinsAndItsChangeIsAnnounced) {
    std::vector<std::string> voices;
    static const char kKey = 0;
    Utilities::DomainEvents::Register<Languages::VoiceLanguageChangedEvent>(
        Utilities::DomainEvents::Handler<Languages::VoiceLanguageChangedEvent>::Make(
            &kKey,
            [&voices](const Languages::VoiceLanguageChangedEvent& e) { voices.push_back(e.language); }));
    LanguageManager* languages = LanguageManager::I();
    languages->ChangeLanguage("zh-CN");
    languages->ChangeVoiceLanguage("ja");
    languages->ChangeVoiceLanguage("ja");
    EXPECT_EQ(languages->VoiceLanguage(), "ja");
    EXPECT_EQ(voices, std::vector<std::string>{"ja"});
    const Languages::TarnLangVoiceMapper mapper;
    const std::pair<const char*, Vix::VoiceType> voiceOf[] = {
        {"zh-CN", Vix::VoiceType::ZH}, {"zh-TW", Vix::VoiceType::ZH}, {"ja", Vix::VoiceType::JP},
        {"en", Vix::VoiceType::EN},    {"fr", Vix::VoiceType::EN},    {"", Vix::VoiceType::EN}};
    for (const auto& [language, voice] : voiceOf) EXPECT_EQ(mapper.GetVoiceType(language), voice) << language;
}

}  // namespace
