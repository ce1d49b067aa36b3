#pragma once
// The home-screen root: it hands the flow record and the two entries to the home screen, puts
// the home screen on the back stack, and asks before the player leaves.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::UI {

class DebugGameFlowUI;
class HomeController;

class OutgameUI : public UIBase {
public:
    // Faded by the loading counter while the home screen comes up.
    Engine::Ref<MaskHandler> Mask;
    // The debug flow panel, switched by the build.
    Engine::Ref<DebugGameFlowUI> m_debug;

    // fnNewChapter starts a new game at the chapter; fnRecord continues the record.
    Engine::Task<void> Init(std::shared_ptr<Common::FlowData> record,
                            std::function<void(Common::Chapter)> fnNewChapter,
                            std::function<void()> fnRecord);
    // The home screen under this root, or null.
    HomeController* Home() const;

    // Asks on the common dialog whether to leave the game; confirming logs and quits.
    void EnterExited();

    // The exit question shown on the dialog.
    std::string m_exitMessage = "Leave the game?";

    static void Reflect(Engine::TypeBuilder<OutgameUI>& t);
};

}  // namespace Tarn::UI
