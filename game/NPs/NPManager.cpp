/*
 * Routes requests about an interactive point to the kind manager that owns its key, NPC or NPO,
 * and registers the point components. Init builds both kind managers and the key table from rows;
 * SetChapter must follow, because Init does not hand the stored chapter to the new managers.
 * Handlers come in through Add and are found by key afterwards. The kind managers share one set of
 * flow queries, through which a tap gets back to the chapter session or, when none was given, to
 * the flow run by Main.
 */
#include "game/NPs/NPManager.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/Main.h"
#include "game/NPs/DeskDrawer.h"
#include "game/NPs/LampButton.h"
#include "game/NPs/NPCHandler.h"
#include "game/NPs/NPCManager.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPClickCounter.h"
#include "game/NPs/NPCompanions.h"
#include "game/NPs/NPEffect.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPLayoutHandler.h"
#include "game/NPs/NPOHandler.h"
#include "game/NPs/NPOManager.h"
#include "game/NPs/NPOSetting.h"
#include "game/NPs/NPShakeTarget.h"
#include "game/NPs/NPShineEffect.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkStep.h"

namespace Engine {
template struct AutoRegister<Tarn::ShakeParameterVariable>;
template struct AutoRegister<Tarn::EffectDataVariable>;
}  // namespace Engine

namespace Tarn {

namespace {
// Nothing reads these constants; they exist for the registration that constructing them performs,
// so removing one that looks unused takes its type out of the registry.
const Engine::AutoRegister<ShakeParameterVariable> kShakeParameterVariableType;
const Engine::AutoRegister<EffectDataVariable> kEffectDataVariableType;
// The point components that content names, registered here so that every program using the
// manager links them in.
const Engine::RegisterComponent<NPCHandler> kNPCHandlerComponent;
const Engine::RegisterComponent<NPOHandler> kNPOHandlerComponent;
const Engine::RegisterComponent<NPClickCounter> kNPClickCounterComponent;
const Engine::RegisterComponent<NPLayoutHandler> kNPLayoutHandlerComponent;
const Engine::RegisterComponent<LampButton> kLampButtonComponent;
const Engine::RegisterComponent<DeskDrawer> kDeskDrawerComponent;
const Engine::RegisterComponent<NPLipSyncBinder> kNPLipSyncBinderComponent;
const Engine::RegisterComponent<NPAnimation> kNPAnimationComponent;
const Engine::RegisterComponent<NPPhotoAnimatorHandler> kNPPhotoAnimatorHandlerComponent;
const Engine::RegisterComponent<NPPhotoAchievementHandler> kNPPhotoAchievementHandlerComponent;
const Engine::RegisterComponent<LocateSprite> kLocateSpriteComponent;
const Engine::RegisterComponent<Engine::LipSyncSprite> kLipSyncSpriteComponent;
const Engine::RegisterComponent<NPShakeTarget> kNPShakeTargetComponent;
const Engine::RegisterComponent<NPEffect> kNPEffectComponent;
const Engine::RegisterComponent<NPShineEffect> kNPShineEffectComponent;

std::vector<NPInfo> RowsOf(NPSettingBase* table) {
    std::vector<NPInfo> rows;
    if (table)
        for (const NPInfo* info : table->Infos()) rows.push_back(*info);
    return rows;
}
}  // namespace

NPFlowQueries NPManager::DefaultQueries() const {
    // Read at each call: the session is given (and replaced at each chapter entry) after Init.
    NPFlowQueries q;
    q.IsCurrentFlow = [this](GameFlow::GameFlowType type, std::string_view key) {
        // m_hasSession separates two cases that both make SessionController return null: a session
        // that has ended, where the answer is false, and no session at all, where Main's flow is
        // asked.
        if (m_hasSession) {
            GameFlowController* controller = SessionController();
            return controller && controller->IsCurrentFlow(type, key);
        }
        if (!Main::IsAwakened() || Main::IsDestroyed()) return false;
        GameFlow::GameFlowBase* flow = Main::I()->Gameflow();
        return flow && flow->IsCurrentFlow(type, key);
    };
    // Without a session the fallback, the point's own step action, runs at once. With one, the
    // controller receives the tap together with the fallback and decides; if the session has
    // ended, neither happens.
    q.CheckAndClickNP = [this](const std::string& key, std::function<void()> fallback) {
        if (!m_hasSession) {
            if (fallback) fallback();
            return;
        }
        if (GameFlowController* controller = SessionController()) controller->CheckAndClickNP(key, fallback);
    };
    return q;
}

// The lock lasts just for this lookup, so the callers here ask again at each use instead of
// keeping the pointer.
GameFlowController* NPManager::SessionController() const {
    std::shared_ptr<ChapterSession> session = m_session.lock();
    return session ? session->Controller() : nullptr;
}

// Without a branch, or with a table missing, the rows are empty but both kind managers are still
// made. From then on a key lookup counts as an unknown key and logs, unlike before Init.
void NPManager::Init(GameFlowController* controller) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    Init(controller, RowsOf(branch ? branch->NPC.get() : nullptr),
         RowsOf(branch ? branch->NPO.get() : nullptr));
}

