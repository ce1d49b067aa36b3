/*
 * Picks which child look a scene object shows. Show takes the chapter's entry from m_checkers,
 * reads the progress of its steps in order from the flag, talk and puzzle managers, and passes the
 * chosen group to ChangeGroup, which applies it to m_activeGroups. InitActiveGroup must have
 * filled that list before, otherwise no group changes.
 */
#include "game/Common/Active/ActiveHandlerBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/Active/ActiveGroup.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPLayout.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"

namespace Tarn::Common {

namespace {
const Engine::RegisterComponent<ActiveHandlerBase> kActiveHandlerBaseComponent;

// The progress of a talk or puzzle step, in the words both share.
enum class Progress { Done, InProgress, NotStarted, Other };

// Talk and puzzle states are mapped to one Progress so that Show needs a single set of rules; any
// unlisted state becomes Other, which Show skips.
Progress OfTalk(std::string_view key) {
    switch (TalkManager::I()->GetState(key)) {
        case TalkState::After:
            return Progress::Done;
        case TalkState::Current:
            return Progress::InProgress;
        case TalkState::Before:
            return Progress::NotStarted;
        default:
            return Progress::Other;
    }
}

Progress OfPuzzle(Puzzles::PuzzleState state) {
    switch (state) {
        case Puzzles::PuzzleState::After:
            return Progress::Done;
        case Puzzles::PuzzleState::Current:
            return Progress::InProgress;
        case Puzzles::PuzzleState::Before:
            return Progress::NotStarted;
        default:
            return Progress::Other;
    }
}
}  // namespace

void ActiveHandlerBase::Reflect(Engine::TypeBuilder<ActiveHandlerBase>& t) {
    t.Field("m_checkers", &ActiveHandlerBase::m_checkers);
}

void ActiveHandlerBase::InitActiveGroup() {
    m_activeGroups.clear();
    for (ActiveGroup* group : gameObject()->GetComponentsInChildren<ActiveGroup>(true))
        m_activeGroups.emplace_back(group);
}

const ActiveInfo* ActiveHandlerBase::GetActiveInfo(Chapter chapter) const {
    for (const ActiveInfo& info : m_checkers)
        if (info.Chapter == chapter) return &info;
    return nullptr;
}

bool ActiveHandlerBase::IsTargetStep(Chapter chapter, std::string_view key) const {
    const ActiveInfo* info = GetActiveInfo(chapter);
    return info && info->GetCurrentInfo(key) != nullptr;
}

void ActiveHandlerBase::ChangeGroup(ActiveGroup* group) {
    // A group that is not among the collected children is not shown, though the others are still
    // hidden.
    for (const auto& ref : m_activeGroups)
        if (ActiveGroup* g = ref.get()) g->Show(g == group);
    CheckActiveChangers();
}

void ActiveHandlerBase::Show(bool isShow, Chapter chapter) {
    if (!isShow) {
        gameObject()->SetActive(false);
        return;
    }
    const ActiveInfo* info = GetActiveInfo(chapter);
    // The Unknown entry serves every chapter that has none of its own.
    if (!info) info = GetActiveInfo(Chapter::Unknown);
    if (!info) {
        ChangeGroup(nullptr);
        return;
    }
    // Steps are read in order and the first in progress wins. With step 0 done, step 1 not started
    // and step 2 in progress, step 2's Current shows; were step 2 not started as well, step 0's
    // After would.
    const ActiveStep* last = nullptr;
    for (size_t i = 0; i < info->Steps.size(); ++i) {
        const ActiveStep& step = info->Steps[i];
        Progress progress = Progress::Other;
        switch (step.Target.Type) {
            case ActiveType::Flag:
                // A flag has no not-started state: an unset one counts as in progress and ends the
                // search at this step.
                progress =
                    Flag::FlagManager::I()->IsTrue(step.Target.Key) ? Progress::Done : Progress::InProgress;
                break;
            case ActiveType::Talk:
                progress = OfTalk(step.Target.Key);
                break;
            case ActiveType::Puzzle: {
                Puzzles::PuzzleState state = Puzzles::PuzzleManager::I()->GetState(step.Target.Key);
                // Runs for each puzzle step the loop reaches, so the layout ends up with the state
                // of the last one reached.
                if (auto* layout = GetComponent<NPLayout>()) layout->UpdateByPuzzleState(state);
                progress = OfPuzzle(state);
                break;
            }
            default:
                // Returns before ChangeGroup, so the groups keep the look they had.
                Engine::Debug::LogError(Engine::Format("Not define NPActiveType.{0} action.",
                                                       static_cast<int>(step.Target.Type)));
                return;
        }
        if (progress == Progress::Done) {
            last = &step;
        } else if (progress == Progress::InProgress) {
            ChangeGroup(step.Current.get());
            return;
        } else if (progress == Progress::NotStarted && i == 0) {
            ChangeGroup(info->Default.get());
            return;
        }
    }
    // Reached when no step is in progress; with no step done, or no steps at all, Default shows.
    ChangeGroup(last ? last->After.get() : info->Default.get());
}

void ActiveHandlerBase::ShowLog(bool isDebug, std::string_view message) const {
    if (isDebug) Engine::Debug::Log(message);
}

}  // namespace Tarn::Common
