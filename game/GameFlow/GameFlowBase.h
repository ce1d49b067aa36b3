#pragma once
// The flow engine of one branch. It walks the graph: it holds the nodes of the chapters loaded
// so far, the open nodes of the step the player stands in (CurrentFlows) and the nodes that
// open when that step ends (NextFlows); it starts the actions that start themselves, matches
// every Start, Pending and End message the dispatcher hands back to the open node waiting for
// it, raises the action's results, records passed nodes, ends a step when no necessary action
// is left and moves on to the next step, the next chapter or the end of the game.
//
// Nothing may re-enter the engine. Every call from outside (NextFlow, Enter, Pending, Exit,
// OnCompleted, a chapter change's continuation, a walk's resume) runs to completion: the
// messages it raises (results, starts, skips), its save and the chapter change it reports wait
// in an outbox that the outermost call drains after its own bookkeeping, so the dispatcher's
// calls back in always find a finished completion. The changes of one completion are saved
// once, as the completion left the record. A start gathered by a scan is raised only while
// its node is still open with that action current.
// The lists hold the nodes' own id objects, so an open node and its progress are one object.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/events/ListenerList.h"
#include "game/Branchs/Branch.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/GameFlow/GameFlowState.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

namespace Tarn::GameFlow {

class GameFlowBase {
public:
    using IdPtr = std::shared_ptr<GameFlowId>;
    using ActionPtr = std::shared_ptr<GameFlowAction>;
    using IdList = std::vector<IdPtr>;
    using ActionList = std::vector<ActionPtr>;
    // (current chapter, next chapter, continuation that restarts the flow)
    using ChangeChapterHandler =
        Engine::Callback<Common::Chapter, Common::Chapter, const std::function<void()>&>;
    using EnterFlowHandler = Engine::Callback<const IdPtr&, const ActionPtr&>;
    using GameOverHandler = Engine::Callback<>;
    // (record, isRecord)
    using SaveDataHandler = Engine::Callback<const std::shared_ptr<Common::FlowData>&, bool>;

    // Subscribes the audio hooks for as long as the engine lives.
    GameFlowBase(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting);
    virtual ~GameFlowBase();
    GameFlowBase(const GameFlowBase&) = delete;
    GameFlowBase& operator=(const GameFlowBase&) = delete;

    Branchs::Branch FlowBranch;
    // While set the engine refuses to advance: NextFlow, Enter, Pending, Exit and OnCompleted do
    // nothing (the home screen, and a session that has ended).
    bool IsLocked = false;

    // Handlers are called in the order added; none at the start.
    Engine::ListenerList<Common::Chapter, Common::Chapter, const std::function<void()>&> ChangeChapterEvent;
    Engine::ListenerList<const IdPtr&, const ActionPtr&> EnterFlowEvent;
    Engine::ListenerList<> GameOverEvent;
    Engine::ListenerList<const std::shared_ptr<Common::FlowData>&, bool> SaveDataEvent;

    IdList CurrentFlows;
    IdList NextFlows;
    IdPtr EnteringStepId;
    IdPtr CurrentStepId;
    IdPtr NextStepId;
    IdPtr PrevStepId;
    ActionPtr PrevAction;

    const std::shared_ptr<GameFlowSetting>& Setting() const { return m_setting; }
    const std::shared_ptr<Common::FlowData>& Data() const { return m_data; }
    bool IsGameOver() const { return CurrentFlows.empty() && NextFlows.empty(); }
    std::shared_ptr<GameFlowInfo> EnteringStep() { return GetInfo(EnteringStepId); }
    std::shared_ptr<GameFlowInfo> CurrentStep() { return GetInfo(CurrentStepId); }
    std::shared_ptr<GameFlowInfo> NextStep() { return GetInfo(NextStepId); }
    std::shared_ptr<GameFlowInfo> PrevStep() { return GetInfo(PrevStepId); }

