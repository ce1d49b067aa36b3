#pragma once
// What is placed on every layout position now, by layout key. Init lists every position of the
// branch's layout table as empty; Layout flow messages place (Enter) and take (Exit) items. A
// position the table does not list is created on first use. Not saved.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/Singleton.h"

namespace Tarn::Layout {

class LayoutManager : public Basalt::Singleton<LayoutManager> {
public:
    struct LayoutPosInfo {
        std::string PosKey;
        bool Active = false;
        std::string CurrentItemKey;
    };

    std::map<std::string, std::vector<LayoutPosInfo>, std::less<>> States;

    void Init();
    // The layout's entry for the position, created (inactive, empty) when missing.
    LayoutPosInfo& GetPosInfo(const std::string& key, const std::string& pos);
    void SetState(const std::string& key, const std::string& pos, bool state, const std::string& itemKey);
    void Enter(const std::string& key, const std::string& pos, const std::string& itemKey);
    void Exit(const std::string& key, const std::string& pos);
    // False for a layout or position that does not exist.
    bool IsTrue(std::string_view key, std::string_view pos) const;

private:
    friend class Basalt::Singleton<LayoutManager>;
    LayoutManager() = default;
};

}  // namespace Tarn::Layout
