/*
 * Turns what happens in the story into printed lines, from two kinds of source. Domain events and
 * log entries arrive by callback, registered in the constructor and withdrawn in the destructor.
 * Everything else is polled: Watch compares the game's present state with the copy kept from the
 * previous frame and prints only differences. The letter box needs both an event and a log line,
 * joined through m_letterBox.
 */
#include "app/ChapterPrinter.h"

#include <utility>

#include "app/BootRun.h"
#include "app/ClockPrinter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/Text.h"
#include "game/Achievement/AchievementUnlockedEvent.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/Main.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemRepository.h"
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Talk/TalkChoice.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/IngameUIBase.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/LayerType.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::App {

using Utilities::DomainEvents;

namespace {
// Log lines that tell the story: the home screen, saves, the talk and the item bar.
bool IsStoryLine(std::string_view line) {
    // Only the start of a line counts, so a tag quoted in the middle of another message does not
    // match.
    for (std::string_view prefix : {"[Home]", "[Save]", "[Talk]", "[ItemStorage]", "[LetterBox]",
                                    "[IngameMenu]", "[Dialog]", "[Cursor]", "[GamepadOverlay]", "[Analytics]",
                                    "離開遊戲", "遊戲結束", "[MoveBox]", "[Settings]", "此章節還還未解鎖"})
        if (line.starts_with(prefix)) return true;
    return false;
}
// Log lines of the story's end: the credits over the Common root, their achievement and the way
// home.
bool IsEndingLine(std::string_view line) {
    // "GoHome" has no brackets here, so a line such as "[Start-up] GoHome" does not match this
    // list.
    for (std::string_view prefix : {"[CommonUI]", "[Credit]", "[Achievement]", "GoHome"})
        if (line.starts_with(prefix)) return true;
    return false;
}

// The cinema's trace: the clip it plays, its texts and dynamic texts at their video times, the
// video time it ends at.
bool IsCinemaLine(std::string_view line) {
    // The prefix is 16 characters long with its closing space; the constructor cuts off exactly
    // that many, so the two must change together.
    return line.starts_with("[CinemaManager] ");
}

// The flow engine withdrawing an open node that another node's end relocks.
bool IsRelockLine(std::string_view line) {
    return line.starts_with("移除 ");
}
}  // namespace

// m_print is filled by the initializer before anything is registered, because every handler prints
// through it.
ChapterPrinter::ChapterPrinter(PrintFn print) : m_print(std::move(print)) {
    DomainEvents::Register<&ChapterPrinter::OnAction>(this);
    DomainEvents::Register<&ChapterPrinter::OnItem>(this);
    DomainEvents::Register<&ChapterPrinter::OnAchievement>(this);
    DomainEvents::Register<&ChapterPrinter::OnSwitched>(this);
    m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
        // Warnings, errors and other entry types are dropped here, whatever their text.
        if (e.type != Engine::LogType::Log) return;
        // A line matching several of these groups still prints once. The tests below are separate,
        // so a "[LetterBox] shown" line appears as it is and then again in the wording of
        // OnLetterBoxLog.
        if (IsStoryLine(e.message) || IsEndingLine(e.message) || IsRelockLine(e.message) ||
            IsPublisherLine(e.message))
            m_print(e.message);
        // "[CinemaManager] end" becomes "Cinema end".
        if (IsCinemaLine(e.message)) m_print("Cinema " + e.message.substr(16));
        // The photo collection's albums, previews, deletes and red points.
        if (e.message.starts_with("[PhotoCollection") ||
            e.message.starts_with("[EasterEggBook] red points") || e.message == "Collected all the photos")
            m_print(e.message);
        OnLetterBoxLog(e.message);
    });
}

// All the registrations point at this object, so each must be undone before it goes; otherwise a
// later event or log line would call into a destroyed printer.
ChapterPrinter::~ChapterPrinter() {
    Engine::Debug::RemoveListener(m_log);
    DomainEvents::Unregister<&ChapterPrinter::OnSwitched>(this);
    DomainEvents::Unregister<&ChapterPrinter::OnAchievement>(this);
    DomainEvents::Unregister<&ChapterPrinter::OnItem>(this);
    DomainEvents::Unregister<&ChapterPrinter::OnAction>(this);
}

void ChapterPrinter::OnAction(const std::shared_ptr<Common::ActionEvent>& m) {
    std::string line = Engine::Format("[Flow] {0} {1} {2}", Engine::EnumToString(m->Type),
                                      Engine::EnumToString(m->State), m->Value);
    // The origin is added only when the message names one: a PrevNP of "A" appends " (from A)".
    if (!m->PrevNP.empty()) line += " (from " + m->PrevNP + ")";
    m_print(line);
    // Remembers who asked for the bars, for the log line that reports them later.
    NoteLetterBox(*m);
}

