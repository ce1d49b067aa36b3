/*
 * Dresses the home screen from the stored record: one material for the target images, then the
 * chapter objects below. Init keeps the record that PerformChange reads, so it has to run first
 * and again when another branch becomes current. Without a record the screen is set as for a new
 * game at Ch1.
 */
#include "game/UI/Outgame/HomeBackgroundChanger.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowBranch.h"
#include "game/UI/Outgame/HomeChapterChanger.h"

namespace Tarn::UI {

void HomeBackgroundChanger::Init() {
    auto branch = Common::DeviceCacher::GetBranchData(Common::DeviceCacher::Branch());
    m_flowData = branch ? branch->FlowData : nullptr;
}

void HomeBackgroundChanger::PerformChange() {
    const bool passedAll = Common::DeviceCacher::IsAllPass();
    const bool isNewGame = m_flowData ? m_flowData->IsNewGame() : true;
    const Common::Chapter chapter = m_flowData ? m_flowData->Chapter() : Common::Chapter::Ch1;
    // With everything passed, a record at the start of a new game gives Ch10, while one in the
    // middle of Ch4 gives Ch4.
    const Common::Chapter wanted = passedAll && isNewGame ? Common::Chapter::Ch10 : chapter;
    auto pair = std::find_if(m_pairs.begin(), m_pairs.end(),
                             [wanted](const MaterialPair& p) { return p.Chapter == wanted; });
    Engine::Debug::Log(Engine::Format("是否破關: {0}, GameFlowId: {1}", passedAll,
                                      m_flowData && m_flowData->RecordId ? m_flowData->RecordId->Id : 0));
    m_applied = pair != m_pairs.end() ? pair->Mat : m_defaultMaterial;
    for (const auto& target : m_targets)
        if (Engine::Image* image = target.get()) image->SetMaterial(m_applied);
    // The true includes inactive children: a changer hides its own object, and could not be found
    // to be shown again otherwise. They get the plain chapter, not wanted, because each decides on
    // Ch10 by its own ShowType.
    for (HomeChapterChanger* changer : gameObject()->GetComponentsInChildren<HomeChapterChanger>(true))
        changer->OnChange(chapter, isNewGame);
}

void HomeBackgroundChanger::Reflect(Engine::TypeBuilder<HomeBackgroundChanger>& t) {
    t.Field("m_defaultMaterial", &HomeBackgroundChanger::m_defaultMaterial);
    t.Field("m_pairs", &HomeBackgroundChanger::m_pairs);
    t.Field("m_targets", &HomeBackgroundChanger::m_targets);
}

namespace {
const Engine::RegisterComponent<HomeBackgroundChanger> kHomeBackgroundChangerComponent;
}

}  // namespace Tarn::UI
