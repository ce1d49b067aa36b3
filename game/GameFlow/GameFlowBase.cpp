/*
 * Walks the story graph: incoming messages are matched to the current action of an open node in
 * CurrentFlows, and a completion passes that action, raises its results and moves on. OnCompleted
 * leads through OnGameFlowEnd, SetPassAndTriggerResult and ActionResult to NextFlow, which takes
 * the next step when no node is left open and then scans the open ones. Nodes live in m_infos and
 * are found by number through three indexes. Work posted while a call runs waits in an outbox
 * until the outermost call is done. Init comes first, since it sets the record and loads the nodes
 * the walk reads.
 */
#include "game/GameFlow/GameFlowBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "audio/VixAudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Utilities/EnumHelper.h"
#include "game/Analytics/Demo/FlowEndAnalyticsEvent.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::GameFlow {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using Utilities::DomainEvents;

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HoldsId(const GameFlowBase::IdList& ids, int32_t id) {
    return std::any_of(ids.begin(), ids.end(), [id](const auto& x) { return x && x->Id == id; });
}

// Integer division drops everything below the step, so the nodes of one step share a key.
// CollectFlows builds the same key from chapter and step.
int32_t StepKey(int32_t id) {
    return id / GameFlowId::OFFSET_STEP;
}

// By ascending Id, equal ids in their order: the lists are a step's few nodes, so an insertion
// sort, which needs no buffer.
// A node's current action, read in place (the hot scans copy no shared pointers).
const GameFlowBase::ActionPtr kNoAction;
// Null comes back as a reference to kNoAction, so the result outlives the call. A pointer equal to
// the action count means the node is finished and gives null; a negative one becomes a huge size_t
// and gives null too.
inline const GameFlowBase::ActionPtr& Current(const GameFlowInfo* info) {
    if (!info) return kNoAction;
    const auto pointer = static_cast<size_t>(info->Pointer());
    return pointer < info->Actions.size() ? info->Actions[pointer] : kNoAction;
}

// Analytics events are built only when someone listens for them.
template <class Event, class... Args>
void RaiseIfHeard(const Args&... args) {
    if (DomainEvents::HandlerCount<Event>() != 0) DomainEvents::Raise(Event{args...});
}

// Values of one kind differ mostly in their last characters (node numbers): those are looked at
// before the whole text.
inline bool SameValue(const std::string& a, const std::string& b) {
    // Two values of equal length ending in 2 and 3 are told apart by one character. Two empty
    // values are equal, and the n == 0 test keeps a[n - 1] from reading outside the text.
    const size_t n = a.size();
    return n == b.size() &&
           (n == 0 || (a[n - 1] == b[n - 1] && std::char_traits<char>::compare(a.data(), b.data(), n) == 0));
}

// Moves each id left past larger ones: 30, 10, 20 becomes 10, 30, 20 and then 10, 20, 30. The
// strict comparison keeps equal ids in order. Entries are read without a null test, so the list
// must hold no null.
void SortById(GameFlowBase::IdList& ids) {
    for (size_t i = 1; i < ids.size(); ++i)
        for (size_t j = i; j > 0 && ids[j]->Id < ids[j - 1]->Id; --j) std::swap(ids[j], ids[j - 1]);
}

}  // namespace

// ---- construction

GameFlowBase::GameFlowBase(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting)
    : FlowBranch(branch), m_setting(std::move(setting)) {
    ReserveTable();
    // One handler takes the base sender type, so it is registered for each of the four event
    // types. The destructor has to undo the same four, or the bus would keep calling a destroyed
    // object.
    DomainEvents::Register<Utilities::ItemAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::CinemaAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::PuzzleAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::AudioEventSenderBase, &GameFlowBase::TryTriggerAudioEvent>(this);
}

GameFlowBase::~GameFlowBase() {
    DomainEvents::Unregister<Utilities::ItemAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::CinemaAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::PuzzleAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::AudioEventSenderBase, &GameFlowBase::TryTriggerAudioEvent>(this);
}

// ---- type tables

ActionType GameFlowBase::GetStartActionType(GameFlowType type) {
    switch (type) {
        case GameFlowType::Panorama:
            return ActionType::Panorama_Enter_NormalFade;
        case GameFlowType::Transfer:
            return ActionType::Transfer;
        case GameFlowType::NP_Click:
            return ActionType::NP_Click;
        case GameFlowType::Puzzle:
            return ActionType::Puzzle;
        case GameFlowType::Cinema:
            return ActionType::Cinema;
        case GameFlowType::Talk:
            return ActionType::Talk;
        case GameFlowType::Flag:
            return ActionType::Flag;
        default:
            return ActionType::Unknown;
    }
}

GameFlowType GameFlowBase::GetFlowType(ActionType type) {
    // Not the exact inverse of GetStartActionType: Panorama_Enter_Walk maps to Panorama, which
    // maps back to Panorama_Enter_NormalFade. A message type that ends in Unknown matches no open
    // action.
    switch (type) {
        case ActionType::Panorama_Enter_Walk:
        case ActionType::Panorama_End:
        case ActionType::Panorama_Enter_NormalFade:
            return GameFlowType::Panorama;
        case ActionType::Transfer:
            return GameFlowType::Transfer;
        case ActionType::NP_Click:
            return GameFlowType::NP_Click;
        case ActionType::Puzzle:
            return GameFlowType::Puzzle;
        case ActionType::Cinema:
            return GameFlowType::Cinema;
        case ActionType::Talk:
            return GameFlowType::Talk;
        case ActionType::Flag:
            return GameFlowType::Flag;
        default:
            return GameFlowType::Unknown;
    }
}

// ---- node table

void GameFlowBase::IdIndex::Reserve(size_t count) {
    // The slot count is a power of two and at least twice the keys: for 20 keys it grows 16, 32,
    // 64. SlotOf relies on both, on the first for its mask and on the second for a free slot that
    // ends its search.
    size_t size = 16;
    while (size < count * 2) size *= 2;
    if (size <= m_slots.size()) return;
    // A key's slot depends on the table size, so the old entries are placed anew instead of being
    // copied across.
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(size, Slot{});
    for (const Slot& slot : old)
        if (slot.used) m_slots[SlotOf(slot.key)] = slot;
}

// Gives the slot that holds the key, or the free slot where it would go. The shift brings high
// bits of the product down into the mask, and a collision steps to the next slot, wrapping at the
// end. Without a free slot the search for a missing key would not end.
size_t GameFlowBase::IdIndex::SlotOf(int32_t key) const {
    const size_t mask = m_slots.size() - 1;
    uint32_t h = static_cast<uint32_t>(key) * 2654435769u;
    size_t i = (h ^ (h >> 16)) & mask;
    while (m_slots[i].used && m_slots[i].key != key) i = (i + 1) & mask;
    return i;
}

