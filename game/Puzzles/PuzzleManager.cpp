/*
 * Keeps the puzzle tables: rows by key, progress states, loaded templates and live instances. Load
 * fetches a template once and may instantiate it, and Unload takes both away again. The flow code
 * enters and leaves puzzles through the helpers here, which put instances on the back stack,
 * switch raycasters and show or hide interactive points. Lookups go through GetInfo and GetPuzzle,
 * which give null for a missing entry, so callers test the result.
 */
#include "game/Puzzles/PuzzleManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Physics2DRaycaster.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleContentException.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleRenderHandler.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/LoadManager.h"
#include "game/View/OverlayView.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleManager> kPuzzleManagerComponent;

// Null while there is no branch or the branch has no puzzle table; callers handle both the same
// way.
PuzzleSetting* BranchPuzzles() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Puzzle.get() : nullptr;
}

// Null once the back manager is destroyed, so that unloading during shutdown can skip the back
// stack.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
}  // namespace

// Defined here because the header only forward-declares PuzzleRenderHandler, and the unique_ptr to
// it needs the complete type to destroy it.
PuzzleManager::PuzzleManager() = default;
PuzzleManager::~PuzzleManager() = default;

const Inputs::InputLock& PuzzleManager::k_uiPuzzleLock() {
    // One lock object per world: lock ids start again in a reset world, so a lock kept across
    // worlds could share its id with a newer one.
    static std::optional<Inputs::InputLock> lock;
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // this is called. The hook empties the optional and the next call makes a new lock.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { lock.reset(); });
    if (!lock) lock.emplace(Inputs::LockType::Click | Inputs::LockType::Drag | Inputs::LockType::Motion);
    return *lock;
}

void PuzzleManager::Awake() {
    ManagerBase::Awake();
    // A duplicate manager stops here and builds no render handler.
    if (IsDuplicate()) return;
    // Scene data is in place when a scene creates the manager; a manager made in code gets its
    // handler on first use, after its fields were set.
    if (m_canvasPrefab || m_view || m_popupView) renderHandler();
}

PuzzleRenderHandler& PuzzleManager::renderHandler() {
    if (!m_renderHandler)
        m_renderHandler = std::make_unique<PuzzleRenderHandler>(this, m_canvasPrefab, m_view, m_popupView);
    return *m_renderHandler;
}

void PuzzleManager::LateUpdate() {
    // Tests the member instead of calling renderHandler(), which would create the handler merely
    // because a frame passed.
    if (m_renderHandler) m_renderHandler->canvasHandle().LateUpdate();
}

void PuzzleManager::OnDestroy() {
    UnloadAll();
    ManagerBase::OnDestroy();
}

// The states are reset only on request, but the instances, the templates and the running key go in
// either case.
void PuzzleManager::Init(bool isResetState) {
    UnloadAll();
    if (isResetState) ResetState();
    m_runningPuzzleKey.clear();
}

// ---- the progress table

void PuzzleManager::BuildInfos() {
    if (m_infosBuilt) return;
    PuzzleSetting* setting = BranchPuzzles();
    if (!setting) return;  // no branch yet: try again on the next lookup
    m_infosBuilt = true;
    // emplace keeps the first row when two share a key. The map stores plain pointers, so the rows
    // must outlive it.
    for (const PuzzleInfo* info : setting->Infos()) m_infos.emplace(info->Key(), info);
}

const PuzzleInfo* PuzzleManager::GetInfo(std::string_view key) {
    BuildInfos();
    auto it = m_infos.find(key);
    return it == m_infos.end() ? nullptr : it->second;
}

PuzzleState PuzzleManager::GetState(std::string_view key) const {
    auto it = m_states.find(key);
    return it == m_states.end() ? PuzzleState::Unknown : it->second;
}

// Without a branch table the map is left empty, and GetState then answers Unknown for each key
// until one is set.
void PuzzleManager::ResetState() {
    m_states.clear();
    if (PuzzleSetting* setting = BranchPuzzles())
        for (const PuzzleInfo* info : setting->Infos()) m_states.emplace(info->Key(), PuzzleState::Before);
}

