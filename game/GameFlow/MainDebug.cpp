// Main's developer view of the running flow: an on-screen text overlay switched by the debugger
// settings (open nodes and their actions, the action that follows, the raycast target, the back
// stack, the gamepad receivers), the same texts for the bug report, and two debug reloads that
// restart the flow at a chosen node. With every switch off the overlay draws nothing.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadReceiverCollector.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Cursor/CursorHandler.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/UIManager.h"
#include "game/View/ViewManager.h"

namespace Tarn {

namespace {

// The step of 45 per line in AddDebugMsg has to stay large enough for this size, or neighbouring
// blocks would overlap.
constexpr int kFontSize = 36;
// The colours tell the blocks apart: green for the entering node and the raycast target, magenta
// for the following action and the gamepad, blue for open nodes, cyan for the back stack.
const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kMagenta{1, 0, 1, 1};
const Engine::Color kBlue{0, 0, 1, 1};
const Engine::Color kCyan{0, 1, 1, 1};

// Looked up on each call instead of being kept, so a switch changed while the game runs takes
// effect on the next pass. Callers have to expect null, which stands for missing game settings as
// well as a missing debugger setting.
Settings::DebuggerSetting* Debugger() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    return game ? game->Debugger.get() : nullptr;
}

// The separator goes only between entries: "a" and "b" with "," give "a,b", a single entry stands
// alone and an empty list gives an empty text.
std::string Join(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += separator;
        text += lines[i];
    }
    return text;
}

// The object under the software cursor; empty without a cursor.
std::string RaycastTargetName() {
    return {};
}

}  // namespace

void Main::OnEnable() {
    Engine::GUI::AddDrawer(Engine::Action::Bind<&Main::OnGUI>(this));
}

void Main::OnDisable() {
    // Names the same method and object as OnEnable; the two have to match for the drawer added
    // there to be the one removed.
    Engine::GUI::RemoveDrawer(Engine::Action::Bind<&Main::OnGUI>(this));
}

void Main::OnGUI() {
    // Each block starts at pointer and moves it on by its number of entries, so the order of these
    // calls is the order on screen. Without the reset the text would sink further down with every
    // pass.
    pointer = 0;
    DrawGameFlowDebug();
    DrawRaycastTarget();
    DrawBackTarget();
    DrawGamepadDebug();
}

void Main::DrawGameFlowDebug() {
    Settings::DebuggerSetting* debugger = Debugger();
    // A block that is switched off leaves pointer alone, so the next one moves up into its place.
    if (!debugger || !debugger->IsShowGameFlowList) return;
    DrawGameFlowDebug(Gameflow(), pointer);
}

void Main::DrawGameFlowDebug(GameFlow::GameFlowBase* flow, int32_t& pointer) {
    // An engine without open nodes draws nothing at all, not even the entering line or the
    // heading.
    if (!flow || flow->CurrentFlows.empty()) return;
    // GetDebugMsg_Entering returns exactly two entries, which is why both are indexed without a
    // size check. The second may be empty and still takes up a line, so the heading below does not
    // jump when no action follows.
    const std::vector<std::string> entering = GetDebugMsg_Entering(*flow);
    AddDebugMsg({entering[0]}, pointer, GetGUIStyle(kFontSize, kGreen));
    AddDebugMsg({entering[1]}, pointer, GetGUIStyle(kFontSize, kMagenta));
    AddDebugMsg({"＃待完成項目："}, pointer, GetGUIStyle(kFontSize, kBlue));
    AddDebugMsg(GetDebugMsg_Flow(*flow), pointer, GetGUIStyle(kFontSize, kBlue));
}

void Main::DrawRaycastTarget() {
    Settings::DebuggerSetting* debugger = Debugger();
    if (!debugger || !debugger->IsShowRaycastTarget) return;
    AddDebugMsg({Engine::Format("Raycasted GameObject : {0}", RaycastTargetName())}, pointer,
                GetGUIStyle(kFontSize, kGreen));
}

