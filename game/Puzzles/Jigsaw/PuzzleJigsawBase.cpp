/*
 * Joins snapped chips into groups and starts the finish when one group holds them all. Init maps
 * the chips by key and subscribes to their snaps; each snap goes through CombineChips, which picks
 * the group, to DoCombine, which reparents the chip and checks whether the picture is whole.
 * Groups stay flat, with each member directly under the head. StartFinished sets m_isFinished,
 * which stops further joins, and runs the virtual Finished; variants build theirs from GlideToEnd,
 * PlayTimeline, OpenBack and RaisePuzzleEnd.
 */
#include "game/Puzzles/Jigsaw/PuzzleJigsawBase.h"

#include <algorithm>

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/input/Keyboard.h"
#include "engine/reflection/Registration.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleJigsawBase> kPuzzleJigsawBaseComponent;
}

PuzzleJigsawBase::PuzzleJigsawBase()
    : m_onFinishedEvent(std::make_shared<Utilities::PuzzleAudioEvent>("JigsawFinished")) {}

PuzzleJigsawBase::~PuzzleJigsawBase() = default;

void PuzzleJigsawBase::Init() {
    // The key map first: a key used twice leaves the picture unable to join, told once here.
    m_objs.clear();
    for (const auto& ref : m_chips) {
        JigsawChip* chip = ref.get();
        if (!chip) {
            Engine::Debug::LogError("Jigsaw " + Key() + ": a chip of the list is missing; it is skipped.",
                                    this);
            continue;
        }
        // Groups know their chips by key alone, so two chips with one key could not be told apart.
        // The loop goes on after a clash, so each further one is logged too.
        if (Chip(chip->ItemKey)) {
            Engine::Debug::LogError("Jigsaw " + Key() + ": two chips share the key \"" + chip->ItemKey +
                                        "\"; the chips will not join.",
                                    this);
            m_isBroken = true;
            continue;
        }
        m_objs.emplace_back(chip->ItemKey, ref);
    }
    // A second pass, because m_isBroken is settled only after all keys are seen; in a single pass
    // the chips ahead of a clash would already be subscribed. Chips are still initialised when
    // joining is off.
    for (const auto& ref : m_chips) {
        JigsawChip* chip = ref.get();
        if (!chip) continue;
        chip->Init(m_chips);
        if (!m_isBroken)
            chip->CombineEvent.Add(
                Engine::Callback<JigsawChip*, JigsawChip*>::Bind<&PuzzleJigsawBase::CombineChips>(this));
    }
    // Hidden until entered, as every puzzle.
    gameObject()->SetActive(false);
}

void PuzzleJigsawBase::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    if (auto* go = m_before.get()) go->SetActive(m_enterState == PuzzleState::Before);
    if (auto* go = m_current.get()) go->SetActive(m_enterState == PuzzleState::Current);
    if (auto* go = m_after.get()) go->SetActive(m_enterState == PuzzleState::After);
}

bool PuzzleJigsawBase::DeveloperShortcutAllowed() {
    const Common::BuildEnvironment e = Common::DeviceCacher::Environment();
    return e == Common::BuildEnvironment::Develop || e == Common::BuildEnvironment::Test;
}

void PuzzleJigsawBase::Update() {
    if (m_isFinished || !DeveloperShortcutAllowed()) return;
    // Looked up once and kept for all later frames. Holding the key is harmless: the flag set by
    // StartFinished ends Update early from then on.
    static const int p = Engine::Keyboard::CodeOf("p");
    if (Engine::Keyboard::current().key(p).isPressed) StartFinished();
}

bool PuzzleJigsawBase::IsGetAllItems() const {
    // Empty references are passed over, so they do not count as chips still to be brought.
    return std::none_of(m_chips.begin(), m_chips.end(),
                        [](const Engine::Ref<JigsawChip>& c) { return c.get() && !c->IsSetUp; });
}

bool PuzzleJigsawBase::IsGetting(const std::string& key) const {
    JigsawChip* chip = Chip(key);
    return chip && chip->IsSetUp;
}

JigsawChip* PuzzleJigsawBase::Chip(const std::string& key) const {
    for (const auto& [k, ref] : m_objs)
        if (k == key) return ref.get();
    return nullptr;
}

// Finds a group by its head, not by its members. The pointer goes into m_combines and is no longer
// valid once a group is added or removed.
JigsawCombineGroup* PuzzleJigsawBase::GroupOf(const std::string& parentKey) {
    for (auto& g : m_combines)
        if (g.Parent == parentKey) return &g;
    return nullptr;
}

