#include "app/ItemPrinter.h"

#include "app/MusicPrinter.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/Text.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemDetailDisplayer.h"
#include "game/Items/ItemDetailObject.h"
#include "game/Items/ItemStorageController.h"
#include "game/Items/ItemStorageSlot.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::App {

namespace {

Items::ItemStorageController* Bar() {
    if (!UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return nullptr;
    return UI::UIManager::I()->ItemStorage();
}

std::string TextOf(const Engine::Ref<Engine::Text>& text) {
    return text ? text->text() : std::string();
}

}  // namespace

ItemPrinter::ItemPrinter(PrintFn print) : m_print(std::move(print)) {
    // The use of an item on a drop target, as the puzzle logs it.
    m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
        if (e.message.rfind("Item interactvied: ", 0) == 0) m_print(e.message);
    });
    // The pick-up, put-back and click sounds of the items.
    Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
        if (i.Operation == "PlayOneShot" && i.Key.rfind("SFX/Items/", 0) == 0) m_print("Item sound " + i.Key);
        // The move-box games' sounds.
        if (i.Operation == "PlayOneShot" && i.Key.rfind("SFX/MoveBox/", 0) == 0)
            m_print("Puzzle sound " + i.Key);
        // This run's one audio hook also carries the music and ambience lines.
        if (auto music = DescribeMusic(i)) m_print(*music);
    });
}

ItemPrinter::~ItemPrinter() {
    Engine::Debug::RemoveListener(m_log);
    Vix::VixAudioManager::SetListener({});
}

void ItemPrinter::Watch() {
    WatchCard();
    WatchBar();
    WatchPuzzle();
}

void ItemPrinter::WatchCard() {
    Items::ItemStorageController* bar = Bar();
    Items::ItemDetailDisplayer* details = bar ? bar->m_itemDetailDisplayer.get() : nullptr;
    Items::ItemDetailObject* card = details ? details->Current() : nullptr;
    // A destroyed card reads as null, as does the displayer's once it has gone.
    if (card != m_card.get() || (m_cardShown && !m_card)) {
        if (m_cardShown) m_print("Item card gone");
        m_card = card;
        m_cardShown = false;
        m_cardFrames = 0;
    }
    if (!card || m_cardShown) return;
    // The card asks for the blurred backdrop when it starts; give it two frames to.
    UI::PopupUIHandler* popups = UI::UIManager::I()->PopupUIController();
    const bool blurred = popups && popups->IsAdded(card->gameObject());
    if ((!blurred && ++m_cardFrames < 2) || TextOf(card->m_name).empty()) return;
    m_cardShown = true;
    const std::string key = card->m_data ? card->m_data->Key() : std::string("?");
    m_print(Engine::Format("Item card {0} ({1}{2}): {3} - {4}", key, Engine::EnumToString(card->m_exitType),
                           blurred ? ", over the blurred backdrop" : "", TextOf(card->m_name),
                           TextOf(card->m_desc)));
}

std::string ItemPrinter::DescribeBar() {
    Items::ItemStorageController* bar = Bar();
    const Items::ItemStorageDisplayer* view = bar ? bar->m_displayer.get() : nullptr;
    // Until the flow has started the bar does nothing (and its view may not have started yet).
    if (!view || !bar->m_inited) return "Item bar: none";
    std::string slots;
    for (const auto& slot : view->m_itemStorageSlots) {
        if (!slots.empty()) slots += ", ";
        slots += slot && !slot->IsEmpty() ? slot->Data->Key() : "-";
    }
    return Engine::Format("Item bar {0}: {1}", Engine::EnumToString(view->CurrentState()), slots);
}

void ItemPrinter::WatchBar() {
    const std::string bar = DescribeBar();
    if (bar == m_bar) return;
    m_bar = bar;
    m_print(bar);
}

void ItemPrinter::WatchPuzzle() {
    Puzzles::PuzzleManager* puzzles =
        Puzzles::PuzzleManager::IsDestroyed() ? nullptr : Puzzles::PuzzleManager::I();
    Puzzles::PuzzleBase* running =
        puzzles && puzzles->isPuzzleRunning() ? puzzles->GetPuzzle(puzzles->runningPuzzleKey()) : nullptr;
    auto* puzzle = dynamic_cast<Puzzles::PuzzleItemInteraction*>(running);
    if (puzzle != m_puzzle.get()) {
        m_puzzle = puzzle;
        m_solvedLook = puzzle && puzzle->m_after && puzzle->m_after->activeInHierarchy();
    }
    if (!puzzle || m_solvedLook) return;
    Engine::GameObject* after = puzzle->m_after.get();
    if (!after || !after->activeInHierarchy()) return;
    m_solvedLook = true;
    m_print(Engine::Format("Puzzle {0} shows {1}", puzzle->Key(), after->name()));
}

}  // namespace Tarn::App
