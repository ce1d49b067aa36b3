#include "app/PanoramaFrontEnd.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/ChapterPrinter.h"
#include "app/ClockPrinter.h"
#include "app/InputFrontEnd.h"
#include "app/PhotographyFrontEnd.h"
#include "app/PrintedLines.h"
#include "app/RunSetup.h"
#include "app/StarBoxTranscript.h"
#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Branchs/BranchInfo.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Debug/DebugConsoleOptions.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPCameraLookBase.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Puzzles/Lock/PasswordLock.h"
#include "game/Puzzles/Lock/PasswordLockButton.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/StarBox/PuzzleStarBox.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkChoice.h"
#include "game/Talk/TalkManager.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/UI/Common/BackUIHandler.h"
#include "game/UI/CommonUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::App {

namespace {

using Utilities::DomainEvents;

// The lines printed so far this run, for the script's `until`.
PrintedLines& Printed() {
    static PrintedLines lines;
    return lines;
}

void Print(const std::string& line) {
    std::printf("[%6.2f] %s\n", Engine::Time::time(), line.c_str());
    std::fflush(stdout);
    Printed().Add(line);
}

bool WasPrinted(std::string_view text) {
    return Printed().Contains(text);
}

// The in-memory achievement back end, telling each unlock.
class PrintingUnlocker : public Mox::Achievement::DummyAchievementUnlocker {
public:
    using DummyAchievementUnlocker::DummyAchievementUnlocker;
    bool Set(std::string_view key) override {
        Print("Achievement " + std::string(key));
        return DummyAchievementUnlocker::Set(key);
    }
};

// Prints the flow messages and switches as they are raised, and once a frame what changed of the
// open close-up, the active view and the back stack's top.
class PanoramaPrinter {
public:
    PanoramaPrinter() {
        m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            if (e.message == "[Start-up] InitGame: entered") m_entered = true;
        });
        DomainEvents::Register<&PanoramaPrinter::OnAction>(this);
        DomainEvents::Register<&PanoramaPrinter::OnSwitched>(this);
        Vix::VixAudioManager::SetListener([](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot") Print("Sound " + i.Key + i.ClipNote());
            if (i.Operation == "PlayLoop") Print("Loop " + i.Key + i.ClipNote());
            if (i.Operation == "StopLoop") Print("Loop " + i.Key + " stops");
            if (i.Operation == "Haptic") Print("Haptic " + i.Detail);
        });
    }
    ~PanoramaPrinter() {
        Engine::Debug::RemoveListener(m_log);
        Vix::VixAudioManager::SetListener({});
        for (auto& s : m_keySubscriptions) s.Dispose();
        DomainEvents::Unregister<&PanoramaPrinter::OnSwitched>(this);
        DomainEvents::Unregister<&PanoramaPrinter::OnAction>(this);
    }
    PanoramaPrinter(const PanoramaPrinter&) = delete;
    PanoramaPrinter& operator=(const PanoramaPrinter&) = delete;

    void OnAction(const std::shared_ptr<Common::ActionEvent>& m) {
        Print(Engine::Format("Action {0} {1} {2}", Engine::EnumToString(m->Type),
                             Engine::EnumToString(m->State), m->Value));
        if (m->Type == Common::ActionType::Panorama_End && m->State == Common::ActionState::End) {
            m_arrived = m->Value;
            if (m->Value == m_switched) m_switched.clear();
        }
    }
    // After a flow jump: the chapter is entered (the controller's last step of its entry) and a
    // switch the node started has arrived. The panorama of the last arrival; empty until then.
    std::string Arrived() const { return m_entered && m_switched.empty() ? m_arrived : std::string(); }
    void OnSwitched(const Common::PanoramaSwitchedEvent& e) {
        const std::string key = e.nextPanoramaInfo ? e.nextPanoramaInfo->Key() : std::string("?");
        if (key != m_arrived) m_switched = key;
        Print("Panorama " + key);
        for (const std::string& line : DescribeClocks()) Print(line);
    }
    void Watch() {
        std::string closeup;
        if (!CloseUp::CloseupManager::IsDestroyed())
            if (auto* closeups = CloseUp::CloseupManager::I()) closeup = closeups->focusCloseupKey();
        if (closeup != m_closeup) {
            Print(closeup.empty() ? "Closeup exit " + m_closeup : "Closeup enter " + closeup);
            m_closeup = closeup;
        }
        std::string view;
        if (!Basalt::MonoSingleton<ViewManager>::IsDestroyed())
            if (ViewManager* views = ViewManager::I(); views && views->activeView())
                view = views->activeView()->name();
        if (view != m_view) {
            Print("View " + (view.empty() ? std::string("none") : view));
            m_view = view;
        }
        std::string top;
        if (!Inputs::BackManager::IsDestroyed())
            if (auto* back = Inputs::BackManager::I())
                if (Inputs::IBackTarget* target = back->PeekRaw()) top = target->ToString();
        if (top != m_top) {
            Print("Back top " + (top.empty() ? std::string("none") : top));
            m_top = top;
        }
        WatchChoice();
        WatchPointAnimators();
        WatchLooks();
        WatchBackButton();
        WatchKeypads();
        WatchStarBoxes();
    }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    // A talk's choice as it shows, with its answers.
    void WatchChoice() {
        TalkChoice* shown = nullptr;
        for (TalkChoice* choice : Engine::FindObjectsOfType<TalkChoice>(true))
            if (choice->gameObject()->activeInHierarchy()) shown = choice;
        if (shown && shown != m_choice.get()) Print("Choice: " + ChapterPrinter::DescribeChoice(*shown));
        m_choice = shown;
    }

    // The state each point's animator moved to ("Animator Drawer Open"); the first state seen is
    // where the point starts, not news.
    void WatchPointAnimators() {
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
                for (NPHandlerBase* point : root->GetComponentsInChildren<NPHandlerBase>(true)) {
                    Engine::GameObject* go = point->gameObject();
                    auto* animator = go->GetComponent<Engine::Animator>();
                    const auto& controller = animator ? animator->runtimeAnimatorController() : nullptr;
                    if (!controller || controller->layers.empty()) continue;
                    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
                    std::string state;
                    for (const Engine::AnimatorState& s : controller->layers.front().states)
                        if (info.IsName(s.name)) state = s.name;
                    auto [it, first] = m_animatorStates.try_emplace(go->name(), state);
                    if (!first && it->second != state) Print("Animator " + go->name() + " " + state);
                    it->second = state;
                }
    }

    // Each camera look's progress in quarters ("Look Portrait 50%") and its success.
    void WatchLooks() {
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
                for (NPs::NPCameraLookBase* look :
                     root->GetComponentsInChildren<NPs::NPCameraLookBase>(true)) {
                    const bool done = look->currentState() == NPs::NPCameraLookBase::State::Success;
                    const int quarter = done ? 5 : static_cast<int>(look->progress() * 4 + 1e-4f);
                    auto [it, first] = m_lookQuarters.try_emplace(look->gameObject()->name(), 0);
                    if (it->second == quarter) continue;
                    it->second = quarter;
                    const std::string& name = look->gameObject()->name();
                    Print(done ? "Look " + name + " finished"
                               : Engine::Format("Look {0} {1}%", name, quarter * 25));
                }
    }

    // The on-screen back button when its shown state or picture changes.
    void WatchBackButton() {
        UI::UIManager* ui = UI::UIManager::IsDestroyed() ? nullptr : UI::UIManager::I();
        UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
        UI::BackUIHandler* button = common ? common->BackHandler() : nullptr;
        if (!button) return;
        std::string state = "hidden";
        if (button->m_animation.isShow()) {
            Engine::Image* image = button->m_animation.m_buttonImage.get();
            std::string picture = "?";
            for (auto& info : button->m_animation.spriteInfos)
                if (image && image->sprite() && info.loaded == image->sprite())
                    picture = Engine::EnumToString(info.style);
            state = "shown (" + picture + ")";
        }
        if (state != m_backButton) {
            Print("Back button " + state);
            m_backButton = state;
        }
    }

    // Each key of a loaded keypad lock as it is pressed ("Key Key3 pressed"), and its opening.
    void WatchKeypads() {
        if (Puzzles::PuzzleManager::IsDestroyed()) return;
        Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
        if (!puzzles) return;
        static const char kUnlocked = 0;
        for (Puzzles::PasswordLock* pad :
             puzzles->gameObject()->GetComponentsInChildren<Puzzles::PasswordLock>(true)) {
            bool known = false;
            for (const auto& seen : m_keypads) known = known || seen.get() == pad;
            if (known) continue;
            m_keypads.emplace_back(pad);
            const std::string puzzleKey = pad->Key();
            pad->onPasswordUnlocked.AddListener(Engine::Callback<>::Make(
                this, &kUnlocked, [puzzleKey] { Print("Keypad " + puzzleKey + " unlocked"); }));
            for (const auto& key : pad->buttons)
                if (Puzzles::PasswordLockButton* button = key.get()) {
                    const std::string name = button->gameObject()->name();
                    m_keySubscriptions.push_back(button->OnPointerDownAsObservable().Subscribe(
                        [name](const Engine::PointerEventData&) { Print("Key " + name + " pressed"); }));
                }
        }
    }

    // Each loaded star box's commands, their ticks and its win.
    void WatchStarBoxes() {
        if (Puzzles::PuzzleManager::IsDestroyed()) return;
        Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
        if (!puzzles) return;
        for (Puzzles::StarBox::PuzzleStarBox* box :
             puzzles->gameObject()->GetComponentsInChildren<Puzzles::StarBox::PuzzleStarBox>(true)) {
            bool known = false;
            for (const auto& seen : m_starBoxes) known = known || seen.get() == box;
            if (known || !box->handler()) continue;
            m_starBoxes.emplace_back(box);
            for (auto& s : WatchStarBox(*box, [](const std::string& line) { Print(line); }))
                m_keySubscriptions.push_back(std::move(s));
        }
    }

    Engine::Ref<TalkChoice> m_choice;
    std::vector<Engine::Ref<Puzzles::StarBox::PuzzleStarBox>> m_starBoxes;
    std::vector<Engine::Ref<Puzzles::PasswordLock>> m_keypads;
    std::vector<Engine::Rx::Subscription> m_keySubscriptions;
    std::string m_backButton = "hidden";
    std::map<std::string, std::string> m_animatorStates;
    std::map<std::string, int> m_lookQuarters;
    std::string m_closeup, m_view, m_top, m_switched, m_arrived;
    bool m_entered = false;
    int m_log = 0;
    Engine::Lifetime m_life;
};

