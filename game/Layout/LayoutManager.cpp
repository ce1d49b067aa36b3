/*
 * Tracks which layout positions are occupied and by what. Every write goes through SetState, which
 * finds or creates the entry with GetPosInfo, while IsTrue reads without creating anything.
 */
#include "game/Layout/LayoutManager.h"

#include "game/Layout/LayoutInfo.h"
#include "game/Layout/LayoutSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Layout {

void LayoutManager::Init() {
    // Clearing comes first, so a missing branch or layout table leaves no placements from before.
    States.clear();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Layout) return;
    for (const LayoutInfo* row : branch->Layout->Infos()) {
        std::string key = row->Key();
        // Positions start empty whatever State the table row holds.
        for (const LayoutPos& pos : row->Positions) SetState(key, pos.PosKey, false, "");
    }
}

// The reference points into a vector, so use it before another position is added to the same
// layout, which may move the entries.
LayoutManager::LayoutPosInfo& LayoutManager::GetPosInfo(const std::string& key, const std::string& pos) {
    std::vector<LayoutPosInfo>& list = States[key];
    for (LayoutPosInfo& info : list)
        if (info.PosKey == pos) return info;
    list.push_back(LayoutPosInfo{pos, false, ""});
    return list.back();
}

void LayoutManager::SetState(const std::string& key, const std::string& pos, bool state,
                             const std::string& itemKey) {
    LayoutPosInfo& info = GetPosInfo(key, pos);
    // Both values are overwritten, so entering an occupied position replaces its item.
    info.CurrentItemKey = itemKey;
    info.Active = state;
}

void LayoutManager::Enter(const std::string& key, const std::string& pos, const std::string& itemKey) {
    SetState(key, pos, true, itemKey);
}

void LayoutManager::Exit(const std::string& key, const std::string& pos) {
    SetState(key, pos, false, "");
}

bool LayoutManager::IsTrue(std::string_view key, std::string_view pos) const {
    auto it = States.find(key);
    if (it == States.end()) return false;
    for (const LayoutPosInfo& info : it->second)
        if (info.PosKey == pos) return info.Active;
    return false;
}

}  // namespace Tarn::Layout