const int32_t* GameFlowBase::IdIndex::Find(int32_t key) const {
    // Before the first insert there may be no slots at all, and SlotOf would mask with a size of
    // zero minus one.
    if (m_count == 0) return nullptr;
    const Slot& slot = m_slots[SlotOf(key)];
    return slot.used ? &slot.value : nullptr;
}

int32_t& GameFlowBase::IdIndex::Insert(int32_t key, int32_t value) {
    // Grows before the table is more than half full: 16 slots take eight keys, and the ninth makes
    // it 32. This comes before SlotOf, because growing moves the entries.
    if ((m_count + 1) * 2 > m_slots.size()) Reserve(m_count + 1);
    Slot& slot = m_slots[SlotOf(key)];
    // A key that is present keeps its value, and the caller gets that old value back. AddToTable
    // uses this to tell a new key from a known one.
    if (!slot.used) {
        slot = Slot{key, value, true};
        ++m_count;
    }
    return slot.value;
}

void GameFlowBase::IdIndex::Clear() {
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_count = 0;
}

void GameFlowBase::ReserveTable() {
    if (!m_setting) return;
    // Each node adds one link to a step chain and at most one per unlock id, so nodes plus unlock
    // entries bound both links and chains: 10 nodes with 4 unlock ids in total need 14 at most.
    size_t nodes = m_setting->Infos.size(), waits = 0;
    for (const auto& info : m_setting->Infos)
        if (info) waits += info->UnlockIds.size();
    m_infos.reserve(nodes);
    m_byId.Reserve(nodes);
    m_byStep.Reserve(nodes);
    m_byUnlock.Reserve(waits);
    m_chains.reserve(nodes + waits);
    m_links.reserve(nodes + waits);
    m_byChapter.reserve(nodes);
}

// Gives a node the next number and hangs it on its step's chain and on one chain per id it waits
// for. Loading a chapter again adds nothing: a known id comes back with the node stored first and
// gets no new links.
GameFlowInfo* GameFlowBase::AddToTable(const std::shared_ptr<GameFlowInfo>& info) {
    int32_t id = info->GameFlowId->Id;
    const auto number = static_cast<int32_t>(m_infos.size());
    const int32_t held = m_byId.Insert(id, number);
    if (held != number) return m_infos[held].get();  // the first node of an id wins
    m_infos.push_back(info);
    info->GameFlowId->SetTableSlot(number);
    // Appends the node to the chain of `key` in `index` unless it is on it already.
    auto append = [&](IdIndex& index, int32_t key, bool once) {
        // The number a new chain would get. Insert returns it only for a key without a chain,
        // since chains made earlier have lower numbers.
        const auto fresh = static_cast<int32_t>(m_chains.size());
        int32_t chain = index.Insert(key, fresh);
        if (chain == fresh) m_chains.push_back(Chain{});
        // An id listed twice in UnlockIds must not put the node on the chain twice, or
        // GetUnlockFlowId would return it twice. A step chain needs no such search, as a node gets
        // here once.
        if (once)
            for (int32_t l = m_chains[chain].first; l >= 0; l = m_links[l].next)
                if (m_links[l].info == number) return;
        const auto link = static_cast<int32_t>(m_links.size());
        m_links.push_back(Link{number, -1});
        Chain& c = m_chains[chain];
        // Links go at the end, so a chain keeps the order in which its nodes were added.
        if (c.last >= 0)
            m_links[c.last].next = link;
        else
            c.first = link;
        c.last = link;
    };
    if (!info->RelockIds.empty()) ++m_relockers;
    append(m_byStep, StepKey(id), false);
    for (int32_t unlock : info->UnlockIds) append(m_byUnlock, unlock, true);
    return info.get();
}

std::shared_ptr<GameFlowInfo> GameFlowBase::Find(int32_t id) const {
    const int32_t* number = m_byId.Find(id);
    return number ? m_infos[*number] : nullptr;
}

std::shared_ptr<GameFlowInfo> GameFlowBase::GetInfo(const IdPtr& id) {
    if (!id) return nullptr;
    return GetInfo(id->Id);
}

std::shared_ptr<GameFlowInfo> GameFlowBase::GetInfo(int32_t id) {
    const int32_t* number = NumberOf(id);
    return number ? m_infos[*number] : nullptr;
}

// Id 0 means no node. Any other miss loads the chapter the id belongs to and asks again, so a
// lookup may add nodes to the table and write the gamepad value. Null after that means the graph
// has no such id.
const int32_t* GameFlowBase::NumberOf(int32_t id) {
    if (id == 0) return nullptr;
    if (const int32_t* number = m_byId.Find(id)) return number;
    LoadChapter(static_cast<Common::Chapter>(id / GameFlowId::OFFSET_CHAPTER));
    return m_byId.Find(id);
}

GameFlowInfo* GameFlowBase::Node(int32_t id) {
    const int32_t* number = NumberOf(id);
    return number ? m_infos[*number].get() : nullptr;
}

void GameFlowBase::IndexChapters() {
    const auto& infos = m_setting->Infos;
    m_byChapter.clear();
    for (size_t i = 0; i < infos.size(); ++i) {
        const auto& info = infos[i];
        if (!info || !info->GameFlowId) continue;
        m_byChapter.push_back(
            ChapterEntry{static_cast<int32_t>(info->Chapter()), static_cast<int32_t>(i), info.get()});
    }
    // Each chapter's nodes stay in the graph's order; graphs are mostly written in chapter order.
    auto before = [](const ChapterEntry& a, const ChapterEntry& b) {
        // Position breaks ties, so no two entries compare equal and std::sort, which is not
        // stable, still gives the graph's order within a chapter.
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.position < b.position;
    };
    if (!std::is_sorted(m_byChapter.begin(), m_byChapter.end(), before))
        std::sort(m_byChapter.begin(), m_byChapter.end(), before);
    m_byChapterOf = infos.data();
    m_byChapterCount = infos.size();
}

template <class Each>
void GameFlowBase::EachChapterNode(Common::Chapter chapter, Each&& each) {
    const auto& infos = m_setting->Infos;
    if (m_byChapterOf != infos.data() || m_byChapterCount != infos.size()) IndexChapters();
    const auto key = static_cast<int32_t>(chapter);
    auto firstOf = [&] {
        return std::lower_bound(m_byChapter.begin(), m_byChapter.end(), key,
                                [](const ChapterEntry& e, int32_t k) { return e.chapter < k; });
    };
    auto first = firstOf();
    // A list changed in place (a sort, a node replaced) is indexed afresh.
    for (auto it = first; it != m_byChapter.end() && it->chapter == key; ++it) {
        const auto& info = infos[static_cast<size_t>(it->position)];
        // Checked over the whole chapter before the first call of each, so no node is handed out
        // twice because of a rebuild halfway through.
        if (info.get() != it->info || !info->GameFlowId || info->Chapter() != chapter) {
            IndexChapters();
            first = firstOf();
            break;
        }
    }
    for (auto it = first; it != m_byChapter.end() && it->chapter == key; ++it)
        each(infos[static_cast<size_t>(it->position)]);
}

