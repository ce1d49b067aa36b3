/*
 * Runs the relic puzzle from placing the relics to leaving through the diary. Init prepares the
 * relics and listens to each; a relic that gets set calls OnSetUp, which recounts them and turns
 * the diary's collider on once none is missing. Opening the diary leaves m_isOpenDiary on, and
 * ReqeustToBack later reads that flag to choose between completing and plain leaving. The
 * open-book flag in the data table is kept in step whenever the diary is shown or hidden here.
 */
#include "game/Puzzles/Click/PuzzleRelicHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/Book/DiaryHandler.h"
#include "game/Puzzles/Click/RelicObject.h"
#include "game/Puzzles/Click/RelicSlot.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"

namespace Tarn::Puzzles {

void PuzzleRelicHandler::Init() {
    PuzzleBase::Init();
    for (auto& ref : m_relics) {
        RelicObject* relic = ref.get();
        if (!relic) continue;
        relic->Init();
        relic->SetUpEvent.Add(Engine::Callback<>::Bind<&PuzzleRelicHandler::OnSetUp>(this));
    }
    if (DiaryHandler* diary = m_diary.get()) {
        diary->Init();
        Engine::Ref<PuzzleRelicHandler> self(this);
        // The callback tests its own reference first, so a close event that finds the handler gone
        // does nothing.
        diary->CloseEvent = [self] {
            if (self) self->OnDiaryClosed();
        };
    }
    if (Engine::GameObject* collider = m_diaryCollider.get()) collider->SetActive(false);
}

void PuzzleRelicHandler::OnDiaryClosed() {
    if (DiaryHandler* diary = m_diary.get()) diary->Show(false);
    SetBookFlag(false);
}

void PuzzleRelicHandler::SetBookFlag(bool open) {
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Puzzle_Relic_OpenBook, open);
}

void PuzzleRelicHandler::OnSetUp() {
    // Empty references count as set, so a missing relic can't block the puzzle. With two of three
    // relics set, the third makes this false and the collider stays off.
    m_isSetUpAll = std::none_of(m_relics.begin(), m_relics.end(), [](const Engine::Ref<RelicObject>& ref) {
        const RelicObject* relic = ref.get();
        return relic && !relic->IsSetUp();
    });
    if (Engine::GameObject* collider = m_diaryCollider.get()) collider->SetActive(m_isSetUpAll);
}

void PuzzleRelicHandler::TriggerToOpenDiary() {
    // Scene calls can arrive without the collider, so the condition is checked again here.
    if (!m_isSetUpAll) return;
    SetEnterType(PuzzleEnterType::CloseButton);
    displayBackButton = true;
    enabledBackFunction = true;
    // Closing the diary doesn't clear this; it records that the diary has been opened, not that it
    // is open now.
    m_isOpenDiary = true;
    if (DiaryHandler* diary = m_diary.get()) diary->Show(true);
    SetBookFlag(true);
    PuzzleSoundExt::PlayOneShot(m_clickDiarySound);
}

void PuzzleRelicHandler::TriggerToCloseDiary() {
    SetEnterType(PuzzleEnterType::BackButton);
    if (DiaryHandler* diary = m_diary.get()) diary->Show(false);
    SetBookFlag(false);
}

Engine::Task<bool> PuzzleRelicHandler::ReqeustToBack() {
    DiaryHandler* diary = m_diary.get();
    // This check must come first: with the diary showing, the completion test below would already
    // pass and the puzzle would end while the player is still reading.
    if (diary && diary->IsShow()) {
        TriggerToCloseDiary();
        co_return false;
    }
    if (m_enterState == PuzzleState::Current) {
        // Relics set but diary never opened gives true below, without completing.
        if (m_isSetUpAll && m_isOpenDiary) {
            Complete();
            co_return false;
        }
        co_return true;
    }
    co_return co_await PuzzleBase::ReqeustToBack();
}

void PuzzleRelicHandler::OnLeftButtonPress() {
    DiaryHandler* diary = m_diary.get();
    if (diary && diary->IsShow()) diary->OnLeftButtonPress();
}

void PuzzleRelicHandler::OnRightButtonPress() {
    DiaryHandler* diary = m_diary.get();
    if (diary && diary->IsShow()) diary->OnRightButtonPress();
}

void PuzzleRelicHandler::Reflect(Engine::TypeBuilder<PuzzleRelicHandler>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_relics", &PuzzleRelicHandler::m_relics);
    t.Field("m_diary", &PuzzleRelicHandler::m_diary);
    t.Field("m_diaryCollider", &PuzzleRelicHandler::m_diaryCollider);
    t.Field("m_clickDiarySound", &PuzzleRelicHandler::m_clickDiarySound);
}

// The relic puzzle's parts are named only by content; they register here.
namespace {
// RelicObject.cpp and RelicSlot.cpp hold no registration of their own, so dropping these lines
// would leave content unable to create those components.
const Engine::RegisterComponent<PuzzleRelicHandler> kPuzzleRelicHandlerComponent;
const Engine::RegisterComponent<RelicObject> kRelicObjectComponent;
const Engine::RegisterComponent<RelicSlot> kRelicSlotComponent;
}  // namespace

}  // namespace Tarn::Puzzles
