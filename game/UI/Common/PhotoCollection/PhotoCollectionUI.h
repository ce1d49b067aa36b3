#pragma once
// The photo-collection screen: a popup with the landscape album (the player's own photos,
// which can be deleted) and the easter-egg album (one spread per photo group), a tab per album
// with its count, and a full-screen preview. It is created once a run under the Common UI
// root, then only shown and hidden; it is open while its component is active and enabled.
// After each snapshot the photography flow has it reload the easter-egg album's red points.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subject.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Photo/PhotoType.h"

namespace Tarn::PhotographySystem {
class Photo;
}

namespace Tarn::UI {

class EasterEggBookController;
class LandscapeBookController;
class PhotoBookControllerBase;
class PhotoCollectionEvent;
class PhotoCollectionPreview;
class PhotoCollection_DPadHandler;
class PhotoCollection_DeleteButton;
class PhotoCollection_Photo;
class PhotoCollection_Tab;

class PhotoCollectionUI : public Engine::MonoBehaviour,
                          public Inputs::IBackTarget,
                          public Inputs::ICompletedGamepadReciever {
public:
    using PhotoPtr = std::shared_ptr<PhotographySystem::Photo>;

    PhotoCollectionUI();
    ~PhotoCollectionUI() override;

    Engine::Ref<LandscapeBookController> m_landscape;
    Engine::Ref<EasterEggBookController> m_easterEgg;
    Engine::Ref<PhotoCollectionPreview> m_preview;
    std::string m_soundOpen;
    std::string m_soundClose;
    std::string m_soundClickTab;

    Engine::Rx::Subject<float> leftTriggerSubject;
    Engine::Rx::Subject<float> rightTriggerSubject;

    // One-time set-up after the screen is instantiated; leaves it inactive.
    void Init();
    void Show();
    void Hide();
    void LoadDataAndUpdateRedPoints();
    void RefreshData(PhotographySystem::PhotoType type);
    void RefreshTab(PhotographySystem::PhotoType type, std::pair<int, int> number);
    Engine::Task<void> RefreshView(PhotographySystem::PhotoType type, bool isTween, bool isGotoFirstPage);
    // A tab's click and the triggers' target: ignored during an automatic page turn.
    void OnClickTab(PhotographySystem::PhotoType type);
    void OnClickTab(PhotographySystem::PhotoType type, bool isTween);
    // The tabs' authored click passes the type as its number.
    void OnClickTabValue(int type) { OnClickTab(static_cast<PhotographySystem::PhotoType>(type)); }
    void SwitchTab(PhotographySystem::PhotoType type);
    void RecordAndResetRedPoints();
    void SetDatatableValue();
    void OnPhotoCollectionEvent(const std::shared_ptr<PhotoCollectionEvent>& e);
    Engine::Task<void> ShowPreview(PhotoPtr photo);
    Engine::Task<void> HidePreview();
    void TriggerHidePreview();
    void DeletePhoto(PhotoCollection_Photo* slot);
    void RebuildDPadSelection();

    // An automatic page turn runs in one of the albums.
    bool IsLock() const;
    PhotographySystem::PhotoType CurrentPhotoType() const { return m_photoType; }
    PhotoBookControllerBase* Controller(PhotographySystem::PhotoType type) const;
    PhotoCollection_Tab* Tab(PhotographySystem::PhotoType type) const;
    PhotoCollection_DPadHandler* DPadHandler() const { return m_dpadHandler.get(); }
    // The last RefreshView has finished (slots loaded, d-pad rebuilt).
    bool IsViewReady() const { return m_viewRuns == 0; }

    void Start() override;
    void OnDestroy() override;

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override;
    bool ShowBackBtn() const override { return CanBack(); }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "PhotoCollectionUI"; }

    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override {}
    void OnTriggerRelease() override {}
    void OnNorthButton() override {}
    void OnWestButton() override;
    void OnOptionButton() override {}
    void OnLeftButtonPress() override;
    void OnLeftButtonRelease() override {}
    void OnRightButtonPress() override;
    void OnRightButtonRelease() override {}
    void OnLeftTrigger(float value) override { leftTriggerSubject.OnNext(value); }
    void OnRightTrigger(float value) override { rightTriggerSubject.OnNext(value); }

    static void Reflect(Engine::TypeBuilder<PhotoCollectionUI>& t);

private:
    void OnTriggerTab(PhotographySystem::PhotoType type);
    static void PlaySound(const std::string& key);

    std::optional<Inputs::InputLock> m_inputLock;
    PhotographySystem::PhotoType m_photoType = PhotographySystem::PhotoType::Unknown;
    std::map<PhotographySystem::PhotoType, Engine::Ref<PhotoCollection_Tab>> m_tabs;
    std::map<PhotographySystem::PhotoType, Engine::Ref<PhotoBookControllerBase>> m_controllers;
    std::unique_ptr<PhotoCollection_DPadHandler> m_dpadHandler;
    Inputs::InputLock m_zoomLock{Inputs::LockType::Zoom};
    Engine::Ref<PhotoCollection_DeleteButton> m_prevDeleteBtn;
    bool m_registered = false;
    int m_viewRuns = 0;
};

}  // namespace Tarn::UI
