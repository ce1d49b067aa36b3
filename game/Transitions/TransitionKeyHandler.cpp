/*
 * Works out the transition key for a change of view from the branch's setting and the running game
 * flow. Each Trace method takes the key chosen so far and replaces it only on a match, so calls
 * can be chained and the last match wins. With no setting, flow or action, the key is left as it
 * was.
 */
#include "game/Transitions/TransitionKeyHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/SettingManager.h"
#include "game/Transitions/TransitionSetting.h"
#include "game/View/View.h"

namespace Tarn {

namespace {
// The running flow engine, without making a Main where none was made.
GameFlow::GameFlowBase* Flow() {
    if (!Basalt::MonoSingleton<Main>::IsAwakened()) return nullptr;
    Main* main = Main::I();
    return main ? main->Gameflow() : nullptr;
}

// Null both when the flow has no current step and when that step has no current action.
std::shared_ptr<GameFlow::GameFlowAction> CurrentAction(GameFlow::GameFlowBase& flow) {
    auto step = flow.CurrentStep();
    return step ? step->CurrentAction() : nullptr;
}
}  // namespace

TransitionSetting* TransitionKeyHandler::setting() const {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Transition.get() : nullptr;
}

std::string TransitionKeyHandler::defaultTransitionKey() const {
    TransitionSetting* s = setting();
    return s ? s->defaultTransitionKey : std::string();
}

void TransitionKeyHandler::TraceViewTransition(const View* from, const View* to, std::string& key) const {
    TransitionSetting* s = setting();
    if (!s) return;
    // The search writes the default key into its output even when it fails. Passing `key` directly
    // would therefore lose an earlier override on a miss.
    std::string found;
    if (s->SearchViewOverride(from, to, found)) key = found;
}

void TransitionKeyHandler::TraceFlowTransitionCurrent(const View* from, const View* to,
                                                      std::string& key) const {
    GameFlow::GameFlowBase* flow = Flow();
    TransitionSetting* s = setting();
    if (!flow || !s) return;
    auto prev = flow->PrevAction;
    auto cur = CurrentAction(*flow);
    if (!prev || !cur) return;
    // A substring test, so the type name may be longer than the view's: a view named "Play" would
    // match a type named "PlayCard". Both sides must match before the overrides are searched,
    // which ties the pair of actions to this change of view.
    if (Engine::EnumToString(prev->Type).find(ViewName(from)) == std::string::npos) return;
    if (Engine::EnumToString(cur->Type).find(ViewName(to)) == std::string::npos) return;
    std::string found;
    if (!s->SearchFlowOverrider(*prev, *cur, found)) return;
    key = found;
    Engine::Debug::Log("[TransitionKeyHandler] " + prev->Value + " -> " + cur->Value + " with " + key);
}

void TransitionKeyHandler::TraceFlowTransitionNext(std::string& key) const {
    GameFlow::GameFlowBase* flow = Flow();
    TransitionSetting* s = setting();
    if (!flow || !s) return;
    auto from = CurrentAction(*flow);
    // Here the current action is the source, while TraceFlowTransitionCurrent uses it as the
    // destination. No views are compared, as the next action has not started yet.
    auto to = flow->PreviewNextAction(flow->CurrentStepId, true);
    if (!from || !to) return;
    std::string found;
    if (!s->SearchFlowOverrider(*from, *to, found)) return;
    key = found;
    Engine::Debug::Log(
        Engine::Format("[TransitionKeyHandler] {0} -> {1} with {2}", from->Value, to->Value, key));
}

}  // namespace Tarn
