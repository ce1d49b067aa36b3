/*
 * Plays one talk, transfer or cinema key through the game flow and prints, with game times, what
 * can be seen and heard. The key's first segment picks its kind, and the branch's tables must know
 * the key and a flow node that plays it before the game is started. The run then goes to the home
 * screen, jumps to that node and ticks the world, while a printer collects messages and compares
 * the screen after each tick. The printed lines are also kept, because the script and the closing
 * wait search them.
 */
#include "app/PlayFrontEnd.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/InputFrontEnd.h"
#include "app/MusicPrinter.h"
#include "app/RunSetup.h"
#include "app/TextPrinter.h"
#include "app/VoicePrinter.h"
#include "audio/AudioInstruction.h"
#include "audio/VixAudioManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Debug/DebugConsoleOptions.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkChoice.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

namespace Tarn::App {

namespace {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using Utilities::DomainEvents;

// A played key gets this much game time to raise its End.
constexpr float kTimeLimit = 120.0f;

// The flow node that plays the key: the first, in id order, whose actions hold it; 0 for none.
int32_t FlowNodeOf(const std::string& key) {
    // The smallest id wins whatever the order of the table: nodes 40 and 12 with the same key give
    // 12. Zero doubles as "nothing found yet", so it cannot stand for a real node.
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->GameFlow) return 0;
    int32_t found = 0;
    for (const auto& info : branch->GameFlow->Infos)
        if (info && info->GameFlowId)
            for (const auto& action : info->Actions)
                if (action && action->Value == key && (!found || info->GameFlowId->Id < found))
                    found = info->GameFlowId->Id;
    return found;
}

// Read from the branch's tables: the managers are made by _Main, which is not loaded yet.
bool IsTalk(const std::string& key) {
    // A missing branch or table counts as an unknown key, here and in the two lookups below.
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch && branch->Talk && branch->Talk->GetInfo(key);
}
bool IsTransfer(const std::string& key) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch && branch->Transfer && branch->Transfer->GetInfo(key);
}
bool IsCinema(const std::string& key) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch && branch->Cinema && branch->Cinema->GetInfo(key);
}

// Ties a key's first segment to the action type its messages carry and to the table that must
// contain it. A further kind needs a lookup function and a row in the table below.
struct Kind {
    std::string_view name;
    ActionType type;
    // Whether the branch's table of this kind has the key.
    bool (*known)(const std::string&);
};
constexpr Kind kKinds[] = {
    {"Talk", ActionType::Talk, IsTalk},
    {"Transfer", ActionType::Transfer, IsTransfer},
    {"Cinema", ActionType::Cinema, IsCinema},
};

const Kind* FindKind(std::string_view key) {
    // "Talk/Ch1/A" is cut at the slash to "Talk". Without a slash find() gives npos, the cut keeps
    // the whole key, and the equal sizes reject it, so a bare "Talk" is not a key.
    const std::string_view first = key.substr(0, key.find('/'));
    if (first.size() == key.size()) return nullptr;
    for (const Kind& k : kKinds)
        if (k.name == first) return &k;
    return nullptr;
}

