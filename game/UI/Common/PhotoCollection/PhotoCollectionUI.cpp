/*
 * Coordinates two photo albums behind one screen, from opening and tab switching to preview,
 * deletion and gamepad input. Init must run first, because it fills the maps that Tab and
 * Controller search. RefreshData then reloads an album and its tab label, while RefreshView lays
 * out the page, waits for the pictures and rebuilds the d-pad selection. m_photoType holds the
 * open tab and is kept by Hide, so reopening returns to the same album. RefreshView and
 * ShowPreview test a Ref to the screen after each wait, since it may be destroyed meanwhile.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"

#include <utility>

#include "engine/async/EndOfFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/RisingEdge.h"
#include "engine/ui/Image.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputManager.h"
#include "game/Photo/Photo.h"
#include "game/Photography/PhotoEasterEggHelper.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/UI/Common/PhotoCollection/EasterEggBookController.h"
#include "game/UI/Common/PhotoCollection/LandscapeBookController.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionEvent.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionPreview.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_DPadHandler.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_DeleteButton.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Tab.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"
#include "game/UI/Widgets/UIElementHelper.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/TextureIOHelper.h"

namespace Tarn::UI {

using PhotographySystem::PhotoType;

namespace {
// Null once the singleton is destroyed, so callers that run during shutdown skip the step instead
// of touching a dead manager.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}
PopupUIHandler* Popups() {
    UIManager* ui = UIManager::IsDestroyed() ? nullptr : UIManager::I();
    return ui ? ui->PopupUIController() : nullptr;
}
void SetFlag(GamepadFlagNames name, bool value) {
    if (Datatable::DatatableManager* table = Datatable::DatatableManager::I()) table->SetValue(name, value);
}
const char* Name(PhotoType type) {
    return type == PhotoType::Landscape   ? "Landscape"
           : type == PhotoType::EasterEgg ? "EasterEgg"
                                          : "Unknown";
}
}  // namespace

// Defined here because the header only forward-declares PhotoCollection_DPadHandler, and the
// unique_ptr that owns it needs the complete type to delete it.
PhotoCollectionUI::PhotoCollectionUI() = default;
PhotoCollectionUI::~PhotoCollectionUI() = default;

void PhotoCollectionUI::PlaySound(const std::string& key) {
    Puzzles::PuzzleSoundExt::PlayOneShot(key);
}

// The order matters: RefreshData writes through Controller and Tab, so both maps are filled first,
// and each album is initialised before its data is loaded. A missing album is logged and skipped
// without stopping the other.
void PhotoCollectionUI::Init() {
    m_tabs.clear();
    // Passing true includes inactive tabs. If two tabs carry the same PhotoType, the later one
    // replaces the earlier in the map.
    for (PhotoCollection_Tab* tab : gameObject()->GetComponentsInChildren<PhotoCollection_Tab>(true)) {
        m_tabs[tab->PhotoType] = Engine::Ref<PhotoCollection_Tab>(tab);
        tab->Init();
        tab->SetIsSelected(false);
    }
    m_controllers.clear();
    if (m_landscape)
        m_controllers[PhotoType::Landscape] = Engine::Ref<PhotoBookControllerBase>(m_landscape.get());
    if (m_easterEgg)
        m_controllers[PhotoType::EasterEgg] = Engine::Ref<PhotoBookControllerBase>(m_easterEgg.get());
    for (PhotoType type : {PhotoType::Landscape, PhotoType::EasterEgg}) {
        PhotoBookControllerBase* album = Controller(type);
        if (!album) {
            Engine::Debug::LogWarning(Engine::Format("[PhotoCollectionUI] no {0} album", Name(type)), this);
            continue;
        }
        album->Init();
        RefreshData(type);
    }
    // Runs after the loop because the easter-egg album's data has to be loaded by then.
    if (EasterEggBookController* egg = m_easterEgg.get()) egg->RecordRedPoints();
    gameObject()->SetActive(false);
    Engine::Debug::Log("[PhotoCollectionUI] Init", this);
}

void PhotoCollectionUI::Start() {
    // OnLeftTrigger and OnRightTrigger push raw analog values into these subjects; the 0.5 edge
    // turns them into tab switches, left for landscape and right for easter eggs.
    Engine::Rx::RisingEdge(leftTriggerSubject.AsObservable(), 0.5f)
        .Subscribe([this](float) { OnTriggerTab(PhotoType::Landscape); })
        .AddTo(this);
    Engine::Rx::RisingEdge(rightTriggerSubject.AsObservable(), 0.5f)
        .Subscribe([this](float) { OnTriggerTab(PhotoType::EasterEgg); })
        .AddTo(this);
    Utilities::DomainEvents::Register<&PhotoCollectionUI::OnPhotoCollectionEvent>(this);
    m_registered = true;
    if (LandscapeBookController* landscape = m_landscape.get())
        landscape->FlipPageEndEvent.Add(
            Engine::Callback<>::Bind<&PhotoCollectionUI::RebuildDPadSelection>(this));
}

void PhotoCollectionUI::OnDestroy() {
    // m_registered is set only by Start, so an object destroyed before Start ran does not
    // unregister a handler it never added.
    if (m_registered) Utilities::DomainEvents::Unregister<&PhotoCollectionUI::OnPhotoCollectionEvent>(this);
    m_registered = false;
    // The callback is bound to the same method and object as in Start, so that Remove can match
    // the entry added there.
    if (LandscapeBookController* landscape = m_landscape.get())
        landscape->FlipPageEndEvent.Remove(
            Engine::Callback<>::Bind<&PhotoCollectionUI::RebuildDPadSelection>(this));
    m_dpadHandler.reset();
}

// RefreshTab can hide a tab whose album is empty. This check keeps a trigger from opening an album
// whose tab the player cannot see.
void PhotoCollectionUI::OnTriggerTab(PhotoType type) {
    PhotoCollection_Tab* tab = Tab(type);
    if (!tab || !tab->isActiveAndEnabled()) return;
    OnClickTab(type);
}

PhotoBookControllerBase* PhotoCollectionUI::Controller(PhotoType type) const {
    auto it = m_controllers.find(type);
    return it == m_controllers.end() ? nullptr : it->second.get();
}

PhotoCollection_Tab* PhotoCollectionUI::Tab(PhotoType type) const {
    auto it = m_tabs.find(type);
    return it == m_tabs.end() ? nullptr : it->second.get();
}

// Both albums are checked, not just the open one, so a page turn in either blocks clicks and slot
// events. A dead reference counts as unlocked.
bool PhotoCollectionUI::IsLock() const {
    for (const auto& [type, ref] : m_controllers)
        if (PhotoBookControllerBase* album = ref.get(); album && album->IsLock) return true;
    return false;
}

// While the preview is up the screen refuses to go back, and ShowBackBtn hides the back button by
// the same answer.
bool PhotoCollectionUI::CanBack() const {
    PhotoCollectionPreview* preview = m_preview.get();
    return !(preview && preview->IsPreviewing());
}

void PhotoCollectionUI::Show() {
    // This lock lives from Show to Hide. Its presence also tells Hide that the screen was opened
    // and has a popup entry to remove.
    m_inputLock.emplace(Inputs::LockType::CameraRotate);
    if (Inputs::InputManager* input = Input()) input->AddLock(*m_inputLock);
    // Both albums are reloaded on every opening, so the counts on both tabs are current even
    // though only one album is drawn.
    RefreshData(PhotoType::Landscape);
    RefreshData(PhotoType::EasterEgg);
    // Both albums' pictures are decoded on the file worker meanwhile; a tab's first frame then
    // takes them ready instead of decoding every one of them itself.
    for (PhotoType type : {PhotoType::EasterEgg, PhotoType::Landscape})
        if (PhotoBookControllerBase* album = Controller(type)) album->PrefetchPhotos();
    // On the first opening no tab is selected yet, so the full tab switch runs. Later openings
    // must call RefreshView directly, because OnClickTab returns at once when the type equals
    // m_photoType.
    if (m_photoType == PhotoType::Unknown)
        OnClickTab(PhotoType::Landscape, true);
    else
        RefreshView(m_photoType, false, false).Forget();
    gameObject()->SetActive(true);
    if (Inputs::BackManager* back = Back()) back->Push(this);
    if (PopupUIHandler* popups = Popups()) popups->Add(gameObject(), -1).Forget();
    PlaySound(m_soundOpen);
    Engine::Debug::Log(Engine::Format("[PhotoCollectionUI] Show: {0}", Name(m_photoType)), this);
}

void PhotoCollectionUI::Hide() {
    RecordAndResetRedPoints();
    Utilities::TextureIOHelper::DropPrefetchedTex2D();  // pictures read ahead and never shown
    // Without a preceding Show there is no lock, and then neither the input lock nor the popup
    // entry is touched.
    if (m_inputLock) {
        if (Inputs::InputManager* input = Input()) input->RemoveLock(*m_inputLock);
        m_inputLock.reset();
        if (PopupUIHandler* popups = Popups()) popups->Remove(gameObject(), -1).Forget();
    }
    gameObject()->SetActive(false);
    PlaySound(m_soundClose);
    // A back request pops the screen itself once this returns; any other close (a button, a
    // story step) must take it off the stack, or the next Show would push it onto itself.
    if (Inputs::BackManager* back = Back(); back && !back->IsBacking()) back->Pop(this);
    Engine::Debug::Log("[PhotoCollectionUI] Hide", this);
}

void PhotoCollectionUI::LoadDataAndUpdateRedPoints() {
    EasterEggBookController* egg = m_easterEgg.get();
    if (!egg) return;
    egg->LoadData();
    egg->UpdateRedPoints();
}

// The pair from GetPhotoNumber feeds the tab label, and for easter eggs its first number also sets
// the gamepad flag. With {0, 12} the flag becomes false; with {3, 12} it becomes true.
void PhotoCollectionUI::RefreshData(PhotoType type) {
    PhotoBookControllerBase* album = Controller(type);
    if (!album) return;
    album->LoadData();
    const std::pair<int, int> number = album->GetPhotoNumber();
    RefreshTab(type, number);
    if (type == PhotoType::EasterEgg) SetFlag(GamepadFlagNames::Gamepad_HasEasterEgg, number.first > 0);
}

// With number {3, 12} a Fraciton tab reads "3/12", a Count tab reads "3" and an Empty tab has no
// text. With {0, 12} a tab marked IsHideIfZero disappears altogether, and it returns once the
// first number is no longer zero.
void PhotoCollectionUI::RefreshTab(PhotoType type, std::pair<int, int> number) {
    PhotoCollection_Tab* tab = Tab(type);
    if (!tab) return;
    tab->gameObject()->SetActive(!(tab->IsHideIfZero && number.first == 0));
    switch (tab->TabType) {
        case TabType::Fraciton:
            tab->SetText(Engine::Format("{0}/{1}", number.first, number.second));
            break;
        case TabType::Count:
            tab->SetText(Engine::Format("{0}", number.first));
            break;
        case TabType::Empty:
            tab->SetText("");
            break;
    }
}

// Only this overload tests the lock. Show calls the two-argument one directly, so the first
// opening is not refused.
void PhotoCollectionUI::OnClickTab(PhotoType type) {
    if (IsLock()) return;
    OnClickTab(type, false);
}

// Red points are recorded before the switch, while the old tab is still current. Clicking the open
// tab returns before that, so it plays no sound and reloads nothing.
void PhotoCollectionUI::OnClickTab(PhotoType type, bool isTween) {
    if (type == m_photoType) return;
    RecordAndResetRedPoints();
    SwitchTab(type);
    PlaySound(m_soundClickTab);
    if (PhotoBookControllerBase* landscape = Controller(PhotoType::Landscape))
        landscape->SetActive(type == PhotoType::Landscape);
    if (PhotoBookControllerBase* egg = Controller(PhotoType::EasterEgg))
        egg->SetActive(type == PhotoType::EasterEgg);
    PhotoBookControllerBase* album = Controller(type);
    Engine::Debug::Log(Engine::Format("[PhotoCollectionUI] tab: {0}", Name(type)), this);
    // An album with no current group starts at its first page; one visited before keeps its place.
    // With no album at all, RefreshView returns without doing anything.
    RefreshView(type, isTween, !album || album->CurrentGroup.empty()).Forget();
}

// m_photoType changes last because the old value is needed to find the tab to deselect. It must be
// set before RefreshView runs, since SetDatatableValue reads it.
void PhotoCollectionUI::SwitchTab(PhotoType type) {
    if (m_photoType != PhotoType::Unknown)
        if (PhotoCollection_Tab* previous = Tab(m_photoType)) previous->SetIsSelected(false);
    if (PhotoCollection_Tab* tab = Tab(type)) tab->SetIsSelected(true);
    m_photoType = type;
}

// Redraws one album in a fixed order: paper, page layout, pictures, delete buttons, then d-pad.
// The album is held by Ref as well, because it can die during a wait even when the screen
// survives.
Engine::Task<void> PhotoCollectionUI::RefreshView(PhotoType type, bool isTween, bool isGotoFirstPage) {
    Engine::Ref<PhotoCollectionUI> self(this);
    PhotoBookControllerBase* album = Controller(type);
    if (!album) co_return;
    Engine::Ref<PhotoBookControllerBase> albumRef(album);
    // Counts overlapping runs instead of using a flag: with two in flight the value goes 2, 1, 0,
    // and IsViewReady stays false until the slower one ends. The early return for a missing album
    // comes before this line, so it leaves the count alone.
    ++m_viewRuns;
    SetDatatableValue();
    album->CreatePaper();
    album->InitPage(Controllers::BookState::Content, isGotoFirstPage, 0);
    // Reloaded data can leave fewer pages than before. If the album was on page 3 and deleting a
    // photo leaves 2, it moves to page 2.
    if (album->MaxPageNumber < album->CurrentPageNumber) album->GotoPage(album->MaxPageNumber, false, {});
    co_await album->LoadCurrentPhotos(isTween);
    if (!self) co_return;
    if (PhotoBookControllerBase* live = albumRef.get()) live->ResetDeleteButtons();
    // The d-pad list is gathered from active slots, so it is built only after the pictures are
    // loaded and the frame has ended.
    co_await Engine::EndOfFrame{};
    if (!self) co_return;
    RebuildDPadSelection();
    --m_viewRuns;
    if (PhotoBookControllerBase* live = albumRef.get())
        Engine::Debug::Log(
            Engine::Format("[PhotoCollectionUI] {0} page {1}/{2}: {3}", Name(type), live->CurrentPageNumber,
                           live->MaxPageNumber, live->DescribePages()),
            this);
}

void PhotoCollectionUI::RecordAndResetRedPoints() {
    if (EasterEggBookController* egg = m_easterEgg.get()) egg->RecordAndUpdateCurrentRedPoint();
}

void PhotoCollectionUI::SetDatatableValue() {
    SetFlag(GamepadFlagNames::Gamepad_IsLandscapePhoto, m_photoType == PhotoType::Landscape);
}

// Events sent during an automatic page turn are dropped, not queued. The slot is reached through a
// reference that may have died, hence the second check.
void PhotoCollectionUI::OnPhotoCollectionEvent(const std::shared_ptr<PhotoCollectionEvent>& e) {
    if (!e || IsLock()) return;
    PhotoCollection_Photo* slot = e->Photo.get();
    if (!slot) return;
    if (e->Type == PhotoCollectionEventType::Delete)
        DeletePhoto(slot);
    else if (e->Type == PhotoCollectionEventType::Preview)
        ShowPreview(slot->Photo()).Forget();
}

// The photo is taken by value so that it stays alive while its texture loads. The preview is
// looked up after the wait, because a pointer fetched earlier could have gone stale.
Engine::Task<void> PhotoCollectionUI::ShowPreview(PhotoPtr photo) {
    if (!photo || !photo->IsExist()) co_return;
    Engine::Ref<PhotoCollectionUI> self(this);
    std::shared_ptr<Engine::Texture2D> texture = co_await PhotoBookControllerBase::GetTexture(photo);
    if (!self) co_return;
    PhotoCollectionPreview* preview = m_preview.get();
    if (!preview) co_return;
    preview->SetPreviewPhoto(texture);
    if (photo->Type == PhotoType::EasterEgg)
        preview->SetBackground(
            PhotographySystem::PhotoEasterEggHelper::GetEasterEggPhotoBackground(photo->npKey()));
    else
        preview->SetDefaultBackground();
    Engine::Debug::Log(Engine::Format("[PhotoCollectionUI] preview: {0}", photo->key()), this);
    preview->ShowPreview().Forget();
}

Engine::Task<void> PhotoCollectionUI::HidePreview() {
    Engine::Ref<PhotoCollectionUI> self(this);
    if (PhotoCollectionPreview* preview = m_preview.get()) {
        Engine::Ref<PhotoCollectionPreview> keep(preview);
        co_await preview->HidePreview();
    }
}

void PhotoCollectionUI::TriggerHidePreview() {
    HidePreview().Forget();
}

// The stored photo is deleted first, and a refusal leaves the slot and the album as they were.
// Only on success does the slot run its own removal, whose callback drops the cached texture,
// reloads the counts and redraws with a tween on the current page.
void PhotoCollectionUI::DeletePhoto(PhotoCollection_Photo* slot) {
    if (!slot) return;
    PhotoPtr photo = slot->Photo();
    if (!photo) return;
    if (!Common::DeviceCacher::DeletePhoto(photo)) {
        Engine::Debug::Log(Engine::Format("[PhotoCollectionUI] delete refused: {0}", photo->key()), this);
        return;
    }
    Engine::Debug::Log(Engine::Format("[PhotoCollectionUI] deleted: {0}", photo->key()), this);
    Engine::Ref<PhotoCollectionUI> self(this);
    // The callback may run after the screen is gone, so it captures a Ref and tests it. Capturing
    // the photo keeps it valid even if the slot has let go of it.
    slot->DeletePhoto([self, photo] {
        if (!self) return;
        PhotoBookControllerBase::RemoveTexture(photo);
        self->RefreshData(photo->Type);
        self->RefreshView(photo->Type, true, false).Forget();
    });
}

// Runs after each completed RefreshView and after a landscape page flip, because both can change
// which slots are on show.
void PhotoCollectionUI::RebuildDPadSelection() {
    // The old handler is released before the new one is built; plain assignment would construct
    // the new one while the old was still active.
    m_dpadHandler.reset();
    std::vector<Inputs::ITarnSelectable*> slots;
    for (PhotoCollection_Photo* slot : gameObject()->GetComponentsInChildren<PhotoCollection_Photo>(false))
        if (slot->isActiveAndEnabled()) slots.push_back(slot);
    m_dpadHandler = std::make_unique<PhotoCollection_DPadHandler>(this, slots);
}

// The zoom lock is held between OnEnter and OnLeave, apart from the camera lock held between Show
// and Hide. Both calls must pass the same member for the removal to match.
Engine::Task<void> PhotoCollectionUI::OnEnter() {
    if (Inputs::InputManager* input = Input()) input->AddLock(m_zoomLock);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> PhotoCollectionUI::OnLeave() {
    if (Inputs::InputManager* input = Input()) input->RemoveLock(m_zoomLock);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<bool> PhotoCollectionUI::ReqeustToBack() {
    Hide();
    return Engine::Task<bool>::FromResult(true);
}

void PhotoCollectionUI::OnDPad(Engine::Vector2 vec) {
    if (m_dpadHandler) m_dpadHandler->OnDPad(vec.x, vec.y);
}

// Flips apply to the open album only; before the first Show the type is Unknown, no album is found
// and the press does nothing.
void PhotoCollectionUI::OnLeftButtonPress() {
    if (PhotoBookControllerBase* album = Controller(m_photoType)) album->FlipLeft();
}

void PhotoCollectionUI::OnRightButtonPress() {
    if (PhotoBookControllerBase* album = Controller(m_photoType)) album->FlipRight();
}

// Deleting by gamepad takes two presses. With a photo slot selected, a press arms its delete
// button and remembers it. The confirming branch is taken when the selection is not a photo slot
// and the remembered button is still in Confirm.
void PhotoCollectionUI::OnWestButton() {
    Inputs::ITarnSelectable* target = m_dpadHandler ? m_dpadHandler->selecting() : nullptr;
    if (auto* slot = dynamic_cast<PhotoCollection_Photo*>(target)) {
        PhotoCollection_DeleteButton* button =
            slot->gameObject()->GetComponentInChildren<PhotoCollection_DeleteButton>(false);
        if (button && button->GetState() == DeleteState::Default) {
            button->Click();
            Inputs::InputManager* input = Input();
            // Moves the virtual pointer onto the armed button.
            if (Engine::Mouse* mouse = input ? input->ActiveMouse() : nullptr) {
                Engine::Image* bg = slot->PhotoBG();
                Inputs::VirtualMouseExt::StickMouseTo(
                    mouse,
                    UIElementHelper::GetScreenPosition(button->transform(), bg ? bg->canvas() : nullptr));
            }
            m_prevDeleteBtn = Engine::Ref<PhotoCollection_DeleteButton>(button);
        }
    } else if (PhotoCollection_DeleteButton* armed = m_prevDeleteBtn.get();
               armed && armed->GetState() == DeleteState::Confirm) {
        // Cleared before the click, because Click runs the delete callback and the remembered
        // button must not be used again.
        m_prevDeleteBtn = {};
        armed->Click();
    }
    // With y at 0 the handler cannot jump back to the default slot; it moves only if the selector
    // reports a different nearest one.
    if (m_dpadHandler) m_dpadHandler->OnDPad(0, 0);
}

void PhotoCollectionUI::Reflect(Engine::TypeBuilder<PhotoCollectionUI>& t) {
    t.Field("m_landscape", &PhotoCollectionUI::m_landscape);
    t.Field("m_easterEgg", &PhotoCollectionUI::m_easterEgg);
    t.Field("m_preview", &PhotoCollectionUI::m_preview);
    t.Field("m_soundOpen", &PhotoCollectionUI::m_soundOpen);
    t.Field("m_soundClose", &PhotoCollectionUI::m_soundClose);
    t.Field("m_soundClickTab", &PhotoCollectionUI::m_soundClickTab);
    // Bound to the integer version because OnClickTab is overloaded and authored clicks pass a
    // number. The strings are the lookup names, so renaming a C++ member does not require changing
    // them.
    t.Method("OnClickTab", &PhotoCollectionUI::OnClickTabValue);
    t.Method("TriggerHidePreview", &PhotoCollectionUI::TriggerHidePreview);
    t.Method("Hide", &PhotoCollectionUI::Hide);
}

namespace {
const Engine::RegisterComponent<PhotoCollectionUI> kPhotoCollectionUIComponent;
}  // namespace

}  // namespace Tarn::UI