void NPManager::Init(GameFlowController* controller, const std::vector<NPInfo>& npcs,
                     const std::vector<NPInfo>& npos) {
    // Handlers go with the old managers, so the points have to be added again after this call.
    // Queries given through SetFlowQueries are replaced below too; set them after Init.
    m_param.reset();
    m_managers.clear();
    m_keys.clear();
    m_session = controller ? controller->SessionHandle() : SessionRef();
    m_hasSession = controller != nullptr;
    m_flowQueries = DefaultQueries();
    auto make = [this](std::unique_ptr<NPManagerBase> manager, const std::vector<NPInfo>& rows) {
        // The manager's own Init already throws for a key repeated within one kind. The table here
        // spans both kinds, so it also catches a key used once as NPC and once as NPO, which would
        // leave its owner ambiguous.
        manager->Init(rows);
        for (const NPInfo& info : rows)
            if (!m_keys.emplace(info.Key(), manager->Type).second)
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                info.Key());
        m_managers.emplace(manager->Type, std::move(manager));
    };
    // The managers get the address of m_flowQueries, not a copy, so a later SetFlowQueries takes
    // effect in them at once.
    make(std::make_unique<NPCManager>(&m_flowQueries), npcs);
    make(std::make_unique<NPOManager>(&m_flowQueries), npos);
}

NPManagerBase* NPManager::Manager(Settings::BaseType type) const {
    auto it = m_managers.find(type);
    return it == m_managers.end() ? nullptr : it->second.get();
}

// Throwing counterpart of FindManager. Once Init has returned, each key in m_keys has its kind
// manager, so the dereference needs no check.
NPManagerBase& NPManager::ManagerOf(std::string_view key) const {
    auto it = m_keys.find(key);
    if (it == m_keys.end())
        throw Engine::KeyNotFoundException("The given NP key was not present: " + std::string(key));
    return *Manager(it->second);
}

NPManagerBase* NPManager::FindManager(std::string_view key, std::string_view call) const {
    auto it = m_keys.find(key);
    if (it != m_keys.end()) return Manager(it->second);
    // Before Init (a scene opened without the point tables) no key is known, and none is wrong.
    if (m_managers.empty()) return nullptr;
    Engine::Debug::LogError(
        Engine::Format("[NPManager] No point row has the key '{0}'; {1} does nothing.", key, call));
    return nullptr;
}

void NPManager::SetChapter(Common::Chapter chapter) {
    m_chapter = chapter;
    for (Settings::BaseType type : {Settings::BaseType::NPC, Settings::BaseType::NPO})
        if (NPManagerBase* manager = Manager(type)) manager->SetChapter(chapter);
}

// Goes by the handler's type rather than its key, so the key table is not consulted. Before Init
// there is no manager and the handler is not kept; it has to be added again afterwards.
void NPManager::Add(NPHandlerBase* handler) {
    if (!handler) return;
    NPManagerBase* manager = Manager(handler->Type());
    if (!manager) return;
    manager->Add(handler);
    if (m_param && m_param->Key == handler->Key()) {
        // PlayAnimation assigns its argument to m_param, so it is given a copy instead of a
        // reference into m_param itself. The replay lets a handler that registers anew, for
        // example after its scene was reloaded, show the animation kept for its key.
        NPAnimationParam kept = *m_param;
        PlayAnimation(kept);
    }
}

void NPManager::Remove(NPHandlerBase* handler) {
    if (!handler) return;
    if (NPManagerBase* manager = Manager(handler->Type())) manager->Remove(handler->Key());
}

// The close-up rule is tested before the kind manager looks at locks or actions, so a blocked tap
// leaves no trace: no sound, no lock, no event.
void NPManager::OnClick(NPHandlerBase* handler, std::function<void()> focusEvent) {
    if (!handler) return;
    CloseUp::CloseupManager* closeups =
        CloseUp::CloseupManager::IsDestroyed() ? nullptr : CloseUp::CloseupManager::I();
    if (closeups && closeups->IsBlockByCloseupRule(handler->Key())) return;
    NPManagerBase* manager = Manager(handler->Type());
    if (!manager) return;
    manager->OnClick(handler, std::move(focusEvent));
}

const NPInfo& NPManager::GetNPInfo(std::string_view key) const {
    return ManagerOf(key).GetNPInfo(key);
}

NPHandlerBase* NPManager::GetHandler(std::string_view key) const {
    NPManagerBase* manager = FindManager(key, "GetHandler");
    return manager ? manager->GetHandler(key) : nullptr;
}