void GameFlowBase::LoadChapter(Common::Chapter chapter) {
    // The graph's nodes of the chapter in their order, read in place.
    if (m_setting)
        EachChapterNode(chapter,
                        [&](const std::shared_ptr<GameFlowInfo>& info) { AddToTable(info)->Init(0); });
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Is_Chapter1,
                                               chapter == Common::Chapter::Ch1);
}

void GameFlowBase::LoadChapter(const Common::FlowData& record) {
    Common::Chapter chapter = record.Chapter();
    int32_t recordId = record.RecordId->Id;
    if (m_setting)
        EachChapterNode(chapter, [&](const std::shared_ptr<GameFlowInfo>& info) {
            const int32_t id = info->GameFlowId->Id;
            // Only the node named by the record is given the saved pointer; the chapter's other
            // nodes get 0.
            AddToTable(info)->Init(id == recordId ? record.Pointer() : 0);
        });
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Is_Chapter1,
                                               chapter == Common::Chapter::Ch1);
}

// ---- graph queries

GameFlowState GameFlowBase::GetState(int32_t id, const std::vector<int32_t>& unlockIds,
                                     const std::vector<int32_t>& passedIds) {
    // Passed wins over everything else. Otherwise all unlock ids must be passed: with {11, 12} to
    // wait for, passed {11} gives Lock and passed {11, 12} gives Running. A node that waits for
    // nothing is Running at once.
    if (Contains(passedIds, id)) return GameFlowState::Completed;
    for (int32_t unlock : unlockIds)
        if (!Contains(passedIds, unlock)) return GameFlowState::Lock;
    return GameFlowState::Running;
}

GameFlowBase::IdList GameFlowBase::GetFlows(Common::Chapter chapter, int32_t step) {
    IdList flows;
    CollectFlows(chapter, step, flows);
    return flows;
}

// Collects the Running nodes of one step, by ascending id. It reads only the table, so the chapter
// has to be loaded first; a step without nodes, or a missing record, gives an empty list.
void GameFlowBase::CollectFlows(Common::Chapter chapter, int32_t step, IdList& out) {
    out.clear();
    const int32_t* chain = m_byStep.Find(
        static_cast<int32_t>(chapter) * (GameFlowId::OFFSET_CHAPTER / GameFlowId::OFFSET_STEP) + step);
    if (!chain || !m_data) return;
    for (int32_t l = m_chains[*chain].first; l >= 0; l = m_links[l].next) {
        const auto& info = m_infos[m_links[l].info];
        if (GetState(info->GameFlowId->Id, info->UnlockIds, m_data->PassGroups) == GameFlowState::Running)
            out.push_back(info->GameFlowId);
    }
    SortById(out);
}

GameFlowBase::IdList GameFlowBase::GetNextFlows() {
    IdList flows;
    CollectNextFlows(flows);
    return flows;
}

void GameFlowBase::CollectNextFlows(IdList& out) {
    // Looks one step ahead, from step 3 to step 4. When nothing is open there the story goes on at
    // step 1 of the next chapter, which must be loaded before it can be searched.
    CollectFlows(m_data->Chapter(), m_data->Step() + 1, out);
    if (!out.empty()) return;
    Common::Chapter next = Basalt::EnumHelper::Next(m_data->Chapter());
    LoadChapter(next);
    CollectFlows(next, 1, out);
}

GameFlowBase::IdPtr GameFlowBase::GetTargetFlow(const IdList& ids, bool isOnlyAuto, const IdPtr& ignoreId) {
    const IdPtr* target = TargetFlow(ids, isOnlyAuto, ignoreId ? ignoreId->Id : 0);
    return target ? *target : nullptr;
}

// Prefers the first automatic node, else takes the first one not ignored; ignore 0 leaves nobody
// out. For 5 (manual), 6 (automatic) it gives 6, and with 6 ignored 5, or null if isOnlyAuto is
// set. The result points into ids and is good only until that list changes.
const GameFlowBase::IdPtr* GameFlowBase::TargetFlow(const IdList& ids, bool isOnlyAuto, int32_t ignore) {
    const IdPtr* first = nullptr;
    for (const IdPtr& id : ids) {
        if (!id || (ignore != 0 && id->Id == ignore)) continue;
        if (!first) first = &id;
        const ActionPtr& action = Current(Node(id));
        if (action && action->IsAuto) return &id;
    }
    return isOnlyAuto ? nullptr : first;
}

namespace {
// An assignment that leaves the count alone when the pointer is the one held already.
void Hold(GameFlowBase::IdPtr& to, const GameFlowBase::IdPtr* from) {
    if (!from)
        to.reset();
    else if (to != *from)
        to = *from;
}
}  // namespace

// With a single open node the next step lies in NextFlows. Otherwise it is another open node than
// the current one, so CurrentStepId must be set before this is called.
void GameFlowBase::GetNextStep() {
    if (CurrentFlows.size() == 1)
        Hold(NextStepId, TargetFlow(NextFlows, false, 0));
    else
        Hold(NextStepId, TargetFlow(CurrentFlows, false, CurrentStepId ? CurrentStepId->Id : 0));
}

void GameFlowBase::HoldSteps() {
    if (CurrentFlows.size() == 1) {
        Hold(CurrentStepId, TargetFlow(CurrentFlows, false, 0));
        GetNextStep();
        return;
    }
    // The step is the first automatic node (else the first); the next step is the first
    // automatic node of another id (else the first of another id). One pass reads each node's
    // action once, visiting no further than the two lookups would.
    const IdPtr* first = nullptr;
    const IdPtr* firstAuto = nullptr;
    const IdPtr* otherAuto = nullptr;
    for (const IdPtr& id : CurrentFlows) {
        if (!id) continue;
        if (!first) first = &id;
        const ActionPtr& action = Current(Node(id));
        if (!action || !action->IsAuto) continue;
        if (!firstAuto) {
            firstAuto = &id;
        } else if (id->Id != (*firstAuto)->Id) {
            otherAuto = &id;
            break;
        }
    }
    const IdPtr* step = firstAuto ? firstAuto : first;
    const IdPtr* next = otherAuto;
    // No second automatic node: the first entry with another id serves. For 5 (manual), 6
    // (automatic) the step is 6 and the next step 5.
    if (!next) {
        const int32_t ignore = step ? (*step)->Id : 0;
        for (const IdPtr& id : CurrentFlows)
            if (id && (ignore == 0 || id->Id != ignore)) {
                next = &id;
                break;
            }
    }
    Hold(CurrentStepId, step);
    Hold(NextStepId, next);
}