void PuzzleManager::SetState(std::string_view key, PuzzleState state) {
    auto it = m_states.find(key);
    if (it == m_states.end())
        m_states.emplace(std::string(key), state);
    else
        it->second = state;
}

void PuzzleManager::SkipPuzzle(std::string_view key) {
    if (GetState(key) == PuzzleState::Current) SetState(key, PuzzleState::Skip);
}

// Skip does not count as passed here, whereas IsPassOrSkipPuzzle accepts it: a skipped puzzle
// gives false here and true there.
bool PuzzleManager::IsPassPuzzle(std::string_view key) const {
    auto it = m_states.find(key);
    if (it == m_states.end()) {
        Engine::Debug::LogError("PuzzleManager.IsPassPuzzle() : " + std::string(key) + " is not found.");
        return false;
    }
    return it->second == PuzzleState::After;
}

bool PuzzleManager::IsPassOrSkipPuzzle(std::string_view key) const {
    auto it = m_states.find(key);
    if (it == m_states.end()) {
        Engine::Debug::LogError(Engine::Format("Not find puzzle key: {0}", key));
        return false;
    }
    return it->second == PuzzleState::After || it->second == PuzzleState::Skip;
}

void PuzzleManager::RecordCall(std::string call) {
    // Drops the oldest entry before adding, so the list stays at 64: with 64 calls kept, the 65th
    // pushes out the first.
    if (m_flowCalls.size() >= kFlowCallsKept) m_flowCalls.erase(m_flowCalls.begin());
    m_flowCalls.push_back(std::move(call));
}

// ---- loading

