/*
 * Gets a run ready before its front end starts, and holds the objects that bound or record it.
 * SetUpPlatform comes first: it picks the data folder and leaves the language keys in a static,
 * which PrepareRun reads once the pack and its settings are loaded and the keys can be checked.
 * The frame limits hook into the world's frame phases and count from the moment they are set.
 * Failures found here print a "tarn:" line to stderr and come back as false, or through Ok() for
 * the sound file.
 */
#include "app/RunSetup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileSink.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/ui/Font.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Common/SDK/LocalStoreSdk.h"
#include "game/Common/SDK/ThirdPartyPluginController.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::App {

bool LoadRunScript(const Options& options, std::optional<Engine::InputScript>& script) {
    // Cleared first, so without --script the caller gets true and an empty optional: true alone
    // does not mean there is a script to play.
    script.reset();
    if (options.script.empty()) return true;
    std::string error;
    script = Engine::InputScript::Load(options.script.string(), &error);
    if (!script) std::fprintf(stderr, "tarn: %s\n", error.c_str());
    return script.has_value();
}

namespace {
struct LanguageChoice {
    std::string text, voice;
};
LanguageChoice& Choice() {
    static LanguageChoice choice;
    // This static exists for its initialiser, which registers the reset on the first call and not
    // again; a world reset then puts both keys back to empty.
    [[maybe_unused]] static const bool reset =
        Engine::WorldReset::Register([] { choice = LanguageChoice(); });
    return choice;
}

// The --language and --voice-language keys written into the stored device options of the pair
// the start-up will open, so that the game starts in them as after a choice in the pickers. A
// key the pack has no language for is refused.
bool StoreLanguageChoice() {
    const LanguageChoice& choice = Choice();
    // With neither option given nothing is written, so a choice stored by an earlier run in the
    // same data folder stays.
    if (choice.text.empty() && choice.voice.empty()) return true;
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    const Languages::LanguageSetting* languages = game ? game->Language.get() : nullptr;
    // Both keys are checked before anything is saved: a good --language beside an unknown
    // --voice-language stores neither. When no language setting is loaded, a non-empty key is
    // refused too, with an empty list of known ones.
    for (const auto& [option, key] :
         {std::pair{"--language", choice.text}, {"--voice-language", choice.voice}}) {
        if (key.empty() || (languages && languages->Find(key))) continue;
        std::string known;
        for (const std::string& k : languages ? languages->AllKeys() : std::vector<std::string>())
            known += (known.empty() ? "" : ", ") + k;
        std::fprintf(stderr, "tarn: %s: the pack has no language '%s' (it has: %s)\n", option, key.c_str(),
                     known.c_str());
        return false;
    }
    const Branchs::Branch branch =
        game && game->Debugger ? game->Debugger->Mode : Branchs::Branch::Production;
    const Common::BuildEnvironment environment = game && game->Debugger && game->Debugger->BuildSetting
                                                     ? game->Debugger->BuildSetting->Environment
                                                     : Common::BuildEnvironment::Develop;
    // Read, change and write back, so the other stored options survive, and a key that was not
    // given leaves its field as it was.
    Common::DeviceData data = Common::DeviceRecordHelper::GetDeviceData(branch, environment);
    if (!choice.text.empty()) data.Language = choice.text;
    if (!choice.voice.empty()) data.VoiceLanguage = choice.voice;
    Common::DeviceRecordHelper::SaveDeviceData(branch, environment, data);
    return true;
}
}  // namespace