    // ---- walking
    // Loads the record's chapter and sets up the open and next nodes; starts nothing.
    void Init(std::shared_ptr<Common::FlowData> record);
    // Advances or re-scans; targetId is the node whose completion led here (0 when none).
    void NextFlow(int32_t targetId);
    void Enter(const std::shared_ptr<Common::ActionEvent>& message);
    void Pending(const std::shared_ptr<Common::ActionEvent>& message);
    void Exit(const std::shared_ptr<Common::ActionEvent>& message);
    void OnCompleted(const std::shared_ptr<Common::ActionEvent>& message);
    // Forgets the record, the node table and both lists (going home).
    void Clear();
    void GameOver();
    void NextChapter();

    // ---- node table
    // The node of an id, loading its chapter when the table lacks it; null for none, Id 0 or an
    // id without a node.
    std::shared_ptr<GameFlowInfo> GetInfo(const IdPtr& id);
    std::shared_ptr<GameFlowInfo> GetInfo(int32_t id);
    void LoadChapter(Common::Chapter chapter);
    void LoadChapter(const Common::FlowData& record);

    // ---- graph queries
    static GameFlowState GetState(int32_t id, const std::vector<int32_t>& unlockIds,
                                  const std::vector<int32_t>& passedIds);
    // The open nodes of a step against the record's passed nodes, by ascending Id.
    IdList GetFlows(Common::Chapter chapter, int32_t step);
    IdList GetNextFlows();
    // The first id (not ignoreId) whose current action is automatic; else the first id scanned
    // unless isOnlyAuto; else null.
    IdPtr GetTargetFlow(const IdList& ids, bool isOnlyAuto, const IdPtr& ignoreId);
    void GetNextStep();
    // The node of CurrentFlows whose current action the message is for (with that action), or
    // a new id with Id 0.
    IdPtr GetGameFlowId(const Common::ActionEvent& message, ActionPtr& action);
    // The nodes the end of id opens: of any chapter, listing id, their other unlocks passed.
    IdList GetUnlockFlowId(const IdPtr& id);

    // ---- look-ahead and preloading
    ActionPtr PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto);
    // Also hands out the node of that action and its position counted from 1.
    ActionPtr PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto, IdPtr& rtnId, int32_t& index);
    bool IsCurrentFlow(GameFlowType type, std::string_view value);
    IdPtr GetTransferEnterPanorama(std::string_view panorama);
    static bool IsSame(const IdPtr& a, const IdPtr& b);
    static bool IsEmpty(const IdPtr& id);
    void PreloadCurrentFlows();
    void PreloadNextFlows();
    void PreloadCinema(const std::string& key);
    void PreloadResources(const IdList& ids, bool skipAutomatic);

    // ---- replay lists of a loaded record
    ActionList GetPassChapterAction(const Common::FlowData& record) const;
    ActionList GetCurrentChapterAction(const Common::FlowData& record) const;

    // Plays the open nodes' audio instructions listening for the sender's name.
    void TryTriggerAudioEvent(const std::shared_ptr<Utilities::AudioEventSenderBase>& sender);

    // The engine's lifetime: the audio hooks are held weakly by the event bus.
    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

    // The message type that starts an action of the type; Unknown when none does.
    static Common::ActionType GetStartActionType(GameFlowType type);
    // The action type a message of this type is matched to; Unknown when none.
    static GameFlowType GetFlowType(Common::ActionType type);

    // True while a call from outside is running or its outbox is being drained.
    bool IsRunning() const { return m_depth > 0 || m_draining; }

