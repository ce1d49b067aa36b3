/*
 * Turns a run of the node graph into the answer of one task. m_pending holds the single open
 * question and m_pendingContext the input for the next graph start. Whichever comes first, a
 * raised result, the graph's end, a newer request or destruction, answers and empties m_pending,
 * and later calls then do nothing.
 */
#include "game/Photography/PhotographyDetectFSM.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Photography/DetectActions/DetectPointCheckAction.h"
#include "game/Photography/DetectActions/ExposureCheckAction.h"
#include "game/Photography/DetectActions/FocusCheckAction.h"
#include "game/Photography/DetectActions/NPsCheckAction.h"
#include "game/Photography/DetectActions/RaiseDetectResultAction.h"
#include "game/Photography/Detection/PhotographyDetectTarget.h"

namespace Tarn::PhotographySystem {

namespace {
const Engine::RegisterComponent<PhotographyDetectFSM> kPhotographyDetectFSMComponent;
const Engine::RegisterComponent<Detection::PhotographyDetectTarget> kPhotographyDetectTargetComponent;
// The checks the judgement graph names.
const Engine::AutoRegister<NPsCheckAction> kNPsCheckActionType;
const Engine::AutoRegister<DetectPointCheckAction> kDetectPointCheckActionType;
const Engine::AutoRegister<ExposureCheckAction> kExposureCheckActionType;
const Engine::AutoRegister<FocusCheckAction> kFocusCheckActionType;
const Engine::AutoRegister<RaiseDetectResultAction> kRaiseDetectResultActionType;
}  // namespace

void PhotographyDetectFSM::Reflect(Engine::TypeBuilder<PhotographyDetectFSM>& t) {
    t.Base<Engine::NodeGraph::GraphOwner>();
    t.Field("bbContextName", &PhotographyDetectFSM::bbContextName);
}

PhotographyDetectFSM::PhotographyDetectFSM() {
    // A judgement runs when a snapshot asks for one, not when the scene starts.
    playOnStart = false;
}

void PhotographyDetectFSM::Awake() {
    OnResultReached.Add(Engine::Callback<const DetectResult&>::Bind<&PhotographyDetectFSM::OnResult>(this));
    OnFinished.Add(Engine::Callback<>::Bind<&PhotographyDetectFSM::OnGraphFinished>(this));
}

void PhotographyDetectFSM::OnDestroy() {
    GraphOwner::OnDestroy();
    // Nobody will answer any more.
    Answer(DetectResult::None());
}

Engine::Task<DetectResult> PhotographyDetectFSM::GetDetectResult(PhotographyDetectContext context) {
    // Thrown before the waiting judgement is touched, so a missing variable leaves that one
    // running.
    if (!graph || !graph->FindVariable(bbContextName))
        throw std::runtime_error("Blackboard doesn't contain " + bbContextName);
    // A judgement still waiting is superseded.
    Answer(DetectResult::None());
    m_pending.emplace();
    // The task is taken before Restart because the graph may raise its result during that call.
    // Answer would then have emptied m_pending, and there would be no source left to ask for a
    // task.
    Engine::Task<DetectResult> task = m_pending->GetTask();
    // The context is written as the graph restarts, before its first check runs.
    m_pendingContext = std::move(context);
    if (!Restart()) {
        // Dropped so that a later start of the graph does not pick up this snapshot's context. The
        // caller still gets its task, already answered.
        m_pendingContext.reset();
        Engine::Debug::LogError("PhotographyDetectFSM: the judgement graph cannot run", this);
        Answer(DetectResult::None());
    }
    return task;
}

void PhotographyDetectFSM::OnGraphStarting() {
    // A start that no GetDetectResult asked for leaves the blackboard variable as it is.
    if (!m_pendingContext) return;
    blackboard().Set<PhotographyDetectContext>(bbContextName, std::move(*m_pendingContext));
    m_pendingContext.reset();
}

void PhotographyDetectFSM::OnResult(const DetectResult& result) {
    Answer(result);
}

void PhotographyDetectFSM::OnGraphFinished() {
    // An empty m_pending means that the result has already been delivered, so this is the normal
    // end of a run.
    if (!m_pending) return;
    Engine::Debug::LogError("PhotographyDetectFSM: the judgement graph ended without raising a result", this);
    Answer(DetectResult::None());
}

void PhotographyDetectFSM::Answer(const DetectResult& result) {
    if (!m_pending) return;
    // The source is moved out and the slot emptied before the result is set, because setting it
    // may resume the waiting code at once. If that code asks for a new judgement, its fresh
    // m_pending must not be cleared here.
    auto source = std::move(*m_pending);
    m_pending.reset();
    source.TrySetResult(result);
}

}  // namespace Tarn::PhotographySystem
