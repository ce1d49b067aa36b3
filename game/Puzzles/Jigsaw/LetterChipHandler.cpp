/*
 * Runs a jigsaw in which some chips come in as items. An item key from the drop area reaches
 * HandleItemInteractived, which has the area's Show look for the chip and takes the item if one
 * was found. Once no chip of the area is left to bring, the area switches itself off and the
 * handler triggers its audio event. Joining the chips is the base's work, and the base starts the
 * Finished defined here, which plays the ending.
 */
#include "game/Puzzles/Jigsaw/LetterChipHandler.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<LetterChipInteraction> kLetterChipInteractionComponent;
const Engine::RegisterComponent<LetterChipHandler> kLetterChipHandlerComponent;
}  // namespace

void LetterChipInteraction::Init() {
    for (const auto& ref : m_interactionDatas)
        if (JigsawChip* chip = ref.get()) chip->Hidden();
}

bool LetterChipInteraction::Show(const std::string& itemKey) {
    // An empty key is turned away before the search, so it cannot match a chip whose ItemKey was
    // left blank.
    if (itemKey.empty()) return false;
    JigsawChip* found = nullptr;
    for (const auto& ref : m_interactionDatas)
        if (JigsawChip* chip = ref.get(); chip && chip->ItemKey == itemKey) {
            found = chip;
            break;
        }
    if (!found) return false;
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    found->transform()->SetAsLastSibling();
    found->Show(false);
    Engine::Debug::Log("[Jigsaw] chip " + itemKey + " brought");
    // One chip of the list still not set up is enough to keep the area open. With three chips, the
    // first two items return here and the third falls through to close the area.
    for (const auto& ref : m_interactionDatas)
        if (JigsawChip* chip = ref.get(); chip && !chip->IsSetUp) return true;
    gameObject()->SetActive(false);
    OnAllItemInteractived.Invoke();
    return true;
}

void LetterChipInteraction::Reflect(Engine::TypeBuilder<LetterChipInteraction>& t) {
    t.Base<Items::ItemInteractivable>();
    t.Field("m_interactionDatas", &LetterChipInteraction::m_interactionDatas);
    t.Field("m_itemInteractivedSound", &LetterChipInteraction::m_itemInteractivedSound);
}

LetterChipHandler::LetterChipHandler()
    : m_allItemUseEvent(std::make_shared<Utilities::PuzzleAudioEvent>("All Item Used")) {}

void LetterChipHandler::Init() {
    PuzzleJigsawBase::Init();
    // Every chip is shown first and the area's Init then hides its own. In the other order the
    // missing chips would be on the table from the start.
    for (const auto& ref : m_chips)
        if (JigsawChip* chip = ref.get()) chip->Show(false);
    LetterChipInteraction* interaction = m_interaction.get();
    if (!interaction) {
        Engine::Debug::LogError("Letter jigsaw " + Key() + " has no drop area: every chip is shown.", this);
        return;
    }
    interaction->Init();
    interaction->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&LetterChipHandler::HandleItemInteractived>(this));
    interaction->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&LetterChipHandler::HandleItemInteractiveFailed>(this));
    interaction->OnAllItemInteractived.Add(Engine::Callback<>::Bind<&LetterChipHandler::OnAllItemUsed>(this));
}

void LetterChipHandler::HandleItemInteractived(const std::string& itemKey) {
    LetterChipInteraction* interaction = m_interaction.get();
    // The item is taken after Show has succeeded, so one that fits no chip is not used up. For the
    // last chip, the area is already inactive and its listeners told by the time TakeItem runs.
    if (interaction && interaction->Show(itemKey)) interaction->TakeItem();
}

void LetterChipHandler::HandleItemInteractiveFailed(const std::string&) {
    ShowLine(&PuzzleOSData::Current_Failure);
}

void LetterChipHandler::OnAllItemUsed() {
    m_allItemUseEvent->Trigger();
}

Engine::Task<void> LetterChipHandler::Finished() {
    Engine::Debug::Log("拼圖完成囉！");
    // Back is shut before the first wait, so it is already closed while the chips glide and the
    // timeline plays.
    displayBackButton = false;
    enabledBackFunction = false;
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    ShowLine(&PuzzleOSData::Current_End);
    co_await GlideToEnd();
    co_await PlayTimeline(playableDirector);
    RaisePuzzleEnd();
}

void LetterChipHandler::Reflect(Engine::TypeBuilder<LetterChipHandler>& t) {
    t.Base<PuzzleJigsawBase>();
    t.Field("m_interaction", &LetterChipHandler::m_interaction);
    t.Field("playableDirector", &LetterChipHandler::playableDirector);
}

}  // namespace Tarn::Puzzles