// Finds the first open node whose current action has the message's type and value. Without a match
// the action is null, but the id is a new empty one, not null.
GameFlowBase::IdPtr GameFlowBase::GetGameFlowId(const ActionEvent& message, ActionPtr& action) {
    action = nullptr;
    GameFlowType type = GetFlowType(message.Type);
    if (type != GameFlowType::Unknown) {
        for (size_t i = 0; i < CurrentFlows.size(); ++i) {
            const ActionPtr& current = Current(Node(CurrentFlows[i]));
            if (current && current->Type == type && SameValue(current->Value, message.Value)) {
                action = current;
                return CurrentFlows[i];
            }
        }
    }
    return std::make_shared<GameFlowId>();
}

// Matches like GetGameFlowId but copies a shared pointer only when it has to. A message finds an
// action only while that action is the current one of an open node.
GameFlowBase::Open GameFlowBase::FindOpen(const ActionEvent& message) {
    const GameFlowType type = GetFlowType(message.Type);
    if (type == GameFlowType::Unknown) return {};
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        GameFlowInfo* info = Node(CurrentFlows[i]);
        const ActionPtr& current = Current(info);
        if (current && current->Type == type && SameValue(current->Value, message.Value)) {
            // The node's own id and action outlive any change to the list; another id is held.
            if (info->GameFlowId.get() == CurrentFlows[i].get())
                return {&info->GameFlowId, nullptr, &current};
            return {nullptr, CurrentFlows[i], &current};
        }
    }
    return {};
}

void GameFlowBase::RemoveOpen(int32_t id) {
    for (size_t i = 0; i < CurrentFlows.size(); ++i)
        if (CurrentFlows[i] && CurrentFlows[i]->Id == id) {
            CurrentFlows.erase(CurrentFlows.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Lists the nodes that wait for this id and have their other unlock ids passed. The id itself
// counts as passed although PassGroups may not hold it yet: a node waiting for {11, 12} is
// returned for 11 once 12 is passed.
GameFlowBase::IdList GameFlowBase::GetUnlockFlowId(const IdPtr& id) {
    IdList list;
    if (!id) return list;
    const int32_t* chain = m_byUnlock.Find(id->Id);
    if (!chain) return list;
    for (int32_t l = m_chains[*chain].first; l >= 0; l = m_links[l].next) {
        const auto& info = m_infos[m_links[l].info];
        bool open = true;
        if (info->UnlockIds.size() > 1)
            for (int32_t other : info->UnlockIds)
                if (other != id->Id && !Contains(m_data->PassGroups, other)) open = false;
        if (open) list.push_back(info->GameFlowId);
    }
    return list;
}

// ---- run to completion

template <class Body>
void GameFlowBase::RunToCompletion(Body&& body) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_depth);
        body();
    }
    // Reached after the guard is gone, so the depth is 0 only for the outermost call. A call made
    // from inside the drain does not start a second one and leaves its posts to the loop already
    // running.
    if (m_depth == 0 && !m_draining) DrainOutbox();
}

void GameFlowBase::Post(std::function<void()> raise) {
    if (IsRunning())
        m_outbox.emplace_back().call = std::move(raise);
    else
        raise();
}

void GameFlowBase::PostStart(GameFlowInfo* own, IdPtr held, GameFlowAction* action) {
    if (IsRunning()) {
        Posted& posted = m_outbox.emplace_back();
        posted.kind = Posted::Kind::Start;
        posted.own = own;
        posted.action = action;
        posted.id = std::move(held);
    } else {
        RunStart(own, held, action);
    }
}

void GameFlowBase::PostRaise(const std::shared_ptr<ActionEvent>& message) {
    if (IsRunning()) {
        Posted& posted = m_outbox.emplace_back();
        posted.kind = Posted::Kind::Raise;
        posted.message = message;
    } else {
        DomainEvents::Raise(message);
    }
}

void GameFlowBase::PostSave() {
    if (IsRunning())
        m_outbox.emplace_back().kind = Posted::Kind::Save;
    else
        RunSave();
}

void GameFlowBase::RunSave() {
    // Cleared before the event, so a change made by a listener can queue a save of its own. The
    // kept-or-not mark is read here, and so carries the last value set.
    m_savePending = false;
    if (m_data) SaveDataEvent.Invoke(m_data, m_saveIsRecord);
}

void GameFlowBase::RunStart(GameFlowInfo* own, const IdPtr& held, GameFlowAction* action) {
    // Off the waiting list whatever comes next, or the scan would skip this action from now on.
    std::erase(m_starting, action);
    // Messages raised earlier may have completed or closed the node; the start then lapses.
    const ActionPtr* current = OpenWith(own ? own->GameFlowId : held, action);
    if (!current || action->IsTrigger()) return;
    // Marked after the start, not before: Enter applies the entry items and displays only while
    // IsTrigger is false.
    StartAction(*current);
    action->SetIsTrigger(true);
}

void GameFlowBase::DrainOutbox() {
    m_draining = true;
    // Entries run in the order posted, and those added meanwhile are reached by the same loop: if
    // the second of three posts two more, they run fourth and fifth.
    while (m_outboxHead < m_outbox.size()) {
        // Only what the entry holds is taken out: running it may post more and move the outbox.
        Posted& entry = m_outbox[m_outboxHead++];
        // One message that fails must not keep the rest of the completion from being raised.
        try {
            switch (entry.kind) {
                case Posted::Kind::Call: {
                    std::function<void()> call = std::move(entry.call);
                    call();
                    break;
                }
                case Posted::Kind::Start: {
                    GameFlowInfo* own = entry.own;
                    GameFlowAction* action = entry.action;
                    IdPtr held = std::move(entry.id);
                    RunStart(own, held, action);
                    break;
                }
                case Posted::Kind::Raise: {
                    std::shared_ptr<ActionEvent> message = std::move(entry.message);
                    DomainEvents::Raise(message);
                    break;
                }
                case Posted::Kind::Save:
                    RunSave();
                    break;
            }
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[GameFlow] a flow message failed: ") + e.what());
        }
    }
    m_outbox.clear();
    m_outboxHead = 0;
    m_draining = false;
}

// Confirms that the node is still open and stands at this very action. Comparing addresses keeps
// apart two actions with the same type and value.
const GameFlowBase::ActionPtr* GameFlowBase::OpenWith(const IdPtr& id, const GameFlowAction* action) {
    if (!id || !HoldsId(CurrentFlows, id->Id)) return nullptr;
    const ActionPtr& current = Current(Node(id));
    return current && current.get() == action ? &current : nullptr;
}

// ---- walking