bool PrepareRun(const std::filesystem::path& content) {
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec)) {
        std::fprintf(stderr, "tarn: content pack not found: %s\n", content.string().c_str());
        return false;
    }
    Engine::Debug::SetEcho(false);
    // Added before the pack is mounted, so that what mounting and loading log already reaches
    // stderr with its prefix.
    Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        const char* tag = e.type == Engine::LogType::Log       ? ""
                          : e.type == Engine::LogType::Warning ? "warning: "
                                                               : "error: ";
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    });
    Tarn::UpdateManager::I();
    // The bundled font sits beside the packs (content/fonts), wherever tarn is started from.
    std::filesystem::path pack = std::filesystem::absolute(content, ec).lexically_normal();
    // A trailing slash leaves an empty last component, and parent_path would then strip just the
    // slash: "content/demo/" has to become "content/demo" first for its parent to be "content",
    // where the shared fonts are.
    if (pack.filename().empty()) pack = pack.parent_path();  // "content/demo/"
    // A font inside the pack wins over the shared one beside it; with neither present the default
    // path is left alone.
    for (const auto& font : {pack / "fonts/DejaVuSans.ttf", pack.parent_path() / "fonts/DejaVuSans.ttf"})
        if (std::filesystem::is_regular_file(font, ec)) {
            Engine::Font::SetDefaultPath(font.string());
            break;
        }
    // The order matters, and the first failure stops the rest: the settings are loaded after the
    // pack is mounted, and the language keys are checked against those settings.
    return Engine::ContentPack::Mount(content.string()) && Tarn::Settings::LoadStartupSettings() &&
           StoreLanguageChoice();
}

namespace {
std::filesystem::path& TemporaryData() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

bool SetUpPlatform(const Options& options) {
    Engine::Application::SetIsDebugBuild(!options.release);
    Choice() = {options.language, options.voiceLanguage};
    std::error_code ec;
    std::filesystem::path data = options.data;
    if (data.empty()) {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards the
        // string holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "tarn-data-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            std::fprintf(stderr, "tarn: cannot make a temporary data folder\n");
            return false;
        }
        // Kept in a static because the exit handler captures nothing. The static is constructed
        // here, before atexit is called, so it is destroyed after the handler has run.
        data = TemporaryData() = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(TemporaryData(), ignored);
        });
    } else if (!std::filesystem::create_directories(data, ec) && ec) {
        // create_directories also returns false for a folder that already exists; the error code
        // tells that case from a failure.
        std::fprintf(stderr, "tarn: cannot use the data folder %s\n", data.string().c_str());
        return false;
    }
    Engine::FileSystem::SetPersistentDataPath(data);
    // The desktop is the store platform: achievements are kept beside the saves.
    Common::SDK::ThirdPartyPluginController::SetPlatformSDKs(
        {std::make_shared<Common::SDK::LocalStoreSdk>()});
    return true;
}

void ExitAtFrame(const Options& options) {
    if (!options.exitAtFrame) return;
    const int last = *options.exitAtFrame;
    Engine::World::Get().AddHook(Engine::FramePhase::AfterUpdate, [last, frame = 0]() mutable {
        // Counted before the test: 3 ends the process in the third update, and 1 or less in the
        // first. _exit skips destructors and atexit handlers, so a temporary data folder stays on
        // disk.
        if (++frame >= last) _exit(3);
    });
}

FrameLimit::FrameLimit(const Options& options) {
    if (!options.frames) return;
    const int last = *options.frames;
    // The hook runs at the end of a frame, too late for a limit of 0, so the quit is asked for at
    // once and no hook is added.
    if (last <= 0) {
        Engine::Application::Quit(0);
        return;
    }
    m_hook = Engine::World::Get().AddHook(Engine::FramePhase::EndOfFrame, [this, last] {
        // Equality asks for the quit once, even if more frames tick afterwards.
        if (++m_frames == last) Engine::Application::Quit(0);
    });
}

FrameLimit::~FrameLimit() {
    // The hook holds this object's address, so it must go with it; -1 means none was added.
    if (m_hook >= 0) Engine::World::Get().RemoveHook(m_hook);
}

AudioOutput::AudioOutput(const std::filesystem::path& file) {
    // No file asked for is not a failure: Ok() stays true.
    if (file.empty()) return;
    auto sink = Engine::WavFileSink::Open(file.string());
    if (!sink) {
        std::fprintf(stderr, "tarn: cannot write the sound to %s\n", file.string().c_str());
        m_ok = false;
        return;
    }
    Engine::AudioSystem::SetSink(std::move(sink));
    m_open = true;
}

AudioOutput::~AudioOutput() {
    // Cleared only if this object set the sink, so a run without --audio-out leaves one set
    // elsewhere, such as the window's sound device, in place.
    if (m_open) Engine::AudioSystem::SetSink(nullptr);
}

}  // namespace Tarn::App