private:
    // Runs one call from outside; the outermost drains the outbox afterwards.
    template <class Body>
    void RunToCompletion(Body&& body);
    // Raises now when idle, else after the running call's bookkeeping.
    void Post(std::function<void()> raise);
    // The two posts of every node, kept out of std::function so that they allocate nothing: an
    // automatic action's start, and a message's raise.
    // A start names the node by the node itself when the id is the node's own (the node keeps
    // its id and actions alive), and holds any other id.
    void PostStart(GameFlowInfo* own, IdPtr held, GameFlowAction* action);
    void PostRaise(const std::shared_ptr<Common::ActionEvent>& message);
    void PostSave();
    void RunStart(GameFlowInfo* own, const IdPtr& held, GameFlowAction* action);
    void RunSave();
    void DrainOutbox();
    // The open node's current action when the id is open with that action current; else null.
    const ActionPtr* OpenWith(const IdPtr& id, const GameFlowAction* action);
    void NextFlowNow(int32_t targetId);
    // GetTargetFlow and GetGameFlowId without copies: the open node a message is for, its id
    // (the node's own, or one held here) and its current action; no id when none is.
    const IdPtr* TargetFlow(const IdList& ids, bool isOnlyAuto, int32_t ignore);
    struct Open {
        const IdPtr* own = nullptr;
        IdPtr held;
        const ActionPtr* action = nullptr;
        bool Found() const { return action != nullptr; }
        const IdPtr& Id() const { return own ? *own : held; }
    };
    Open FindOpen(const Common::ActionEvent& message);
    // Drops the first open entry of that id.
    void RemoveOpen(int32_t id);
    // The end of a scan: CurrentStepId from the open nodes, then GetNextStep, in one pass.
    void HoldSteps();
    void UpdateFlowData(const IdPtr& next, int32_t targetId);
    void ActionCurrentFlows();
    void StartAction(const ActionPtr& action);
    // A start message: one the listeners of an earlier start have all let go of, else a new one.
    std::shared_ptr<Common::ActionEvent> StartMessage(Common::ActionType type, const std::string& value);
    void OnGameFlowEnd(const IdPtr& id, const ActionPtr& action);
    void SetPassAndTriggerResult(const IdPtr& id, const ActionPtr& action);
    void ActionResult(const IdPtr& id, const std::vector<Common::ResultEvent>& results,
                      const ActionPtr& action, const Common::ResultEvent* except);
    void Done(const IdPtr& id, const ActionPtr& action);
    static Engine::Task<void> WalkThenResult(GameFlowBase* self, std::weak_ptr<Engine::ObjState> life,
                                             IdPtr id, ActionPtr action, size_t walk);
    void SkipCurrentFlows(const IdPtr& id);
    void RelockFlows(const IdPtr& id);
    void UnlockFlows(const IdPtr& id);
    void ApplyItemsAndDisplays(const ActionPtr& action, FlowMode mode);
    void RaiseSaveData(bool isRecord);
    // Enter's preloading of the next nodes, which has nothing to do while they stand as the last
    // Enter left them.
    void PreloadNextFlowsOnEnter();
    // The node the table holds for the info's id: the info itself when its id is new.
    GameFlowInfo* AddToTable(const std::shared_ptr<GameFlowInfo>& info);
    std::shared_ptr<GameFlowInfo> Find(int32_t id) const;
    // GetInfo without the shared pointer: the node's number, or the node (owned by the graph).
    const int32_t* NumberOf(int32_t id);
    // A node's own id finds it by its table slot; any other id by its number.
    GameFlowInfo* Node(const IdPtr& id) {
        if (!id) return nullptr;
        const auto slot = static_cast<size_t>(id->TableSlot());
        if (slot < m_infos.size()) {
            GameFlowInfo* info = m_infos[slot].get();
            if (info->GameFlowId.get() == id.get()) return info;
        }
        return Node(id->Id);
    }
    GameFlowInfo* Node(int32_t id);
    void ReserveTable();
    // Calls `each` with the graph's nodes of the chapter in the graph's order.
    template <class Each>
    void EachChapterNode(Common::Chapter chapter, Each&& each);
    void IndexChapters();
    // GetFlows and GetNextFlows into a list whose room is reused.
    void CollectFlows(Common::Chapter chapter, int32_t step, IdList& out);
    void CollectNextFlows(IdList& out);

    // An open-addressing index from an id to a number, sized once for the whole graph so that
    // loading a chapter allocates nothing per node.
    class IdIndex {
    public:
        void Reserve(size_t count);
        const int32_t* Find(int32_t key) const;
        // The number of the key, added as `value` when the key is new.
        int32_t& Insert(int32_t key, int32_t value);
        void Clear();

    private:
        struct Slot {
            int32_t key = 0;
            int32_t value = 0;
            bool used = false;
        };
        size_t SlotOf(int32_t key) const;
        std::vector<Slot> m_slots;
        size_t m_count = 0;
    };
    // A list of node numbers threaded through one vector, in the order added.
    struct Chain {
        int32_t first = -1;
        int32_t last = -1;
    };
    struct Link {
        int32_t info = -1;
        int32_t next = -1;
    };

    std::shared_ptr<GameFlowSetting> m_setting;
    std::shared_ptr<Common::FlowData> m_data;
    // The node table in insertion order, with an index by Id, by chapter and step (Id / 100)
    // and by the ids each node waits on (the last two lead to chains of links).
    std::vector<std::shared_ptr<GameFlowInfo>> m_infos;
    IdIndex m_byId;      // Id to its number in m_infos
    IdIndex m_byStep;    // step key to its chain in m_chains
    IdIndex m_byUnlock;  // awaited id to its chain in m_chains
    std::vector<Chain> m_chains;
    std::vector<Link> m_links;
    // The graph's nodes by chapter, each chapter's in the graph's order, so that loading a
    // chapter reads its own nodes only. Taken afresh when the graph's list is another (its room
    // or its length) or one of the chapter's entries changed (a sort moves them); node ids do
    // not change in a walk.
    struct ChapterEntry {
        int32_t chapter;
        int32_t position;
        const GameFlowInfo* info;
    };
    std::vector<ChapterEntry> m_byChapter;
    const std::shared_ptr<GameFlowInfo>* m_byChapterOf = nullptr;
    size_t m_byChapterCount = 0;
    // Nodes of the table that another node's end withdraws; none in most graphs.
    size_t m_relockers = 0;
    // The next nodes as the last preload left them: each one's own id, its progress and its
    // current action (preloaded then). Most steps have a handful of nodes; a longer list is
    // preloaded every time.
    struct PreloadedNext {
        static constexpr size_t kMax = 8;
        size_t count = SIZE_MAX;  // none
        const GameFlowId* ids[kMax] = {};
        int32_t pointers[kMax] = {};
        const GameFlowAction* actions[kMax] = {};
    } m_preloadedNext;
    Engine::Lifetime m_lifetime;

    int m_depth = 0;
    bool m_draining = false;
    struct Posted {
        enum class Kind { Call, Start, Raise, Save } kind = Kind::Call;
        GameFlowInfo* own = nullptr;
        GameFlowAction* action = nullptr;
        IdPtr id;
        std::shared_ptr<Common::ActionEvent> message;
        std::function<void()> call;
    };
    // Drained from m_outboxHead on; emptied once drained, its room kept.
    std::vector<Posted> m_outbox;
    size_t m_outboxHead = 0;
    // The gathered starts of the scans running (nested scans stack theirs on top).
    struct Gathered {
        GameFlowInfo* own = nullptr;
        IdPtr held;
        GameFlowAction* action = nullptr;
    };
    std::vector<Gathered> m_startList;
    // Start messages kept for reuse.
    std::vector<std::shared_ptr<Common::ActionEvent>> m_startMessages;
    // Counts step changes (and resets): a scan stops when a completion inside it moved on.
    uint64_t m_stepSerial = 0;
    // Automatic actions a scan gathered whose start waits in the outbox.
    std::vector<const GameFlowAction*> m_starting;
    // A save waits in the outbox; the kept-or-not of the latest change.
    bool m_savePending = false;
    bool m_saveIsRecord = false;
};

}  // namespace Tarn::GameFlow