void PuzzleJigsawBase::CombineChips(JigsawChip* target, JigsawChip* to) {
    if (!target || !to || m_isFinished) return;
    const JigsawCombineGroup* G = nullptr;
    const JigsawCombineGroup* T = nullptr;
    for (const auto& g : m_combines) {
        if (!G && g.IsCombine(to->ItemKey)) {
            G = &g;
            // Skips the test for the dropped chip, so two chips of one group give G without T.
            // That join adds nothing: DoCombine returns if the chip is the head, and AddSub
            // ignores a key it has.
            continue;
        }
        if (!T && g.IsCombine(target->ItemKey)) T = &g;
    }
    if (G && T) {
        // The dropped group joins the group it was dropped on.
        JigsawChip* head = Chip(G->Parent);
        // Copied because T does not outlast the joins: the last DoCombine may clear m_combines,
        // and erase_if shifts its elements. Say C heads D and is dropped on A, which heads B. D
        // joins A, then C does, A's members become B, D, C, and C's old group is erased.
        const std::string tParent = T->Parent;
        const std::vector<std::string> members = T->Sub;
        for (const std::string& key : members) DoCombine(Chip(key), head);
        DoCombine(Chip(tParent), head);
        std::erase_if(m_combines, [&](const JigsawCombineGroup& g) { return g.Parent == tParent; });
    } else if (G) {
        DoCombine(target, Chip(G->Parent));
    } else if (T) {
        // The chip lying on the table was loose, so it joins the dropped group, whose head stays
        // head.
        DoCombine(to, Chip(T->Parent));
    } else {
        DoCombine(target, to);
    }
}

void PuzzleJigsawBase::DoCombine(JigsawChip* target, JigsawChip* to) {
    if (!target || !to || target == to) return;
    target->RemoveRigidbody();
    target->transform()->SetParent(to->transform(), true);
    if (JigsawCombineGroup* g = GroupOf(to->ItemKey))
        g->AddSub(target->ItemKey);
    else
        m_combines.emplace_back(to->ItemKey, target->ItemKey);
    to->IsParent = true;
    target->IsParent = false;
    target->IsCompleted = true;
    // Looked up again, since emplace_back may have moved the groups or have just made this one.
    const JigsawCombineGroup* g = GroupOf(to->ItemKey);
    Engine::Debug::Log(Engine::Format("[Jigsaw] {0} joined {1} ({2} of {3} chips)", target->ItemKey,
                                      to->ItemKey, g ? g->Count() : 1, m_chips.size()));
    // The head is not in Sub, so four chips are complete at three members. All chips must also be
    // set up.
    if (!m_isFinished && IsGetAllItems() && g &&
        static_cast<int>(g->Sub.size()) >= static_cast<int>(m_chips.size()) - 1) {
        StartFinished();
        // Here g points into the cleared vector and must not be used any more.
        m_combines.clear();
    }
}

void PuzzleJigsawBase::StartFinished() {
    if (m_isFinished) return;
    // Set before Finished runs, so a second call, from a snap or the shortcut, returns above.
    m_isFinished = true;
    Engine::Debug::Log("[Jigsaw] " + Key() + " picture finished");
    Finished().Forget();
}

void PuzzleJigsawBase::MoveToEndPos(const std::function<void()>& callback) {
    PuzzleSoundExt::PlayOneShot(m_combinationSound);
    for (const auto& ref : m_chips)
        if (JigsawChip* chip = ref.get()) chip->DOMoveToEndPos(m_totalMoveTime);
    // Runs as soon as the moves are started, not when the chips arrive; GlideToEnd waits out the
    // move time itself.
    if (callback) callback();
}

void PuzzleJigsawBase::TriggerFinishedEvent() {
    Engine::Debug::Log("[Jigsaw] " + Key() + " JigsawFinished");
    m_onFinishedEvent->Trigger();
}

void PuzzleJigsawBase::RaisePuzzleEnd() {
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Puzzle, Common::ActionState::End, Key()));
}

Engine::Task<void> PuzzleJigsawBase::PlayTimeline(Engine::Ref<Engine::PlayableDirector> director) {
    Engine::PlayableDirector* d = director.get();
    if (!d) co_return;
    d->Play();
    // A director without an asset gives length 0, so it is played but not waited for.
    const double length = d->playableAsset ? d->playableAsset->duration() : 0.0;
    co_await Engine::Delay(static_cast<float>(length));
}

void PuzzleJigsawBase::OpenBack() {
    SetEnterType(PuzzleEnterType::BackButton);
    displayBackButton = true;
    enabledBackFunction = true;
}

void PuzzleJigsawBase::ShowLine(std::string PuzzleOSData::*line) {
    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.*line);
}

Engine::Task<void> PuzzleJigsawBase::Finished() {
    Engine::Debug::Log("拼圖完成囉！");
    co_await GlideToEnd();
}

Engine::Task<void> PuzzleJigsawBase::GlideToEnd() {
    co_await Engine::Delay(m_delayToMove);
    MoveToEndPos();
    co_await Engine::Delay(m_totalMoveTime);
    TriggerFinishedEvent();
}

void PuzzleJigsawBase::Reflect(Engine::TypeBuilder<PuzzleJigsawBase>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_before", &PuzzleJigsawBase::m_before);
    t.Field("m_current", &PuzzleJigsawBase::m_current);
    t.Field("m_after", &PuzzleJigsawBase::m_after);
    t.Field("m_chips", &PuzzleJigsawBase::m_chips);
    t.Field("m_totalMoveTime", &PuzzleJigsawBase::m_totalMoveTime);
    t.Field("m_delayToMove", &PuzzleJigsawBase::m_delayToMove);
    t.Field("m_combinationSound", &PuzzleJigsawBase::m_combinationSound);
}

}  // namespace Tarn::Puzzles
