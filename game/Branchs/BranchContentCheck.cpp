/*
 * Walks the flow graph, talks, transfers and cinemas of a branch and turns each key that cannot be
 * found into one line of text. CheckBranchContent runs a Checker over the four tables; its walkers
 * build a description of the place, pick a KeyKind and hand both to Check, which asks Known and
 * appends to lines. Flow actions branch further into results and items, whose results come back to
 * CheckMessage. ReportBranchContent supplies the text lookup, when texts are loaded, and logs the
 * lines.
 */
#include "game/Branchs/BranchContentCheck.h"

#include <memory>
#include <optional>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/Flags/FlagSetting.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Items/ItemSetting.h"
#include "game/Languages/LanguageManager.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"

namespace Tarn::Branchs {

namespace {

using Common::ActionType;
using GameFlow::GameFlowType;

// Selects both the table Known searches and the word KindName prints, so a new kind needs a case
// in each. Text is the one kind answered by the lookup function instead of a table of the branch.
enum class KeyKind { Point, Panorama, Puzzle, Item, Flag, Talk, Transfer, Cinema, Text };

// The switch has no default, which lets a compiler warn about a missing enumerator; the return
// after it serves only values outside the enum.
const char* KindName(KeyKind kind) {
    switch (kind) {
        case KeyKind::Point:
            return "point";
        case KeyKind::Panorama:
            return "panorama";
        case KeyKind::Puzzle:
            return "puzzle";
        case KeyKind::Item:
            return "item";
        case KeyKind::Flag:
            return "flag";
        case KeyKind::Talk:
            return "talk";
        case KeyKind::Transfer:
            return "transfer";
        case KeyKind::Cinema:
            return "cinema";
        case KeyKind::Text:
            return "text";
    }
    return "key";
}

// A null table counts as not having the key, so a caller needs no null test of its own and a
// missing table is reported through its keys.
template <class Table>
bool Has(const std::shared_ptr<Table>& table, std::string_view key) {
    return table && table->GetInfo(key) != nullptr;
}

// Lives for one check. It keeps references to the branch and the lookup, so neither may go away
// before it does.
class Checker {
public:
    Checker(BranchInfo& branch, const TextLookup& hasText) : m_branch(branch), m_hasText(hasText) {}

    std::vector<std::string> lines;

    // An empty key names nothing: the field is unused.
    void Check(const std::string& where, KeyKind kind, const std::string& key) {
        // The empty test comes first, so an unused field never reaches a lookup. With where "talk
        // a step 2", kind Point and an unknown key "b", the line reads "[ContentCheck] talk a step
        // 2: unknown point 'b'".
        if (key.empty() || Known(kind, key)) return;
        std::string line =
            Engine::Format("[ContentCheck] {0}: unknown {1} '{2}'", where, KindName(kind), key);
        // The usual slip: a close-up's key where the point it holds belongs.
        if (kind == KeyKind::Point && Has(m_branch.CloseUp, key)) line += " (a close-up's key)";
        lines.push_back(std::move(line));
    }

    // Value is checked only when the type maps to a kind, but PrevNP is checked for every message,
    // whatever its type, because it names a point in all of them.
    void CheckMessage(const std::string& where, const Common::ActionEvent& message) {
        const std::string at = Engine::Format("{0} ({1})", where, Engine::EnumToString(message.Type));
        if (std::optional<KeyKind> kind = KindOf(message.Type)) Check(at, *kind, message.Value);
        Check(at + " PrevNP", KeyKind::Point, message.PrevNP);
    }

    // Results without an action are skipped but still counted, so the printed number is the
    // position in the list starting at 1: index 2 is "result 3" even if index 0 holds no action.
    void CheckResults(const std::string& where, const std::vector<Common::ResultEvent>& results) {
        for (size_t i = 0; i < results.size(); ++i)
            if (results[i].Action)
                CheckMessage(Engine::Format("{0} result {1}", where, i + 1), *results[i].Action);
    }