// Prints, with the game time, the flow messages, the texts of the in-game parts, the answers of a
// shown choice, the masks' colours, the cinema's timed items, sounds and audio events.
class PlayPrinter {
public:
    // Registers this object's address with the message bus, the audio manager and the log. The
    // destructor has to take all of these back, or later messages would reach a dead object.
    PlayPrinter(ActionType type, std::string key) : m_type(type), m_key(std::move(key)) {
        DomainEvents::Register<&PlayPrinter::OnAction>(this);
        DomainEvents::Register<&PlayPrinter::OnAudioEvent>(this);
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            // These tests do not exclude each other: one instruction can print a sound line and a
            // music line.
            if (i.Operation == "PlayOneShot" || i.Operation == "Play") Print("Sound " + i.Key + i.ClipNote());
            if (i.Operation == "Haptic") Print("Haptic " + i.Detail);
            if (auto music = DescribeMusic(i)) Print(*music);
        });
        m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& e) { OnLog(e); });
    }
    ~PlayPrinter() {
        Engine::Debug::RemoveListener(m_log);
        Vix::VixAudioManager::SetListener({});
        DomainEvents::Unregister<&PlayPrinter::OnAudioEvent>(this);
        DomainEvents::Unregister<&PlayPrinter::OnAction>(this);
    }
    // The registrations and the callbacks hold this address, so a copy would not be the object
    // they report to.
    PlayPrinter(const PlayPrinter&) = delete;
    PlayPrinter& operator=(const PlayPrinter&) = delete;
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    void Print(const std::string& line) {
        // The time stamp goes to the output only. The kept line is the bare one, so a search with
        // Printed() cannot match a time by chance.
        const std::string text = Engine::Format("[{0:F2}] {1}", Engine::Time::time(), line);
        std::printf("%s\n", text.c_str());
        // Flushed line by line, so the transcript is up to date even when it goes to a pipe or the
        // run ends abruptly.
        std::fflush(stdout);
        m_lines.push_back(line);
    }
    bool Printed(std::string_view text) const {
        // Searches the whole run so far, so a text printed long ago still counts.
        for (const auto& l : m_lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    bool Started() const { return m_started; }
    bool Ended() const { return m_ended; }

    // Once per frame: what changed on screen.
    void Watch() {
        m_texts.Watch();
        UI::UIManager* ui = UI::UIManager::I();
        const std::pair<const char*, UI::IngameUIBase*> parts[] = {
            {"Lower", ui->Ingame_Lower()}, {"Middle", ui->Ingame_Middle()}, {"Upper", ui->Ingame_Upper()}};
        // The index links a part to its entries in m_masks and m_fading, so the three must keep
        // the same length and order.
        for (size_t i = 0; i < std::size(parts); ++i) {
            UI::IngameUIBase* part = parts[i].second;
            Engine::Image* mask = part && part->Mask ? part->Mask->m_mask.get() : nullptr;
            const float alpha = mask ? mask->color().a : 0;
            // Alphas are compared exactly, because an unchanged value is what marks the end of a
            // fade. For 0, 0.3, 1, 1 the second frame prints "fading from 0.00" and the fourth
            // prints "1.00". A part without a mask reads as 0.
            if (alpha != m_masks[i]) {
                // A fade prints where it starts and where it ends.
                if (!m_fading[i])
                    Print(Engine::Format("Mask {0}: fading from {1:F2}", parts[i].first, m_masks[i]));
                m_fading[i] = true;
                m_masks[i] = alpha;
            } else if (m_fading[i]) {
                Print(Engine::Format("Mask {0}: {1:F2}", parts[i].first, alpha));
                m_fading[i] = false;
            }
        }
        // The dynamic text's pictures, by their texture's name.
        Cinemas::CinemaDynamicText* dynamic =
            ui->Ingame_Lower() ? ui->Ingame_Lower()->m_dynamicText.get() : nullptr;
        Engine::Image* picture = dynamic ? dynamic->Image() : nullptr;
        const Engine::Sprite* sprite = picture ? picture->sprite().get() : nullptr;
        // Compared by address, so it prints once per change. A sprite without a texture is
        // reported as hidden, just like no sprite.
        if (sprite != m_picture) {
            Print(sprite && sprite->texture() ? "Dynamic text: picture " + sprite->texture()->name()
                                              : std::string("Dynamic text: hidden"));
            m_picture = sprite;
        }
        TalkChoice* shown = nullptr;
        // The search takes in inactive objects as well, so the hierarchy test decides what is on
        // screen; if several are active, the last one found is used.
        for (TalkChoice* choice : Engine::FindObjectsOfType<TalkChoice>(true))
            if (choice->gameObject()->activeInHierarchy()) shown = choice;
        if (shown && shown != m_choice) {
            std::string answers;
            Engine::Transform* root = shown->m_root ? shown->m_root.get() : shown->transform();
            for (int i = 0; i < root->childCount(); ++i) {
                Engine::GameObject* option = root->GetChild(i)->gameObject();
                auto* button = option->GetComponent<TalkChoiceOption>();
                // Children that are not answers, and answers switched off for this choice, are
                // left out.
                if (!button || !option->activeSelf()) continue;
                answers += Engine::Format("{0}{1} \"{2}\"", answers.empty() ? "" : ", ", option->name(),
                                          button->m_text ? button->m_text->text() : std::string());
            }
            Print("Choice: " + answers);
        }
        // Stored even when it is null, so a choice that closes and opens again is printed again.
        m_choice = shown;
    }

private:
    void OnAction(const std::shared_ptr<ActionEvent>& m) {
        // Flow messages of other keys are printed too; only those matching both type and key move
        // the two flags.
        Print(Engine::Format("{0} {1} {2}", Engine::EnumToString(m->Type), Engine::EnumToString(m->State),
                             m->Value));
        // Only the first Start counts, so "Playing" appears once even if the flow starts the key
        // again.
        if (m->Type == m_type && m->Value == m_key && m->State == ActionState::Start && !m_started) {
            m_started = true;
            Print("Playing " + m_key);
        }
        if (m->Type == m_type && m->State == ActionState::End && m->Value == m_key) m_ended = true;
    }
    void OnAudioEvent(const std::shared_ptr<Utilities::AudioEventSenderBase>& e) {
        Print("Audio event " + e->eventName);
    }
    // The cinema's own trace (its texts and dynamic texts with their video times) and the views.
    void OnLog(const Engine::LogEntry& e) {
        // Warnings and errors are not part of the transcript.
        if (e.type != Engine::LogType::Log) return;
        // "[CinemaManager] " is 16 characters long, so the printed text begins at "Show".
        if (e.message.starts_with("[CinemaManager] Show")) Print(e.message.substr(16));
        if (e.message.starts_with("[View] ") || e.message.starts_with("[LetterBox] ")) Print(e.message);
    }

    ActionType m_type;
    std::string m_key;
    bool m_started = false;
    bool m_ended = false;
    // Both printers write through Print() into m_lines, which is declared later and so constructed
    // after them and destroyed before them. They must not print while they are being constructed
    // or destroyed.
    TextPrinter m_texts{[this](const std::string& line) { Print(line); }};
    VoicePrinter m_voices{[this](const std::string& line) { Print(line); }};
    float m_masks[3] = {0, 0, 0};
    bool m_fading[3] = {false, false, false};
    TalkChoice* m_choice = nullptr;             // compared only, never followed
    const Engine::Sprite* m_picture = nullptr;  // compared only, never followed
    int m_log = 0;
    std::vector<std::string> m_lines;
    Engine::Lifetime m_life;
};

int Play(const Options& run, const Kind& kind, int32_t node, Engine::InputScript* script) {
    auto& world = Engine::World::Get();
    if (!StartOnMain(run.content, FrameStep(run))) {
        // False covers a failed start as well as a quit, and the quit flag tells them apart. The
        // printer does not exist yet, so the closing line is written directly.
        if (!Engine::Application::quitRequested()) return 1;
        std::printf("[%.2f] Done.\n", Engine::Time::time());  // --frames ended the run on its way home
        return 0;
    }
    // The debug console's flow jump stores a record at the node that plays the key, and the debug
    // start enters the chapter there: the flow replays what went before and plays the node, the
    // key with the displays its action switches around it (a cinema's letter box).
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    // The debug start below needs both the debugger setting and an awakened Main, so they are
    // checked before the jump is set.
    if (!game || !game->Debugger || !Main::IsAwakened()) {
        std::fprintf(stderr, "tarn: no debugger setting to jump with\n");
        return 1;
    }
    // Created before the jump, so that the key's Start message cannot be missed.
    PlayPrinter printer(kind.type, run.play);
    printer.Print(Engine::Format("Flow jump to {0}", node));
    // The target has to be set before the debug start is triggered, since that start enters the
    // flow at the stored record.
    DebugTools::DebugConsoleOptions::I().SetTargetGameFlowIdManual(std::to_string(node));
    Main::I()->TriggerDebugGameStart(*game->Debugger);
    // A script plays beside the key from its start.
    if (script) {
        script->frameTime = FrameStep(run);
        script->Locate = LocateOnScreen;
        // Refers to the local printer, while the script belongs to the caller and lives longer;
        // the callback must not be used after this function returns.
        script->Printed = [&printer](std::string_view text) { return printer.Printed(text); };
    }
    // Counted from here in game time, so the start-up does not use it up: a jump at 8.5 s may run
    // until 128.5 s.
    const float limit = Engine::Time::time() + kTimeLimit;
    // Both have to finish: a script still running after the key's End keeps the loop going, within
    // the same time limit.
    while (!(printer.Ended() && (!script || script->Done()))) {
        if (Engine::Application::quitRequested()) break;  // the window was closed, or --frames
        // The script waits for the key's Start, so its steps do not fall into the part the flow
        // replays first. It steps ahead of the frame's tick.
        if (script && printer.Started() && !script->Done()) script->Step();
        if (script && script->Failed()) {
            std::fprintf(stderr, "tarn: %s: %s\n", run.script.string().c_str(), script->Error().c_str());
            return 1;
        }
        if (Engine::Time::time() > limit) {
            std::fprintf(stderr, "tarn: %s did not end within %.0f s\n", run.play.c_str(), kTimeLimit);
            return 1;
        }
        world.Tick(FrameStep(run));
        // Watched after the tick, so the lines describe the state that frame ended with.
        printer.Watch();
    }
    // Let a letter box that slides out after the action arrive.
    for (const float end = Engine::Time::time() + 5;
         !Engine::Application::quitRequested() && printer.Printed("[LetterBox] hide") &&
         !printer.Printed("[LetterBox] hidden") && Engine::Time::time() < end;) {
        // Runs only if a hide was printed and its "hidden" was not, for at most five seconds of
        // game time. "hide" is not contained in "hidden", so the two searches do not confuse start
        // and end.
        world.Tick(FrameStep(run));
        printer.Watch();
    }
    printer.Print("Done.");
    return 0;
}

}  // namespace