// Other action types leave the name as it was, so it keeps the latest request and is "common"
// before the first one.
void ChapterPrinter::NoteLetterBox(const Common::ActionEvent& m) {
    if (m.Type == Common::ActionType::LetterBox_Cinema) m_letterBox = "cinema";
    if (m.Type == Common::ActionType::LetterBox_Common) m_letterBox = "common";
}

// The bars fully in, or fully out again (a hide of bars that never showed included).
void ChapterPrinter::OnLetterBoxLog(std::string_view line) {
    // After a LetterBox_Cinema action, "[LetterBox] shown" prints "Letter box on (cinema)". The
    // name is read when the log line comes, so a newer request in between would replace it.
    if (line.starts_with("[LetterBox] shown"))
        m_print("Letter box on (" + m_letterBox + ")");
    else if (line.starts_with("[LetterBox] hidden"))
        m_print("Letter box off (" + m_letterBox + ")");
}

void ChapterPrinter::OnItem(const Items::AddItemEvent& e) {
    m_print("Item gained " + e.ItemKey);
}

void ChapterPrinter::OnAchievement(const Mox::Achievement::AchievementUnlockedEvent& e) {
    m_print("Achievement unlocked " + e.key);
}

void ChapterPrinter::OnSwitched(const Common::PanoramaSwitchedEvent& e) {
    // A switch without panorama info prints "?". The clocks are then read from the scenes loaded
    // at this moment.
    m_print("Panorama " + (e.nextPanoramaInfo ? e.nextPanoramaInfo->Key() : std::string("?")));
    for (const std::string& line : DescribeClocks()) m_print(line);
}

// Meant for one call per frame. The order of the calls is the order of the lines when several
// things change in the same frame.
void ChapterPrinter::Watch() {
    WatchFlow();
    WatchTexts();
    WatchFlags();
    WatchCameraIcon();
    WatchCameraMode();
    WatchPhotography();
    WatchIngameMasks();
}

void ChapterPrinter::AttachPhotography(Engine::InputScript& script) {
    m_photography.Attach(script);
}

void ChapterPrinter::WatchPhotography() {
    m_photography.Watch();
}

// Each entry into camera mode is numbered, so a script can wait for the second visit.
void ChapterPrinter::WatchCameraMode() {
    const bool on = PhotographyFrontEnd::IsCameraModeShown();
    if (on == m_cameraMode) return;
    m_cameraMode = on;
    // Only entries count: on, off, on prints visit 1, off, visit 2.
    if (on) ++m_cameraModeVisits;
    m_print(on ? Engine::Format("Camera mode on (visit {0})", m_cameraModeVisits)
               : std::string("Camera mode off"));
}

// The in-game layers' colour masks (a transfer's fades): where a fade starts and where it ends.
void ChapterPrinter::WatchIngameMasks() {
    // The manager is asked for only between its awakening and its destruction. Without it every
    // layer counts as not fading, which also ends a fade that was under way.
    UI::UIManager* ui =
        UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed() ? UI::UIManager::I() : nullptr;
    // The order must stay that of m_maskFading, which is indexed by the same i.
    const std::pair<UI::LayerType, const char*> layers[] = {
        {UI::LayerType::Lower, "Lower"}, {UI::LayerType::Middle, "Middle"}, {UI::LayerType::Upper, "Upper"}};
    for (int i = 0; i < 3; ++i) {
        UI::IngameUIBase* part = ui ? ui->GetOSUIBase(layers[i].first) : nullptr;
        UI::MaskHandler* mask = part ? part->Mask.get() : nullptr;
        const bool fading = mask && mask->IsTweening();
        // Only the start and the end of a fade pass this test; the frames between them print
        // nothing.
        if (fading == m_maskFading[i]) continue;
        m_maskFading[i] = fading;
        // A missing or inactive mask reads as 0. A fade from clear to full prints "Mask Lower:
        // fading from 0.00" and, at its end, "Mask Lower: 1.00".
        const float alpha = mask && mask->IsActive() ? mask->Alpha() : 0;
        m_print(Engine::Format(fading ? "Mask {0}: fading from {1:F2}" : "Mask {0}: {1:F2}", layers[i].second,
                               alpha));
    }
}