    // Visits each action of each node: its own value first, then its results, then the items it
    // gives and uses. Null nodes and null actions are passed over.
    void CheckFlow() {
        if (!m_branch.GameFlow) return;
        for (const auto& node : m_branch.GameFlow->Infos) {
            if (!node) continue;
            // A node without an id is named 0, so its lines are still printed. For id 12 and a ==
            // 1 the place begins "flow node 12 action 2".
            const std::string nodeName =
                Engine::Format("flow node {0}", node->GameFlowId ? node->GameFlowId->Id : 0);
            for (size_t a = 0; a < node->Actions.size(); ++a) {
                const auto& action = node->Actions[a];
                if (!action) continue;
                const std::string where = Engine::Format("{0} action {1} ({2})", nodeName, a + 1,
                                                         Engine::EnumToString(action->Type));
                if (std::optional<KeyKind> kind = KindOf(action->Type)) Check(where, *kind, action->Value);
                CheckResults(where, action->Results);
                // The suffix tells the two item lists apart, since both number their items from 1.
                CheckItems(where + " getting", action->Gettings);
                CheckItems(where + " using", action->Usings);
            }
        }
    }

    // Checks the point of each step, then the text and the flag of each of its options. Steps and
    // options are numbered from 1 in the lines.
    void CheckTalks() {
        if (!m_branch.Talk) return;
        for (const TalkInfo* talk : m_branch.Talk->Infos()) {
            for (size_t s = 0; s < talk->Steps.size(); ++s) {
                const TalkStep& step = talk->Steps[s];
                const std::string where = Engine::Format("talk {0} step {1}", talk->Key(), s + 1);
                Check(where, KeyKind::Point, step.NPKey);
                for (size_t o = 0; o < step.Options.size(); ++o) {
                    const std::string option = Engine::Format("{0} option {1}", where, o + 1);
                    Check(option, KeyKind::Text, step.Options[o].TextKey);
                    Check(option, KeyKind::Flag, step.Options[o].FlagKey);
                }
            }
        }
    }

    // The meaning of a step's Key depends on its Type, so the type decides where the key is looked
    // up.
    void CheckTransfers() {
        if (!m_branch.Transfer) return;
        for (const TransferInfo* transfer : m_branch.Transfer->Infos()) {
            for (size_t s = 0; s < transfer->Steps.size(); ++s) {
                const TransferStep& step = transfer->Steps[s];
                const std::string where = Engine::Format("transfer {0} step {1} ({2})", transfer->Key(),
                                                         s + 1, Engine::EnumToString(step.Type));
                switch (step.Type) {
                    case TransferType::NP_Animator:
                    case TransferType::NP_LookAt:
                    case TransferType::NP_LookAt_Immediately:
                    case TransferType::NP_LookAt_WithTime:
                        Check(where, KeyKind::Point, step.Key);
                        break;
                    case TransferType::OS_Lower:
                    case TransferType::OS_Middle:
                    case TransferType::OS_Upper:
                    case TransferType::Text_Show:
                        Check(where, KeyKind::Text, step.Key);
                        break;
                    // Keys of the remaining step types are not checked. A new type whose key names
                    // a point or a text has to be added to a group above, or its keys pass
                    // unnoticed.
                    default:
                        break;
                }
            }
        }
    }

    // Only the static subtitles are looked up; the cinema's dynamic texts, audio events and sounds
    // are not examined here.
    void CheckCinemas() {
        if (!m_branch.Cinema) return;
        for (const Cinemas::CinemaInfo* cinema : m_branch.Cinema->Infos())
            for (size_t i = 0; i < cinema->StaticOS.size(); ++i)
                Check(Engine::Format("cinema {0} subtitle {1}", cinema->Key(), i + 1), KeyKind::Text,
                      cinema->StaticOS[i].Key);
    }

private:
    // Each item can carry results of its own, so this calls CheckResults with a longer place name,
    // such as "... getting 2 result 1". CheckResults does not lead back here, so the nesting ends
    // at that level.
    void CheckItems(const std::string& where, const std::vector<Items::ItemFlowAction>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string item = Engine::Format("{0} {1}", where, i + 1);
            Check(item, KeyKind::Item, items[i].Key);
            CheckResults(item, items[i].Actions);
        }
    }