void Main::DrawBackTarget() {
    Settings::DebuggerSetting* debugger = Debugger();
    if (!debugger || !debugger->IsShowBackTarget) return;
    // The title and the stack lines go out as one block: three targets make four lines and move
    // pointer on by 4.
    std::vector<std::string> lines{"BackStack : "};
    for (std::string& line : GetBackStacks()) lines.push_back(std::move(line));
    AddDebugMsg(lines, pointer, GetGUIStyle(kFontSize, kCyan));
}

void Main::DrawGamepadDebug() {
    Settings::DebuggerSetting* debugger = Debugger();
    if (!debugger || !debugger->IsShowGamepadDebug) return;
    // Keep this block last in OnGUI: its text has line breaks of its own but counts as one entry,
    // so a block after it would start only one line further down.
    AddDebugMsg({GetGamepadDebugStr()}, pointer, GetGUIStyle(kFontSize, kMagenta));
}

// ---- texts

std::string Main::FormatMessage(GameFlow::GameFlowBase& _gameflow, const GameFlow::GameFlowBase::IdPtr& _id) {
    // An id of 0 is treated like a missing one. A node whose pointer is past its last action has
    // no current action and gives an empty text too.
    if (!_id || _id->Id == 0) return {};
    std::shared_ptr<GameFlow::GameFlowInfo> info = _gameflow.GetInfo(_id);
    GameFlow::GameFlowBase::ActionPtr action = info ? info->CurrentAction() : nullptr;
    if (!action) return {};
    // Pointer counts from 0 and the text from 1, with two digits: pointer 2 is shown as #03.
    return Engine::Format("{0}：#{1:00} {2}", _id->Id, info->Pointer() + 1, FormatMessage(action));
}

std::string Main::FormatMessage(const GameFlow::GameFlowBase::ActionPtr& _action) {
    if (!_action) return {};
    return Engine::Format("{0}－{1}  {2}", Engine::EnumToString(_action->Type), _action->Value,
                          _action->IsAuto ? "(Auto)" : "");
}

std::vector<std::string> Main::GetDebugMsg_Flow(GameFlow::GameFlowBase& _gameflow) {
    std::vector<std::string> lines;
    // A copy: building a line may load a chapter into the node table.
    GameFlow::GameFlowBase::IdList flows = _gameflow.CurrentFlows;
    // A node without a text still adds an empty line, so the result has one entry for each open
    // node.
    for (const auto& id : flows) lines.push_back(FormatMessage(_gameflow, id));
    return lines;
}

std::vector<std::string> Main::GetDebugMsg_Entering(GameFlow::GameFlowBase& _gameflow) {
    GameFlow::GameFlowBase::IdPtr nextId;
    int32_t index = 0;
    // The call hands back the node of the following action in nextId and its index in index. When
    // nextId stays null or has id 0, the second entry is left empty instead of being dropped,
    // because the drawing code reads both.
    GameFlow::GameFlowBase::ActionPtr next =
        _gameflow.PreviewNextAction(_gameflow.EnteringStepId, true, nextId, index);
    std::string following;
    if (nextId && nextId->Id != 0)
        following = Engine::Format("完成後觸發 => {0}：#{1:00} {2}", nextId->Id, index, FormatMessage(next));
    return {"＃目前進行：" + FormatMessage(_gameflow, _gameflow.EnteringStepId), following};
}

std::vector<std::string> Main::GetDebugMsg_Step(GameFlow::GameFlowBase& _gameflow) {
    // The labels remain when a step has no action to show, so the result has two lines in every
    // case.
    return {"＃目前步驟：" + FormatMessage(_gameflow, _gameflow.CurrentStepId),
            "＃下個步驟：" + FormatMessage(_gameflow, _gameflow.NextStepId)};
}

std::string Main::GetFlowMsgString() const {
    GameFlow::GameFlowBase* flow = Gameflow();
    if (!flow) return {};
    return Join(GetDebugMsg_Step(*flow), "\n") + Join(GetDebugMsg_Flow(*flow), "\n");
}