// Achievements print what they unlock.
void PrintAchievements() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (branch && branch->Achievement)
        Mox::Achievement::AchievementManager::I()->Init(
            branch->Achievement, std::make_shared<PrintingUnlocker>(branch->Achievement.get()));
}

// The branch's flow nodes in id order.
std::vector<std::shared_ptr<GameFlow::GameFlowInfo>> FlowNodes() {
    std::vector<std::shared_ptr<GameFlow::GameFlowInfo>> nodes;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->GameFlow) return nodes;
    for (const auto& info : branch->GameFlow->Infos)
        if (info && info->GameFlowId) nodes.push_back(info);
    std::sort(nodes.begin(), nodes.end(),
              [](const auto& a, const auto& b) { return a->GameFlowId->Id < b->GameFlowId->Id; });
    return nodes;
}

// The node where the flow first enters the panorama: a chapter's first node stands in the
// chapter's own panorama, a node with a panorama action switches to it, and the node after one
// whose results walk there stands in it. Without a key, the first node. Sets `error` for a
// panorama no node enters.
int32_t EntryNodeOf(const std::string& key, std::string& error) {
    const auto nodes = FlowNodes();
    if (nodes.empty()) {
        error = "the content pack has no flow";
        return 0;
    }
    if (key.empty()) return nodes.front()->GameFlowId->Id;
    int32_t chapter = 0;
    bool walked = false;  // the node before walked to the panorama
    for (const auto& node : nodes) {
        const int32_t id = node->GameFlowId->Id;
        if (walked) return id;
        if (id / GameFlow::GameFlowId::OFFSET_CHAPTER != chapter) {
            chapter = id / GameFlow::GameFlowId::OFFSET_CHAPTER;
            if (Panoramas::PanoramaManager::GetPanorama(static_cast<Common::Chapter>(chapter)) == key)
                return id;
        }
        for (const auto& action : node->Actions) {
            if (!action) continue;
            if (action->Type == GameFlow::GameFlowType::Panorama && action->Value == key) return id;
            for (const auto& result : action->Results)
                walked = walked ||
                         (result.Action && result.Action->Type == Common::ActionType::Panorama_Enter_Walk &&
                          result.Action->Value == key);
        }
    }
    error = "no flow node enters the panorama " + key;
    return 0;
}