    bool Known(KeyKind kind, const std::string& key) const {
        switch (kind) {
            case KeyKind::Point:
                // A point may be defined in either of two tables, and one hit is enough.
                return Has(m_branch.NPO, key) || Has(m_branch.NPC, key);
            case KeyKind::Panorama:
                return Has(m_branch.Panorama, key);
            case KeyKind::Puzzle:
                return Has(m_branch.Puzzle, key);
            case KeyKind::Item:
                return Has(m_branch.Item, key);
            case KeyKind::Flag:
                return Has(m_branch.Flag, key);
            case KeyKind::Talk:
                return Has(m_branch.Talk, key);
            case KeyKind::Transfer:
                return Has(m_branch.Transfer, key);
            case KeyKind::Cinema:
                return Has(m_branch.Cinema, key);
            case KeyKind::Text:
                // An empty std::function would throw when called, so it is tested first; without a
                // lookup each text key counts as known.
                return !m_hasText || m_hasText(key);
        }
        // Reached only by a value outside the enum, which then produces no line.
        return true;
    }

    // Maps a flow action's type to the kind of key its Value holds. An empty result means the
    // Value is not looked up, so a type missing here is skipped silently.
    static std::optional<KeyKind> KindOf(GameFlowType type) {
        switch (type) {
            case GameFlowType::Panorama:
                return KeyKind::Panorama;
            case GameFlowType::Transfer:
                return KeyKind::Transfer;
            case GameFlowType::NP_Click:
                return KeyKind::Point;
            case GameFlowType::Puzzle:
                return KeyKind::Puzzle;
            case GameFlowType::Cinema:
                return KeyKind::Cinema;
            case GameFlowType::Talk:
                return KeyKind::Talk;
            case GameFlowType::Flag:
                return KeyKind::Flag;
            default:
                return std::nullopt;
        }
    }

    // The same mapping for messages, chosen by overload because the two enums are separate types.
    // Several types share a kind here: preloading a cinema names a cinema just as playing one
    // does.
    static std::optional<KeyKind> KindOf(ActionType type) {
        switch (type) {
            case ActionType::Transfer:
                return KeyKind::Transfer;
            case ActionType::NP_Click:
            case ActionType::LookAtNP:
            case ActionType::LookAtNP_Immediately:
                return KeyKind::Point;
            case ActionType::Talk:
                return KeyKind::Talk;
            case ActionType::Flag:
                return KeyKind::Flag;
            case ActionType::OS_Lower:
            case ActionType::OS_Middle:
            case ActionType::OS_Upper:
            case ActionType::Text_Show:
                return KeyKind::Text;
            case ActionType::Puzzle:
                return KeyKind::Puzzle;
            case ActionType::Cinema:
            case ActionType::Preload_Cinema:
                return KeyKind::Cinema;
            case ActionType::Panorama_Enter_Walk:
            case ActionType::Panorama_End:
            case ActionType::Panorama_Enter_NormalFade:
                return KeyKind::Panorama;
            default:
                return std::nullopt;
        }
    }

    // Not const, although the checker changes nothing in the branch itself.
    BranchInfo& m_branch;
    const TextLookup& m_hasText;
};

}  // namespace

std::vector<std::string> CheckBranchContent(BranchInfo& branch, const TextLookup& hasText) {
    Checker checker(branch, hasText);
    checker.CheckFlow();
    checker.CheckTalks();
    checker.CheckTransfers();
    checker.CheckCinemas();
    // lines is a member of the local checker, not a local variable, so a plain return would copy
    // the vector; the move is allowed because the checker ends here.
    return std::move(checker.lines);
}

size_t ReportBranchContent(BranchInfo& branch) {
    // A pack without text tables shows every key as its own text; its keys are not checked.
    TextLookup hasText;
    // The asset's existence is tested before the setting manager is asked for it, so a pack
    // without game settings gives a null pointer and goes on without text checks.
    Settings::GameSetting* game = Engine::Addressables::Exists(Settings::SettingManager::SETTING_GAME)
                                      ? Settings::SettingManager::I()->Game()
                                      : nullptr;
    // The language manager is reached only after the settings are known to list languages; the
    // order of these tests matters. If one fails, hasText stays empty.
    if (game && game->Language && !game->Language->Infos.empty() &&
        Languages::LanguageManager::I()->HasTexts())
        hasText = [](std::string_view key) { return Languages::LanguageManager::I()->IsContainsKey(key); };
    // hasText must stay alive during this call, since the checker refers to it without copying it.
    const std::vector<std::string> lines = CheckBranchContent(branch, hasText);
    for (const std::string& line : lines) Engine::Debug::LogError(line);
    return lines.size();
}

}  // namespace Tarn::Branchs