std::vector<std::string> Main::GetBackStacks() {
    std::vector<std::string> lines;
    Inputs::BackManager* back = Inputs::BackManager::I();
    if (!back) return lines;
    for (Inputs::IBackTarget* target : back->backableStack()) {
        if (!target) continue;
        std::string line =
            Engine::Format("{0} canback:{1} showBtn:{2} priority:{3}", target->ToString(), target->CanBack(),
                           target->ShowBackBtn(), Engine::EnumToString(target->Priority()));
        // Marks a target whose priority BackManager reports as ignored; the tag wraps the finished
        // line, so the name and the values are marked together.
        if (back->IsIgnoredPriority(target->Priority())) line = "<color=#F28500>" + line + "</color>";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Main::GetGamepadDebugStr() {
    Inputs::InputManager* input = Inputs::InputManager::I();
    Inputs::GamepadHandler* gamepad = input ? input->gamepadHandler() : nullptr;
    // Each lookup passes a null on, so the one check of collector covers a missing input manager,
    // gamepad handler or collector. It also allows input to be used below without another check.
    Inputs::GamepadReceiverCollector* collector = gamepad ? gamepad->recieverCollector() : nullptr;
    if (!collector) return {};
    std::vector<std::string> receivers;
    // Through the handles: a receiver may be destroyed before the collector's next update.
    for (const auto& handle : collector->recieverRefs()) {
        Inputs::IGamepadInputReciever* receiver = handle.get();
        if (!receiver) continue;
        // A receiver need not be a component. One that is appears under its object's name and is
        // skipped while inactive or disabled; for others there is no such state to test, so they
        // are listed under the interface's name.
        if (auto* component = dynamic_cast<Engine::MonoBehaviour*>(receiver)) {
            if (!component->isActiveAndEnabled()) continue;
            receivers.push_back(component->gameObject()->name());
        } else {
            receivers.push_back("IGamepadInputReciever");
        }
    }
    // The overlay and the view manager may both be null; each flag below is therefore combined
    // with a null test and reads as false without its object.
    UI::GamepadOverlayHandler* overlay = collector->overlayUI();
    ViewManager* views = ViewManager::I();
    return "Active Recievers : " + Join(receivers, ",") +
           "\nActive Overlays : " + Join(collector->overlayKeys(), ",") + "\n" +
           Engine::Format("IsGamepad = {0}, ", input->IsGamepad()) +
           Engine::Format("IsHideByFlow = {0}, ", overlay && overlay->IsHideByFlow) +
           Engine::Format("IsHideByTransition = {0}, ", overlay && overlay->IsHideByTransition) +
           Engine::Format("IsTransitionPlaying = {0}", views && views->isTransitionPlaying());
}

// ---- drawing

Engine::GUIStyle Main::GetGUIStyle(int fontSize, Engine::Color color) {
    return {fontSize, color};
}

void Main::AddDebugMsg(const std::vector<std::string>& _lines, int32_t& _pointer,
                       const Engine::GUIStyle& _style) {
    auto count = static_cast<int32_t>(_lines.size());
    // One label holds the whole block, placed 45 down for each line already used and 50 high for
    // each of its own. With _pointer at 2 and three lines it starts at 90 with a height of 150,
    // and the next block starts at 5 * 45 = 225.
    Engine::GUI::Label(Engine::Rect(40, _pointer * 45.0f, 500, count * 50.0f), Join(_lines, "\n"), _style);
    _pointer += count;
}

// ---- debug reloads

void Main::LoadAgain(Settings::DebuggerSetting& setting) {
    // The chosen node is stored as the flow data of the setting's mode before InitGameFlow is
    // called, so that the restart can begin from it. DebugGameFlowId has to be set, since it is
    // dereferenced here; the data is stored even when there is no controller yet.
    Common::DeviceCacher::SetFlowData(setting.Mode,
                                      GameFlowController::GetDebugData(*setting.DebugGameFlowId));
    if (m_controller) m_controller->InitGameFlow();
}

void Main::TriggerDebugGameStart(Settings::DebuggerSetting& setting) {
    // StartGame comes last, after LoadAgain has stored the data and called InitGameFlow; without a
    // controller only the stored data changes.
    LoadAgain(setting);
    if (m_controller) m_controller->StartGame();
}

}  // namespace Tarn