// The flow node the run starts at. With --current or --passed: the node holding the last puzzle
// reached, else the first node after the one holding the last talk passed (in id order). Without
// them: the node where the --panorama key is first entered. Sets `error` for a key no node holds.
int32_t FlowPositionOf(const Options& run, std::string& error) {
    if (run.current.empty() && run.passed.empty()) return EntryNodeOf(run.panorama.value_or(""), error);
    const auto nodes = FlowNodes();
    auto nodeOf = [&](const std::string& key) -> int {
        for (size_t i = 0; i < nodes.size(); ++i)
            for (const auto& action : nodes[i]->Actions)
                if (action && action->Value == key) return static_cast<int>(i);
        error = "no flow node holds " + key;
        return -1;
    };
    if (!run.current.empty()) {
        const int at = nodeOf(run.current.back());
        return at < 0 ? 0 : nodes[at]->GameFlowId->Id;
    }
    const int at = nodeOf(run.passed.back());
    if (at < 0) return 0;
    if (at + 1 >= static_cast<int>(nodes.size())) {
        error = "no flow node follows the one holding " + run.passed.back();
        return 0;
    }
    return nodes[at + 1]->GameFlowId->Id;
}

int Run(const Options& run, Engine::InputScript* script) {
    auto& world = Engine::World::Get();
    if (!StartOnMain(run.content, FrameStep(run))) {
        if (!Engine::Application::quitRequested()) return 1;
        Print("Done.");  // --frames ended the run on its way home
        return 0;
    }
    Printed().Clear();
    std::string error;
    const int32_t position = FlowPositionOf(run, error);
    if (!error.empty()) {
        std::fprintf(stderr, "tarn: %s\n", error.c_str());
        return 2;
    }
    PrintAchievements();
    // The debug console's flow jump stores a record at the node, and the debug start enters the
    // chapter there: the flow itself replays what went before, switches to the node's panorama
    // and plays the node.
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    if (!game || !game->Debugger || !Main::IsAwakened()) {
        std::fprintf(stderr, "tarn: no debugger setting to jump with\n");
        return 1;
    }
    PanoramaPrinter printer;
    printer.Watch();
    Print(Engine::Format("Flow jump to {0}", position));
    DebugTools::DebugConsoleOptions::I().SetTargetGameFlowIdManual(std::to_string(position));
    Main::I()->TriggerDebugGameStart(*game->Debugger);
    bool faded = false;
    PhotographyFrontEnd photography(Print);
    if (script) {
        script->frameTime = FrameStep(run);
        script->Locate = LocateOnScreen;
        script->Printed = WasPrinted;
        photography.Attach(*script);
    }
    // The panorama shows for the asked time from the flow's arrival on.
    float end = Engine::Time::time() + run.seconds;
    while (!faded || (script && !script->Done()) || Engine::Time::time() < end) {
        // The flow has entered once its arrival in the panorama is told.
        if (!faded && !printer.Arrived().empty()) {
            faded = true;
            end = Engine::Time::time() + run.seconds;
            if (!run.panorama->empty() && printer.Arrived() != *run.panorama) {
                std::fprintf(stderr, "tarn: the flow at %d is in %s, not %s\n", position,
                             printer.Arrived().c_str(), run.panorama->c_str());
                return 2;
            }
        }
        if (Engine::Application::quitRequested()) break;  // the window was closed, or --frames
        if (faded && script && !script->Done()) script->Step();
        if (script && script->Failed()) {
            std::fprintf(stderr, "tarn: %s: %s\n", run.script.string().c_str(), script->Error().c_str());
            return 1;
        }
        if (Engine::Time::time() > end + 120) {
            std::fprintf(stderr, "tarn: the panorama run did not end\n");
            return 1;
        }
        world.Tick(FrameStep(run));
        printer.Watch();
        photography.Watch();
    }
    Print("Done.");
    return 0;
}

}  // namespace

int RunPanorama(const Options& run) {
    std::optional<Engine::InputScript> script;
    if (!LoadRunScript(run, script)) return 2;
    if (!PrepareRun(run.content)) return 1;
    FrameLimit limit(run);
    const int rc = Run(run, script ? &*script : nullptr);
    Engine::World::Get().Shutdown();
    return rc;
}

}  // namespace Tarn::App