// The HUD's camera icon, once its fade in or out has ended: whether a tap would reach it.
void ChapterPrinter::WatchCameraIcon() {
    UI::UIManager* ui =
        UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed() ? UI::UIManager::I() : nullptr;
    UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
    UI::CameraIconHandler* handler = lower ? lower->CameraIcon() : nullptr;
    UI::CameraIcon* icon = handler ? handler->iconView() : nullptr;
    // While the icon is locked the kept state stays untouched, so a change is told on the first
    // frame after the lock ends.
    if (icon && icon->isLock()) return;
    // A missing icon, handler or layer counts as hidden. As the kept state starts false, no
    // "hidden" line is printed before the icon has first been shown.
    const bool shown = icon && icon->isShow();
    if (shown == m_cameraIconShown) return;
    m_cameraIconShown = shown;
    m_print(shown ? "Camera icon shown" : "Camera icon hidden");
}

// The overlay's flow block (the node being entered, the action following it, one line per open
// node), printed whenever it changes.
void ChapterPrinter::WatchFlow() {
    GameFlow::GameFlowBase* flow =
        Main::IsAwakened() && !Main::IsDestroyed() ? Main::I()->Gameflow() : nullptr;
    // The whole text is rebuilt on each call and compared as one, so a change in a single node
    // prints the full block again.
    std::vector<std::string> block;
    if (flow && !flow->CurrentFlows.empty()) {
        block = Main::GetDebugMsg_Entering(*flow);
        for (std::string& line : Main::GetDebugMsg_Flow(*flow)) block.push_back("  " + line);
    }
    if (block == m_open) return;
    m_open = block;
    // Reached only when the block was not empty before, so the "none" line comes once, when the
    // last open flow goes.
    if (block.empty()) m_print("＃待完成項目：none");
    for (const std::string& line : block)
        if (!line.empty()) m_print(line);
}

void ChapterPrinter::WatchTexts() {
    m_textPrinter.Watch();
    const TalkChoice* shown = nullptr;
    // If several choices are active, the last one found counts.
    for (TalkChoice* choice : Engine::FindObjectsOfType<TalkChoice>(true))
        if (choice->gameObject()->activeInHierarchy()) shown = choice;
    if (shown && shown != m_choice) m_print("Choice: " + DescribeChoice(*shown));
    // Falls back to null when no choice is active, so the same choice shown again later is printed
    // again.
    m_choice = shown;

    std::string closeup;
    if (!CloseUp::CloseupManager::IsDestroyed())
        if (auto* closeups = CloseUp::CloseupManager::I()) closeup = closeups->focusCloseupKey();
    if (closeup != m_closeup) {
        // Going straight from close-up A to B prints only "Closeup enter B"; leaving B prints
        // "Closeup exit B", which is why the old key is overwritten only afterwards.
        m_print(closeup.empty() ? "Closeup exit " + m_closeup : "Closeup enter " + closeup);
        m_closeup = closeup;
    }
}

// Flags are set by flow results and flag changers alike; a change of value is news.
void ChapterPrinter::WatchFlags() {
    for (const auto& [key, value] : Flag::FlagManager::I()->States) {
        // A flag met for the first time is told only if it is true; one that starts false is
        // stored silently. From then on either direction of change prints.
        auto [it, added] = m_flags.try_emplace(key, value);
        if ((added && value) || it->second != value) m_print("Flag " + key + (value ? " true" : " false"));
        it->second = value;
    }
}

// Reads the managers directly instead of the copies kept by Watch, so it is right at any moment
// and does not affect what Watch prints next. Empty lists are told as "none".
void ChapterPrinter::PrintState() {
    std::string panorama;
    if (!Panoramas::PanoramaManager::IsDestroyed())
        if (auto* panoramas = Panoramas::PanoramaManager::I()) panorama = panoramas->Current();
    m_print("State: panorama " + (panorama.empty() ? std::string("none") : panorama));
    std::string items;
    for (const Items::ItemData* item : Items::ItemRepository::I()->GetPlayerItems())
        if (item) items += (items.empty() ? "" : ", ") + item->Key();
    m_print("State: items " + (items.empty() ? std::string("none") : items));
    std::string flags;
    for (const auto& [key, value] : Flag::FlagManager::I()->States)
        if (value) flags += (flags.empty() ? "" : ", ") + key;
    m_print("State: flags set " + (flags.empty() ? std::string("none") : flags));
}

std::string ChapterPrinter::DescribeChoice(const TalkChoice& shown) {
    std::string answers;
    // Without a separate root, the options are the choice's own children.
    Engine::Transform* root = shown.m_root ? shown.m_root.get() : shown.transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::GameObject* option = root->GetChild(i)->gameObject();
        auto* button = option->GetComponent<TalkChoiceOption>();
        // Children that are not options, or are switched off themselves, are left out. An option
        // without a text object is listed with empty quotes.
        if (!button || !option->activeSelf()) continue;
        answers += Engine::Format("{0}{1} \"{2}\"", answers.empty() ? "" : ", ", option->name(),
                                  button->m_text ? button->m_text->text() : std::string());
    }
    return answers;
}

}  // namespace Tarn::App