std::string_view PlayKindOf(std::string_view key) {
    const Kind* kind = FindKind(key);
    // The returned view points into the constant table, not into the caller's key, so it stays
    // valid after the key is gone.
    return kind ? kind->name : std::string_view();
}

int RunPlay(const Options& run) {
    const Kind* kind = FindKind(run.play);
    if (!kind) {
        std::fprintf(stderr, "tarn: --play needs a Talk/, Transfer/ or Cinema/ key, not '%s'\n",
                     run.play.c_str());
        return 2;
    }
    std::optional<Engine::InputScript> script;
    // The script is loaded before the content is prepared, so one that fails to load ends the run
    // early.
    if (!LoadRunScript(run, script)) return 2;
    // Has to come before the two lookups below, which read the branch's tables. From here on, each
    // way out shuts the world down.
    if (!PrepareRun(run.content)) return 1;
    // A mistyped key would only wait out the time limit.
    if (!kind->known(run.play)) {
        // A string_view need not end in a zero byte, so its length is passed along, as the int
        // that the format expects.
        std::fprintf(stderr, "tarn: --play: the content pack has no %.*s '%s'\n",
                     static_cast<int>(kind->name.size()), kind->name.data(), run.play.c_str());
        Engine::World::Get().Shutdown();
        return 2;
    }
    const int32_t node = FlowNodeOf(run.play);
    if (!node) {
        std::fprintf(stderr, "tarn: --play: no flow node plays '%s'\n", run.play.c_str());
        Engine::World::Get().Shutdown();
        return 2;
    }
    // Lives until this function returns, so it spans the whole of Play().
    FrameLimit limit(run);
    const int rc = Play(run, *kind, node, script ? &*script : nullptr);
    // Play() has returned by now and its printer has unregistered itself, so no listener of this
    // run is left when the world goes down.
    Engine::World::Get().Shutdown();
    return rc;
}

}  // namespace Tarn::App