void GameFlowBase::Init(std::shared_ptr<Common::FlowData> record) {
    ++m_stepSerial;
    m_starting.clear();
    m_outbox.clear();
    m_outboxHead = 0;
    m_savePending = false;
    m_data = std::move(record);
    if (!m_data) m_data = std::make_shared<Common::FlowData>();
    // The order matters: nodes must be loaded before either list is collected, and GetNextStep
    // reads both lists and CurrentStepId.
    LoadChapter(*m_data);
    CurrentFlows = GetFlows(m_data->Chapter(), m_data->Step());
    NextFlows = GetNextFlows();
    CurrentStepId = GetTargetFlow(CurrentFlows, false, nullptr);
    GetNextStep();
}

void GameFlowBase::NextFlow(int32_t targetId) {
    RunToCompletion([&] { NextFlowNow(targetId); });
}

void GameFlowBase::NextFlowNow(int32_t targetId) {
    if (IsLocked) return;
    if (!m_data || IsGameOver()) {
        Post([this] { GameOver(); });  // after the save of the completion that ended the story
        return;
    }
    // Only when the step has no open node left does the walk take the nodes collected in advance;
    // until then the remaining ones are scanned again.
    if (CurrentFlows.empty()) {
        IdPtr next = NextFlows.front();
        Common::Chapter old = m_data->Chapter();
        UpdateFlowData(next, targetId);
        if (next->Chapter() != old) {
            // Reported once this completion is done; the continuation is a call from outside.
            Common::Chapter chapter = next->Chapter();
            uint64_t serial = m_stepSerial;
            Post([this, old, chapter, serial] {
                std::function<void()> continuation = [this, serial] {
                    if (serial != m_stepSerial || IsLocked) return;  // reset, moved on or stopped meanwhile
                    RunToCompletion([this] { ActionCurrentFlows(); });
                };
                ChangeChapterEvent.Invoke(old, chapter, continuation);
            });
            return;
        }
    }
    ActionCurrentFlows();
}

void GameFlowBase::UpdateFlowData(const IdPtr& next, int32_t targetId) {
    ++m_stepSerial;
    // The record and the empty pass list have to be in place before CollectNextFlows, which looks
    // one step beyond the record and judges nodes by what is passed.
    m_data->RecordId = next;
    m_data->PassGroups.clear();
    bool isRecord = false;
    // targetId is the node that was just completed; its IsRecord decides whether the save is kept.
    // 0 or an unknown id gives false.
    if (targetId != 0)
        if (GameFlowInfo* target = Node(targetId)) isRecord = target->IsRecord;
    RaiseSaveData(isRecord);
    // The old open list's room takes the next nodes.
    CurrentFlows.swap(NextFlows);
    NextFlows.clear();
    CollectNextFlows(NextFlows);
}

void GameFlowBase::RaiseSaveData(bool isRecord) {
    // One save per completion, written after its bookkeeping: the record as the completion left
    // it, kept or not as its last change says.
    m_saveIsRecord = isRecord;
    // A save is waiting already and will read the value just set: two calls in one completion,
    // true then false, write one save marked false.
    if (m_savePending) return;
    m_savePending = true;
    PostSave();
}

void GameFlowBase::ActionCurrentFlows() {
    const uint64_t serial = m_stepSerial;
    // This scan's starts go on top of the list; a scan nested in a completion below takes its
    // own off again before this one goes on.
    const size_t startBase = m_startList.size();
    // By index, reading the list afresh: a completion inside the pass may change it.
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        // A completion inside the pass may drop the id from the list: a node's own id lives on
        // in its node (as do its actions, which the walk never changes); any other is held.
        IdPtr held;
        GameFlowInfo* info = Node(CurrentFlows[i]);
        GameFlowInfo* own = info && info->GameFlowId.get() == CurrentFlows[i].get() ? info : nullptr;
        if (!own) held = CurrentFlows[i];
        const IdPtr& id = own ? own->GameFlowId : held;
        const ActionPtr& action = Current(info);
        RaiseIfHeard<Analytics::Demo::FlowStartAnalyticsEvent>(id, action);
        // The scan may run many times within a step, so an action that was started, or whose start
        // is still waiting, is skipped.
        if (!action || action->IsTrigger() ||
            std::find(m_starting.begin(), m_starting.end(), action.get()) != m_starting.end())
            continue;
        if (action->Type == GameFlowType::Flag) {
            // Marked before OnGameFlowEnd, whose own scan may come back to this action. A flag
            // that is still false leaves the node open until a Flag message completes it.
            action->SetIsTrigger(true);
            if (Flag::FlagManager::I()->IsTrue(action->Value)) OnGameFlowEnd(id, action);
        } else if (action->Type == GameFlowType::GameFlow) {
            action->SetIsTrigger(true);
            OnGameFlowEnd(id, action);
        } else if (action->IsAuto) {
            // Only gathered here; the start is posted after the steps are set, so listeners find
            // CurrentStepId and NextStepId up to date.
            m_starting.push_back(action.get());
            Gathered& gathered = m_startList.emplace_back();
            gathered.own = own;
            gathered.action = action.get();
            if (!own) gathered.held = held;
        }
        EnterFlowEvent.Invoke(id, action);
        // The completion moved to another step, and its own scan has covered that one.
        if (serial != m_stepSerial) break;
    }
    if (serial == m_stepSerial) HoldSteps();
    // Taken out of the list: a start run at once could stack more onto it.
    for (size_t i = startBase; i < m_startList.size(); ++i) {
        Gathered gathered = std::move(m_startList[i]);
        // Starts gathered before the step changed are posted as well; RunStart drops those whose
        // node is no longer open.
        PostStart(gathered.own, std::move(gathered.held), gathered.action);
    }
    m_startList.resize(startBase);
}

void GameFlowBase::StartAction(const ActionPtr& action) {
    ActionType type = GetStartActionType(action->Type);
    if (type == ActionType::Unknown) return;
    DomainEvents::Raise(StartMessage(type, action->Value));
    action->TriggerAudioEvent("Start");
}

std::shared_ptr<ActionEvent> GameFlowBase::StartMessage(ActionType type, const std::string& value) {
    // A message nobody else holds is as good as new; the few kept cover the starts in flight.
    for (std::shared_ptr<ActionEvent>& kept : m_startMessages)
        if (kept.use_count() == 1) {
            kept->Type = type;
            kept->State = ActionState::Start;
            // Must be emptied, or a value left there after the last use would go out with this
            // start.
            kept->PrevNP.clear();
            kept->Value.assign(value);
            return kept;
        }
    auto message = std::make_shared<ActionEvent>(type, ActionState::Start, value);
    // Four are kept at most; a fifth start while all are held gets a message that is released
    // after use.
    if (m_startMessages.size() < 4) m_startMessages.push_back(message);
    return message;
}

