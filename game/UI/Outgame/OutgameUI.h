#pragma once
// The out-game root: the home menu and its three sub-pages (settings, chapter select, about)
// under one movable root. It sets the pages up, moves between the menu and a page, opens the
// photo collection and asks before the player leaves. The root itself is never on the back
// stack; the home controller and the shown page are.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/HomeArea.h"

namespace Tarn::UI {

class AboutUsController;
class ChapterSelectController;
class DebugGameFlowUI;
class HomeAreaChanger;
class HomeController;
class SystemSettingController;

class OutgameUI : public UIBase, public Inputs::IBackTarget {
public:
    static constexpr float kPageMoveTime = 1.5f;

    Engine::Ref<MaskHandler> m_mask;
    Engine::Ref<HomeController> m_home;
    Engine::Ref<HomeAreaChanger> m_areaChanger;
    Engine::Ref<DebugGameFlowUI> m_debug;
    Engine::Ref<Engine::Text> m_versionText;
    Engine::Ref<Engine::Transform> m_root;
    Engine::Ref<SystemSettingController> m_setting;
    Engine::Ref<ChapterSelectController> m_chapter;
    Engine::Ref<AboutUsController> m_aboutUs;
    std::string m_exitMsg = "Text/Menu/ExitQuestion";
    std::string m_enterChapterSoundKey;

    MaskHandler* Mask() const { return m_mask.get(); }
    // The home page under this root, or null.
    HomeController* Home() const;
    Engine::Text* VersionText() const { return m_versionText.get(); }
    Engine::Vector3 InitLocalPos() const { return m_initLocalPos; }

    // fnNewChapter starts a fresh record at the chapter; fnRecord continues the stored one.
    Engine::Task<void> Init(std::shared_ptr<Common::FlowData> record,
                            std::function<void(Common::Chapter)> fnNewChapter,
                            std::function<void()> fnRecord);

    void EnterSettting();
    void EnterAboutUs();
    void EnterChapterMenu();
    // Moves the root so the page is in view and puts the page on the back stack.
    void MoveToPage(Inputs::IBackTarget* page, Engine::Vector3 target, float duration, HomeArea area);
    // The sub-pages' return: the root moves back and the menu enters again.
    void ReturnToMenu();
    void HandleChapterSelected(Common::Chapter chapter);
    void EnterPhotoCollection();
    // Asks on the common dialog whether to leave the game; confirming quits.
    void EnterExited();

    // The sub-page shown now (or last, until the return has ended), or null.
    Inputs::IBackTarget* PrevPage() const { return m_prevPage.get(); }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return m_showBack; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "OutgameUI"; }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<OutgameUI>& t);

private:
    Engine::Task<void> MoveToPageAsync(Engine::InterfaceRef<Inputs::IBackTarget> page, Engine::Vector3 target,
                                       float duration, HomeArea area);
    Engine::Task<void> ReturnToMenuAsync();
    Engine::Task<void> EnterAfterReturn();
    void SetInputCatcher(bool shown);

    Engine::Vector3 m_initLocalPos;
    bool m_showBack = false;
    Engine::InterfaceRef<Inputs::IBackTarget> m_prevPage;
};

}  // namespace Tarn::UI
