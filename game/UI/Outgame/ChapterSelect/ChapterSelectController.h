#pragma once
// The chapter-select page: one entry per chapter, completed, current or locked by the passed
// chapters (or, before any is passed, by the record's chapter). Confirming an entry raises
// OnChapterSelected, which the out-game root turns into a fresh record at that chapter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualHandler.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::UI {

class ChapterSelectDialog;
class ChapterSelectItem;

class ChapterSelectController : public Engine::MonoBehaviour,
                                public Inputs::IBackTarget,
                                public Inputs::IGamepadInputReciever {
public:
    Engine::Ref<ChapterSelectDialog> m_dialog;
    std::vector<Engine::Ref<ChapterSelectItem>> m_chapterItems;
    Inputs::TarnDPadManualHandler m_dPadHandler;
    Engine::ListenerList<Common::Chapter> OnChapterSelected;

    // The chapter after the highest passed one; the record's chapter before any is passed.
    static Common::Chapter CurrentChapter(const std::vector<Common::Chapter>& passed,
                                          const Common::FlowData* record);

    void Init(std::function<void()> returnMenu, std::shared_ptr<Common::FlowData> record);
    void HandleChapterSelectConfirm(Common::Chapter chapter);
    Common::Chapter Current() const { return m_current; }

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Menu; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "ChapterSelectController"; }

    void OnRightStick(Engine::Vector2 vec) override { m_dPadHandler.OnRightStick(vec); }
    void OnLeftStick(Engine::Vector2 vec) override { m_dPadHandler.OnLeftStick(vec); }
    void OnDPad(Engine::Vector2 vec) override { m_dPadHandler.OnDPad(vec); }
    void OnTrigger() override;
    void OnTriggerRelease() override { m_dPadHandler.OnTriggerRelease(); }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ChapterSelectController>& t);

private:
    std::function<void()> m_returnMenu = [] {};
    Engine::Ref<Inputs::TarnDPadManualTargetBase> m_dPadTarget;
    Common::Chapter m_current = Common::Chapter::Ch1;
};

}  // namespace Tarn::UI