void GameFlowBase::ApplyItemsAndDisplays(const ActionPtr& action, FlowMode mode) {
    // A node's Usings take only what is still held: the drop on its puzzle's target has usually
    // used the item up already, and removing it again would raise its use events twice. The
    // Usings stay in the data for the save replay, which rebuilds the held items from them.
    Items::ItemRepository* items = Items::ItemRepository::I();
    for (const Items::ItemFlowAction& use : action->Usings)
        if (use.Mode == mode && items->HasItem(use.Key)) items->RemoveItem(use.Key);
    if (!action->Gettings.empty()) Items::ItemRepository::I()->AddItem(action->Gettings, mode);
    // Most actions toggle nothing of the HUD.
    if (!action->Camera.empty())
        GameFlowAction::TriggerSystemDisplayEvent(action->Camera, mode, ActionType::CameraIcon);
    if (!action->ItemStorage.empty())
        GameFlowAction::TriggerSystemDisplayEvent(action->ItemStorage, mode, ActionType::ItemStorage);
    if (!action->LetterBox.empty())
        GameFlowAction::TriggerSystemDisplayEvent(action->LetterBox, mode,
                                                  action->GetActionTypeOfLetterBox());
    if (!action->Overlay.empty())
        GameFlowAction::TriggerSystemDisplayEvent(action->Overlay, mode, ActionType::Overlay);
}

void GameFlowBase::Enter(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        Open open = FindOpen(*message);
        if (!open.Found()) return;
        const IdPtr& id = open.Id();
        const ActionPtr& action = *open.action;
        // The entered node becomes the current step, also when the scan had chosen another;
        // GetNextStep depends on it.
        Hold(EnteringStepId, &id);
        Hold(CurrentStepId, &id);
        GetNextStep();
        // An automatic action is entered from inside its own start, before it is marked.
        if (!action->IsTrigger()) ApplyItemsAndDisplays(action, FlowMode::Enter);
        PreloadNextFlowsOnEnter();
    });
}

// Takes back the entering mark only if the message names the node that holds it.
void GameFlowBase::Pending(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    Open open = FindOpen(*message);
    if (open.Found() && EnteringStepId && EnteringStepId->Id == open.Id()->Id) EnteringStepId = nullptr;
}

// Finds the action only while it is current, so it has to be called before the completion moves
// the node on.
void GameFlowBase::Exit(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        Open open = FindOpen(*message);
        if (!open.Found()) return;
        const IdPtr& id = open.Id();
        const ActionPtr& action = *open.action;
        if (EnteringStepId && EnteringStepId->Id == id->Id) EnteringStepId = nullptr;
        ApplyItemsAndDisplays(action, FlowMode::Exit);
        GameFlowInfo* info = Node(id);
        // Relocking comes first: it looks at the nodes open so far, so a node opened by
        // UnlockFlows in this same call is not taken out again.
        if (info && info->IsActionEnd()) {
            RelockFlows(id);
            UnlockFlows(id);
        }
    });
}

void GameFlowBase::OnCompleted(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        Open open = FindOpen(*message);
        // A repeated completion message for the same action stops here and raises no results
        // again.
        if (!open.Found() || (*open.action)->Mode() == GameFlowActionMode::Completed) return;
        const IdPtr& id = open.Id();
        const ActionPtr& action = *open.action;
        OnGameFlowEnd(id, action);
        RaiseIfHeard<Analytics::Demo::FlowEndAnalyticsEvent>(id, message);
    });
}

void GameFlowBase::OnGameFlowEnd(const IdPtr& id, const ActionPtr& action) {
    // Passed before the results are handled: ActionResult asks whether the node has an action
    // left, and Current must already show the next one.
    if (GameFlowInfo* info = Node(id)) info->PassAction(action);
    if (PrevStepId != id) PrevStepId = id;
    if (PrevAction != action) PrevAction = action;
    SetPassAndTriggerResult(id, action);
}

void GameFlowBase::SetPassAndTriggerResult(const IdPtr& id, const ActionPtr& action) {
    const auto& results = action->Results;
    for (size_t i = 0; i < results.size(); ++i) {
        if (results[i].Action && results[i].Action->Type == ActionType::Panorama_Enter_Walk) {
            WalkThenResult(this, m_lifetime.State(), id, action, i).Forget();
            return;
        }
    }
    ActionResult(id, results, action, nullptr);
}

// Runs on after its caller has returned, so id and action are taken by value. The engine itself is
// only a raw pointer: life tells whether it still exists.
Engine::Task<void> GameFlowBase::WalkThenResult(GameFlowBase* self, std::weak_ptr<Engine::ObjState> life,
                                                IdPtr id, ActionPtr action, size_t walk) {
    std::string panorama = action->Results[walk].Action->Value;
    try {
        Panoramas::PanoramaManager* manager = Panoramas::PanoramaManager::I();
        if (!manager)
            throw Engine::InvalidOperationException("Error : Target Paranomic '" + panorama +
                                                    "' is not set up yet!!");
        co_await manager->SwitchPanorama(panorama, 0);
    } catch (const std::exception& e) {
        // A failed walk still lets the flow go on: the other results and the completion run.
        Engine::Debug::LogError(e.what());
    }
    // self may be gone after the wait, so the lifetime is tested before self is read, in this
    // order.
    auto alive = life.lock();
    if (!alive || !alive->alive || self->IsLocked) co_return;
    // The completion that began the walk may have returned, so the rest opens one of its own. The
    // walk's entry is passed as the exception, or it would be raised as a message as well.
    self->RunToCompletion([&] { self->ActionResult(id, action->Results, action, &action->Results[walk]); });
}

void GameFlowBase::ActionResult(const IdPtr& id, const std::vector<Common::ResultEvent>& results,
                                const ActionPtr& action, const Common::ResultEvent* except) {
    // Entries are told apart by address, so results must be the list that except points into.
    for (size_t i = 0; i < results.size(); ++i)
        if (&results[i] != except && results[i].Action) {
            PostRaise(results[i].Action);
        }
    GameFlowInfo* info = Node(id);
    // No current action left means the whole node is passed: it leaves the open list and enters
    // PassGroups, where GetState and GetUnlockFlowId look. A node with a further action stays
    // open.
    if (info && !Current(info)) {
        RemoveOpen(id->Id);
        m_data->PassGroups.push_back(id->Id);
        RaiseSaveData(info->IsRecord);
    }
    bool anyNecessary = false;
    // One necessary action keeps the step going. With none, or with nothing open, the list ends up
    // empty and NextFlow moves on.
    for (size_t i = 0; i < CurrentFlows.size() && !anyNecessary; ++i) {
        const ActionPtr& current = Current(Node(CurrentFlows[i]));
        anyNecessary = current && current->IsNecessary;
    }
    if (!anyNecessary) {
        // Nothing open needs more: the rest is skipped, not recorded as passed.
        for (size_t i = 0; i < CurrentFlows.size(); ++i) SkipCurrentFlows(CurrentFlows[i]);
        CurrentFlows.clear();
    }
    Done(id, action);
}