const NPCondition& NPManager::GetCondition(std::string_view key) const {
    return ManagerOf(key).GetCondition(key);
}

Common::ActionEvent NPManager::GetStepAction(std::string_view key) {
    NPManagerBase* manager = FindManager(key, "GetStepAction");
    return manager ? manager->GetStepAction(key) : Common::ActionEvent{};
}

UI::CursorTarget NPManager::GetCursorTarget(std::string_view key) {
    NPManagerBase* manager = FindManager(key, "GetCursorTarget");
    return manager ? manager->GetCursorTarget(key) : UI::CursorTarget::Unknown;
}

UI::CursorTarget NPManager::GetCurrentCursor(std::string_view key) const {
    NPManagerBase* manager = FindManager(key, "GetCurrentCursor");
    return manager ? manager->GetCurrentCursor(key) : UI::CursorTarget::Unknown;
}

void NPManager::PlayClickSound(std::string_view key) {
    NPManagerBase* manager = FindManager(key, "PlayClickSound");
    if (!manager) return;
    const std::string sound = manager->GetNPInfo(key).Sound.GetClickSound();
    if (!sound.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(sound);
}

Engine::Tween NPManager::DoFocus(std::string_view key, bool isTween, float time,
                                 std::function<void()> fnComplete) {
    NPManagerBase* manager = FindManager(key, "DoFocus");
    if (NPHandlerBase* handler = manager ? manager->GetHandler(key) : nullptr)
        return handler->DoFocus(isTween, time, std::move(fnComplete));
    // fnComplete is moved away only on the path that returns, so it is still whole here. Running
    // it keeps a caller that waits for the turn from waiting forever.
    if (fnComplete) fnComplete();
    return {};
}

// Only a request that reached a handler is kept; one sent while the point has no handler is not
// replayed on Add. m_param holds a single request, so after playing A and then B, a new handler
// for A gets no replay.
void NPManager::PlayAnimation(const NPAnimationParam& param) {
    if (param.Value.empty()) return;
    NPManagerBase* manager = FindManager(param.Key, "PlayAnimation");
    NPHandlerBase* handler = manager ? manager->GetHandler(param.Key) : nullptr;
    if (!handler) return;
    if (param.Mode == NPAnimationMode::StateName)
        handler->PlayStateAnimator(param.Value);
    else if (param.Mode == NPAnimationMode::SetTrigger)
        handler->PlayTransferAnimator(param.Value);
    m_param = param;
}

void NPManager::CheckActionAndSetColliderActive(std::string_view key) {
    if (NPManagerBase* manager = FindManager(key, "CheckActionAndSetColliderActive"))
        manager->CheckActionAndSetColliderActive(key);
}

void NPManager::SetColliderActive(std::string_view key, bool enabled) {
    if (NPManagerBase* manager = FindManager(key, "SetColliderActive"))
        manager->SetColliderActive(key, enabled);
}

void NPManager::SetSceneObjectActive(std::string_view key, bool enabled) {
    if (NPManagerBase* manager = FindManager(key, "SetSceneObjectActive")) manager->SetActive(key, enabled);
}

void NPManager::UpdateHandler(std::string_view key) {
    if (NPManagerBase* manager = FindManager(key, "UpdateHandler")) manager->UpdateHandler(key);
}

// A message is matched by step value rather than by point key, so rows of both kinds may answer to
// it.
void NPManager::UpdateState(const Common::ActionEvent& action) {
    for (auto& [type, manager] : m_managers) manager->UpdateState(action);
}

std::vector<NPHandlerBase*> NPManager::GetActiveHandlers() const {
    std::vector<NPHandlerBase*> all;
    for (auto& [type, manager] : m_managers) {
        std::vector<NPHandlerBase*> kind = manager->GetActiveHandlers();
        all.insert(all.end(), kind.begin(), kind.end());
    }
    return all;
}

void NPManager::ShowChoice(const TalkStep& step, std::function<void()> fnEndEvent) {
    if (NPManagerBase* manager = FindManager(step.NPKey, "ShowChoice")) {
        manager->ShowChoice(step, std::move(fnEndEvent));
        return;
    }
    if (fnEndEvent) fnEndEvent();
}

// Null before Init. The pointer leads into the kind manager, which the next Init destroys, so
// fetch it again after that.
const std::map<std::string, NPCondition, std::less<>>* NPManager::AllNPC() const {
    NPManagerBase* m = Manager(Settings::BaseType::NPC);
    return m ? &m->AllNP() : nullptr;
}

const std::map<std::string, NPCondition, std::less<>>* NPManager::AllNPO() const {
    NPManagerBase* m = Manager(Settings::BaseType::NPO);
    return m ? &m->AllNP() : nullptr;
}

}  // namespace Tarn