Engine::Task<void> PuzzleManager::Load(std::string key, bool isCreate) {
    Engine::TaskCompletionSource<void> done;
    // Wraps the callback form, so both forms share one path and the task ends when the completion
    // runs.
    Load(std::move(key), isCreate, [done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

void PuzzleManager::LogCounts() const {
    if (IS_DEBUG)
        Engine::Debug::Log(
            Engine::Format("# Puzzle Load: Prefab x {0}, Instance x {1}", m_prefabs.size(), m_puzzles.size()),
            this);
}

void PuzzleManager::Load(std::string key, bool isCreate, std::function<void()> fnCompleted) {
    RecordCall("Load " + key);
    // The callback may be empty; this wrapper lets each path below call it without a test.
    auto complete = [fnCompleted] {
        if (fnCompleted) fnCompleted();
    };
    const PuzzleInfo* info = GetInfo(key);
    if (!info) {
        Engine::Debug::LogError(Engine::Format("Not find puzzle '{0}'", key), this);
        complete();
        return;
    }
    // A live instance means there is nothing left to do. An entry whose object has been destroyed
    // reads as null and does not stop here.
    if (GetPuzzle(key)) {
        complete();
        return;
    }
    // The template is already here, perhaps from an earlier Load without isCreate, so only the
    // instance may be missing.
    if (auto it = m_prefabs.find(key); it != m_prefabs.end()) {
        std::shared_ptr<Engine::Prefab> prefab = it->second;
        // The completion runs even when the template turns out to be broken.
        struct Finally {
            std::function<void()> fn;
            ~Finally() { fn(); }
        } finally{complete};
        if (prefab && isCreate) Create(prefab, key);
        LogCounts();
        return;
    }
    // A row without a template counts as loaded: the caller is completed, but GetPuzzle still
    // gives null for the key.
    if (info->Path.empty()) {
        complete();
        if (IS_DEBUG) Engine::Debug::Log("# Puzzle Load: " + key + " has no template", this);
        return;
    }
    // The manager may be destroyed before the asset arrives. The Ref then gives null in the
    // callback, which a captured this could not show.
    Engine::Ref<PuzzleManager> self = this;
    LoadManager::I()->Load(
        info->Path,
        [self, key, isCreate, complete](const std::shared_ptr<Engine::Object>& asset) {
            struct Finally {
                std::function<void()> fn;
                ~Finally() { fn(); }
            } finally{complete};
            PuzzleManager* manager = self.get();
            // Even on this early return the Finally object above runs the completion, so a waiting
            // caller goes on.
            if (!manager) return;
            auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(asset);
            // An asset that is not a Prefab is stored as null. The entry still counts as loaded,
            // so a later Load completes without creating anything until Unload removes it.
            manager->m_prefabs[key] = prefab;
            if (isCreate && prefab) manager->Create(prefab, key);
            manager->LogCounts();
        },
        complete);
}

void PuzzleManager::Create(const std::shared_ptr<Engine::Prefab>& prefab, const std::string& key) {
    // Two loads of one key can be under way together, as neither finds a template yet. The second
    // to arrive finds the first one's instance and stops here.
    if (GetPuzzle(key)) return;
    Engine::Transform* parent = m_root ? m_root->transform() : nullptr;
    Engine::GameObject* go = Engine::Instantiate(*prefab, parent);
    if (!go) return;  // a malformed template (logged)
    if (m_root) go->SetLayer(m_root->layer());
    auto* puzzle = go->GetComponent<PuzzleBase>();
    if (!puzzle) {
        // The object is destroyed before the throw, because it is not in m_puzzles yet and Unload
        // could not find it.
        Engine::Object::Destroy(go);
        throw PuzzleContentException("Puzzle " + key + " doesn't contain Puzzle Component");
    }
    puzzle->SetKey(key);
    puzzle->Init();
    // Entered in the table after Init, so during Init GetPuzzle does not find this key yet.
    m_puzzles[key] = Engine::Ref<PuzzleBase>(puzzle);
}

void PuzzleManager::Unload(const std::string& key) {
    if (auto it = m_puzzles.find(key); it != m_puzzles.end()) {
        Engine::Ref<PuzzleBase> puzzle = it->second;
        // Removed from the table before OnUnload runs, so code called from there no longer finds
        // the puzzle by key. The Ref copy above keeps the access to it.
        m_puzzles.erase(it);
        if (PuzzleBase* p = puzzle.get()) {
            p->OnUnload();
            // A puzzle destroyed while on the back stack must not stay there.
            if (Inputs::BackManager* back = Back()) {
                const auto stack = back->backableStack();
                // Goes to the back manager directly: UnregisterBack_Function looks the puzzle up
                // by key, and that entry is already erased.
                if (std::find(stack.begin(), stack.end(), p) != stack.end()) back->Pop_Function(p);
            }
            Engine::Object::Destroy(p->gameObject());
        }
    }
    // Runs without an instance too, since a template may have been loaded with isCreate false.
    // Dropping it before the next call lets its assets count as unused.
    m_prefabs.erase(key);
    Engine::Resources::UnloadUnusedAssets();
}

void PuzzleManager::UnloadAll() {
    // The keys are copied first because Unload erases from both maps, which would invalidate an
    // iterator or a key reference into them.
    std::vector<std::string> keys;
    for (const auto& [key, prefab] : m_prefabs) keys.push_back(key);
    // Adds instances whose template entry is absent; the test keeps a key that is in both maps
    // from being listed twice.
    for (const auto& [key, puzzle] : m_puzzles)
        if (!m_prefabs.count(key)) keys.push_back(key);
    for (const std::string& key : keys) Unload(key);
}

// NoEntry is the default for After, so a solved puzzle is unloaded unless its row says otherwise.
// With another value, the instance and template stay for a later entry.
void PuzzleManager::UnloadIfNoEntry(const std::string& key) {
    const PuzzleInfo* info = GetInfo(key);
    if (info && info->Enter.After == PuzzleEnterType::NoEntry) Unload(key);
}

// Null covers both a key without an entry and an entry whose object has been destroyed.
PuzzleBase* PuzzleManager::GetPuzzle(std::string_view key) const {
    auto it = m_puzzles.find(key);
    return it == m_puzzles.end() ? nullptr : it->second.get();
}

// ---- back stack

bool PuzzleManager::SupportsBack(const std::string& key, PuzzleBase*& puzzle) const {
    puzzle = GetPuzzle(key);
    // A UI_Puzzle gives false here, so the four functions below do nothing for it. The last test
    // lets them use Back() without checking it again.
    return puzzle && !notSupportBackType.count(puzzle->puzzleTypeNew()) && Back();
}

void PuzzleManager::RegisterBack(const std::string& key) {
    PuzzleBase* puzzle = nullptr;
    if (SupportsBack(key, puzzle)) Back()->Push(puzzle);
}
void PuzzleManager::RegisterBack_Function(const std::string& key) {
    PuzzleBase* puzzle = nullptr;
    if (SupportsBack(key, puzzle)) Back()->Push_Function(puzzle);
}
void PuzzleManager::UnregisterBack(const std::string& key) {
    PuzzleBase* puzzle = nullptr;
    if (SupportsBack(key, puzzle)) Back()->Pop(puzzle);
}
void PuzzleManager::UnregisterBack_Function(const std::string& key) {
    PuzzleBase* puzzle = nullptr;
    if (SupportsBack(key, puzzle)) Back()->Pop_Function(puzzle);
}

// ---- input features

void PuzzleManager::DisableAllFeatures() {
    if (Engine::GraphicRaycaster* ui = renderHandler().canvasHandle().raycaster()) ui->SetEnabled(false);
    if (Engine::Camera* camera = puzzleCamera())
        if (auto* caster = camera->GetComponent<Engine::Physics2DRaycaster>()) caster->SetEnabled(false);
}

void PuzzleManager::HandlePuzzleFeature(const std::string& key) {
    // Starts with everything off, so a flag missing from the row means off, whatever the previous
    // puzzle used. None leaves both raycasters off; 3 (1 | 2) turns both on.
    DisableAllFeatures();
    const PuzzleInfo* info = GetInfo(key);
    if (!info) return;
    if (HasFlag(info->featureFlag, PuzzleFeatureFlag::UIRaycast))
        if (Engine::GraphicRaycaster* ui = renderHandler().canvasHandle().raycaster()) ui->SetEnabled(true);
    // The puzzle view's camera, made when the view has none yet (an overlay puzzle's 2D hits).
    if (HasFlag(info->featureFlag, PuzzleFeatureFlag::Physic2DRaycast))
        if (Engine::Camera* camera = m_view ? m_view->camera() : nullptr)
            if (auto* caster = camera->GetComponent<Engine::Physics2DRaycaster>()) caster->SetEnabled(true);
}

Engine::Camera* PuzzleManager::puzzleCamera() const {
    // The view's live camera; asking the view itself would make one when it has none.
    if (!m_view) return nullptr;
    for (const auto& camera : m_view->belongCameras())
        if (ViewCamera* c = camera.get()) return c->Camera();
    return nullptr;
}

float PuzzleManager::ScaleFactor() {
    Engine::Canvas* canvas = renderHandler().canvasHandle().canvas();
    // Without a canvas the factor is 1, which leaves a value multiplied or divided by it
    // unchanged.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// ---- interactive point

void PuzzleManager::SetActiveTargetNP(const std::string& key, bool enabled) {
    const PuzzleInfo* info = GetInfo(key);
    if (!info || info->NPKey.empty()) return;
    try {
        // A failure for the point is logged and goes no further, so the enter or leave that asked
        // for it can finish.
        NPManager::I()->SetSceneObjectActive(info->NPKey, enabled);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[PuzzleManager] " + key + ": the point " + info->NPKey + " cannot be " +
                                    (enabled ? "shown: " : "hidden: ") + e.what(),
                                this);
    }
}

void PuzzleManager::Reflect(Engine::TypeBuilder<PuzzleManager>& t) {
    t.Field("IS_DEBUG", &PuzzleManager::IS_DEBUG);
    t.Field("m_view", &PuzzleManager::m_view);
    t.Field("m_popupView", &PuzzleManager::m_popupView);
    t.Field("m_root", &PuzzleManager::m_root);
    t.Field("m_canvasPrefab", &PuzzleManager::m_canvasPrefab);
}

}  // namespace Tarn::Puzzles