void GameFlowBase::Done(const IdPtr& id, const ActionPtr& action) {
    // The End audio is triggered before the flow moves, so it comes ahead of anything the next
    // step starts.
    action->TriggerAudioEvent("End");
    NextFlow(id->Id);
}

void GameFlowBase::SkipCurrentFlows(const IdPtr& id) {
    GameFlowInfo* info = Node(id);
    if (!info) return;
    // Goes from the current action to the last, so with pointer 1 in three actions the second and
    // third are visited. Only puzzles are told; other types are passed over.
    for (size_t i = static_cast<size_t>(std::max(0, info->Pointer())); i < info->Actions.size(); ++i) {
        const ActionPtr& action = info->Actions[i];
        if (action && action->Type == GameFlowType::Puzzle) {
            PostRaise(std::make_shared<ActionEvent>(ActionType::Puzzle, ActionState::Skip, action->Value));
        }
    }
}

void GameFlowBase::RelockFlows(const IdPtr& id) {
    GameFlowInfo* info = Node(id);
    if (!info || info->IsRelock()) return;
    info->SetIsRelock(true);
    if (m_relockers == 0) return;
    auto relocked = [&](const IdPtr& other) {
        GameFlowInfo* otherInfo = Node(other);
        return otherInfo && Contains(otherInfo->RelockIds, id->Id);
    };
    if (std::none_of(CurrentFlows.begin(), CurrentFlows.end(), relocked)) return;
    // RemoveOpen changes CurrentFlows while the loop runs, so it goes over a copy, which also
    // keeps the ids alive.
    IdList snapshot = CurrentFlows;
    for (const IdPtr& other : snapshot) {
        if (!relocked(other)) continue;
        Engine::Debug::Log("移除 " + std::to_string(other->Id));
        SkipCurrentFlows(other);
        RemoveOpen(other->Id);
    }
}

void GameFlowBase::UnlockFlows(const IdPtr& id) {
    GameFlowInfo* info = Node(id);
    if (!info || info->IsUnlock()) return;
    info->SetIsUnlock(true);
    IdList list = GetUnlockFlowId(id);
    for (const IdPtr& other : list)
        if (!HoldsId(CurrentFlows, other->Id)) CurrentFlows.push_back(other);
    SortById(CurrentFlows);
    GetNextStep();
    PreloadResources(list, false);
}

void GameFlowBase::Clear() {
    ++m_stepSerial;
    m_starting.clear();
    m_outbox.clear();
    m_outboxHead = 0;
    m_savePending = false;
    m_data = nullptr;
    // Indexes, chains, links and nodes refer to each other by number, so they are emptied
    // together; one left over would point at nodes that are gone.
    m_infos.clear();
    m_byId.Clear();
    m_byStep.Clear();
    m_byUnlock.Clear();
    m_chains.clear();
    m_links.clear();
    m_relockers = 0;
    // No list has this length, so the next enter preloads afresh and the raw pointers in the memo
    // are not read.
    m_preloadedNext.count = SIZE_MAX;
    CurrentFlows.clear();
    NextFlows.clear();
    EnteringStepId = CurrentStepId = NextStepId = PrevStepId = nullptr;
    PrevAction = nullptr;
    Engine::Resources::UnloadUnusedAssets();
}

void GameFlowBase::GameOver() {
    GameOverEvent.Invoke();
}

void GameFlowBase::NextChapter() {
    if (IsGameOver() || !m_data) {
        GameOver();
        return;
    }
    Common::Chapter current = m_data->Chapter();
    Common::Chapter next = Basalt::EnumHelper::Next(current);
    CurrentFlows.clear();
    NextFlows.clear();
    LoadChapter(next);
    NextFlows = GetFlows(next, 1);
    ++m_stepSerial;
    uint64_t serial = m_stepSerial;
    std::function<void()> continuation = [this, serial] {
        if (serial != m_stepSerial || IsLocked) return;
        RunToCompletion([this] { ActionCurrentFlows(); });
    };
    ChangeChapterEvent.Invoke(current, next, continuation);
}

// ---- look-ahead and preloading

GameFlowBase::ActionPtr GameFlowBase::PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto) {
    IdPtr rtnId;
    int32_t index = 0;
    return PreviewNextAction(currentId, isOnlyAuto, rtnId, index);
}

// Looks in three places: the node's own next action, then the nodes this one would unlock, then
// another open node or the next step. The outputs are written only when the node's own next action
// is automatic or the result comes from another node; otherwise they keep the caller's values.
GameFlowBase::ActionPtr GameFlowBase::PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto, IdPtr& rtnId,
                                                        int32_t& index) {
    if (!currentId || currentId->IsNull()) return nullptr;
    GameFlowInfo* info = Node(currentId);
    if (!info) return nullptr;
    if (ActionPtr next = info->PreviewNextAction()) {
        if (next->IsAuto) {
            rtnId = currentId;
            // Positions count from 1 while the pointer counts from 0: at pointer 0 the next action
            // is number 2. In handOut the target's current action is meant, so there one is added.
            index = currentId->Pointer() + 2;
        }
        return next;
    }
    auto handOut = [&](const IdPtr& target) -> ActionPtr {
        rtnId = target;
        index = target->Pointer() + 1;
        GameFlowInfo* node = Node(target);
        return node ? node->CurrentAction() : nullptr;
    };
    IdList unlocked = GetUnlockFlowId(currentId);
    if (!unlocked.empty()) {
        IdPtr target = GetTargetFlow(unlocked, isOnlyAuto, nullptr);
        if (target && !target->IsNull()) return handOut(target);
    }
    IdPtr target = CurrentFlows.size() >= 2 ? GetTargetFlow(CurrentFlows, isOnlyAuto, currentId)
                                            : GetTargetFlow(NextFlows, isOnlyAuto, nullptr);
    if (target && !target->IsNull()) return handOut(target);
    return nullptr;
}

bool GameFlowBase::IsCurrentFlow(GameFlowType type, std::string_view value) {
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        const ActionPtr& action = Current(Node(CurrentFlows[i]));
        if (action && action->Type == type && action->Value == value) return true;
    }
    return false;
}

GameFlowBase::IdPtr GameFlowBase::GetTransferEnterPanorama(std::string_view panorama) {
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        GameFlowInfo* info = Node(CurrentFlows[i]);
        ActionPtr action = info ? info->CurrentAction() : nullptr;
        // Goes by the value alone, whatever the action's type. The first match counts, and no
        // match gives a new empty id, not null.
        if (action && action->Value == panorama) return CurrentFlows[i];
    }
    return std::make_shared<GameFlowId>();
}

bool GameFlowBase::IsSame(const IdPtr& a, const IdPtr& b) {
    // Two empty ids are not the same node: both must exist and have a number other than 0.
    return a && b && a->Id != 0 && a->Id == b->Id;
}

bool GameFlowBase::IsEmpty(const IdPtr& id) {
    return !id || id->Id == 0;
}

void GameFlowBase::PreloadCurrentFlows() {
    PreloadResources(CurrentFlows, true);
}

void GameFlowBase::PreloadNextFlows() {
    PreloadResources(NextFlows, false);
}

void GameFlowBase::PreloadNextFlowsOnEnter() {
    PreloadedNext& memo = m_preloadedNext;
    const size_t count = NextFlows.size();
    // The last list is remembered by address, pointer and preload mark. If all agree there is
    // nothing new to load, and entering within the same step again costs one short comparison.
    if (memo.count == count) {
        bool same = true;
        for (size_t i = 0; i < count && same; ++i) {
            const GameFlowId* id = NextFlows[i].get();
            // Another engine on the graph may have cleared the mark meanwhile.
            same = id == memo.ids[i] && id->Pointer() == memo.pointers[i] &&
                   (!memo.actions[i] || memo.actions[i]->IsPreload());
        }
        if (same) return;
    }
    // Invalid until the very end: each early return below leaves the memo unused, and the next
    // enter preloads again.
    memo.count = SIZE_MAX;
    PreloadResources(NextFlows, false);
    if (count > PreloadedNext::kMax) return;
    for (size_t i = 0; i < count; ++i) {
        // Only nodes' own ids, found by their slot: the node keeps them, and with them their
        // actions, alive (and no other id is looked up a second time).
        const GameFlowId* id = NextFlows[i].get();
        const auto slot = id ? static_cast<size_t>(id->TableSlot()) : m_infos.size();
        GameFlowInfo* info = slot < m_infos.size() ? m_infos[slot].get() : nullptr;
        if (!info || info->GameFlowId.get() != id) return;
        memo.ids[i] = id;
        memo.pointers[i] = id->Pointer();
        memo.actions[i] = Current(info).get();
    }
    // Set last, when all entries are filled, because the count is what makes the memo valid.
    memo.count = count;
}

void GameFlowBase::PreloadCinema(const std::string& key) {
    Cinemas::CinemaManager* cinemas = Cinemas::CinemaManager::I();
    if (!cinemas) return;
    // The callback may run after this call has returned, so it holds a copy of the key and asks
    // for the manager again, which may be gone by then.
    cinemas->Load(key, [key] {
        if (Cinemas::CinemaManager* manager = Cinemas::CinemaManager::I()) {
            manager->Prepare(key, {});
            manager->PreloadCinemaSounds(key);
        }
    });
}

void GameFlowBase::PreloadResources(const IdList& ids, bool skipAutomatic) {
    for (size_t i = 0; i < ids.size(); ++i) {
        // The action is the graph's, which outlives the table.
        GameFlowAction* action = Current(Node(ids[i])).get();
        // The mark is per action, so one that appears in several lists is loaded once. An
        // automatic action skipped here stays unmarked, and a later preload can still take it.
        if (!action || action->IsPreload() || (skipAutomatic && action->IsAuto)) continue;
        if (action->Type == GameFlowType::Cinema) PreloadCinema(action->Value);
        for (const auto& audio : action->Audios) {
            if (!audio) continue;
            switch (audio->Action) {
                case Utilities::AudioAction::PlayBGM:
                case Utilities::AudioAction::CrossBGM:
                case Utilities::AudioAction::VertMixBGM:
                case Utilities::AudioAction::VertMixBGM_New:
                    Vix::VixAudioManager::I()->PreloadAudio(audio->Key);
                    break;
                default:
                    break;
            }
        }
        action->SetIsPreload(true);
    }
}

// ---- replay lists

GameFlowBase::ActionList GameFlowBase::GetPassChapterAction(const Common::FlowData& record) const {
    ActionList list;
    if (!m_setting) return list;
    auto chapter = static_cast<int32_t>(record.Chapter());
    // Reads the graph itself, not the table, which holds only the chapters loaded so far. For a
    // record in chapter 3 it takes the actions of chapters 1 and 2, in graph order.
    for (const auto& info : m_setting->Infos) {
        if (!info || info->GameFlowId->Id / GameFlowId::OFFSET_CHAPTER >= chapter) continue;
        list.insert(list.end(), info->Actions.begin(), info->Actions.end());
    }
    return list;
}

// Rebuilds what the record has done in its chapter from three parts: nodes with lower ids, the
// passed nodes, and the recorded node's actions before its pointer. The last two are looked up in
// the table, so the chapter has to be loaded.
GameFlowBase::ActionList GameFlowBase::GetCurrentChapterAction(const Common::FlowData& record) const {
    ActionList list;
    if (!m_setting) return list;
    int32_t recordId = record.RecordId->Id;
    for (const auto& info : m_setting->GetGameFlowInfo(record.Chapter()))
        if (info->GameFlowId->Id < recordId)
            list.insert(list.end(), info->Actions.begin(), info->Actions.end());
    for (int32_t passed : record.PassGroups) {
        auto info = Find(passed);
        if (!info) {
            // Unknown nodes give nothing to replay. A debug record passes every earlier group of
            // its step, also groups the graph leaves out: those are skipped quietly. Any other
            // unknown id is a record written against another graph.
            const int32_t stepBase = recordId - recordId % GameFlowId::OFFSET_STEP;
            const bool earlierGroup = passed > stepBase && passed < recordId;
            if (!earlierGroup)
                Engine::Debug::LogWarning(
                    Engine::Format("[GameFlow] Passed node {0} is not in the flow graph; skipped.", passed));
            continue;
        }
        for (const ActionPtr& action : info->Actions) {
            // A passed node below the record's id is in the list from the loop above already;
            // comparing type and value leaves its actions out the second time.
            bool held = std::any_of(list.begin(), list.end(), [&](const ActionPtr& a) {
                return a && action && a->Type == action->Type && a->Value == action->Value;
            });
            if (!held) list.push_back(action);
        }
    }
    // A recorded node that is passed as well was handled whole by the loop above.
    if (!Contains(record.PassGroups, recordId)) {
        if (auto node = Find(recordId)) {
            // Clamped to the list: of three actions, pointer 2 gives the first two, a negative
            // pointer none and a pointer of 9 all three.
            auto count =
                std::min<size_t>(static_cast<size_t>(std::max(0, record.Pointer())), node->Actions.size());
            list.insert(list.end(), node->Actions.begin(),
                        node->Actions.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    return list;
}

// ---- audio hooks

void GameFlowBase::TryTriggerAudioEvent(const std::shared_ptr<Utilities::AudioEventSenderBase>& sender) {
    if (!sender) return;
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        GameFlowInfo* info = Node(CurrentFlows[i]);
        // Holds the action by its own pointer while its instructions run. Only current actions of
        // open nodes hear the event.
        if (ActionPtr action = info ? info->CurrentAction() : nullptr)
            action->TriggerAudioEvent(sender->eventName);
    }
}

}  // namespace Tarn::GameFlow
