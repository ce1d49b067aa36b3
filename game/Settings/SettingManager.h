#pragma once
// The single entry point to settings: the game-wide tunables (Game) and the current branch's
// bundle of content tables (Branch). Both are loaded by address on first use and kept.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/Singleton.h"
#include "game/Branchs/Branch.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Branchs/BranchSetting.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Chapters/ChapterInfo.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingNotFoundException.h"

namespace Tarn::Settings {

class SettingManager : public Basalt::Singleton<SettingManager> {
public:
    static constexpr std::string_view NO_KEY = "<NoKey>";
    static constexpr std::string_view All_KEY = "<AllKey>";
    // Where the authoring project keeps the addressable settings; not used at run time.
    static constexpr std::string_view ASSET_DIRECTORY = "Assets/ExternalResources/";
    static constexpr std::string_view SETTING_BRANCH = "Settings/BranchSetting.asset";
    static constexpr std::string_view SETTING_GAME = "Settings/Game/GameSetting.asset";

    // The game settings, loaded on first use; null (the loader logs why) while they cannot be
    // loaded, and tried again on the next call.
    GameSetting* Game();
    // The current branch's tables; null when the branch has no row in the branch list or its
    // bundle cannot be loaded (tried again on the next call). Throws SettingNotFoundException
    // when the branch list, or the game settings needed to choose the branch, are missing.
    Branchs::BranchInfo* Branch();
    // Branch() for callers that go on without tables: null, with the reason logged, where
    // Branch() would throw.
    static Branchs::BranchInfo* TryBranch();

    void Load();
    void Reload();
    void LoadBranchInfo(Branchs::Branch branch, bool isForceReload);

    // The first chapter row of the branch for this chapter, or null.
    const Common::ChapterInfo* GetChapterInfo(Common::Chapter chapter);
    // The branch's flow node ids as decimal text, in table order.
    std::vector<std::string> GetFlowKeys();

    // Unknown until the first Load takes it from the debugger settings.
    Branchs::Branch Current() const { return m_current; }
    void SetCurrent(Branchs::Branch branch) { m_current = branch; }

    // Run whenever the branch list is read, so that the texts follow the branch; the language
    // manager installs its reload here.
    void SetLanguageReload(std::function<void()> reload) { m_reloadLanguage = std::move(reload); }

private:
    friend class Basalt::Singleton<SettingManager>;
    SettingManager() = default;

    std::shared_ptr<Branchs::BranchSetting> m_branchSetting;
    std::optional<std::map<Branchs::Branch, std::string>> m_branchPaths;
    std::shared_ptr<Branchs::BranchInfo> m_branchInfos;
    std::weak_ptr<Branchs::BranchInfo> m_checkedBranch;  // the bundle whose keys were checked last
    bool m_isLoaded = false;
    Branchs::Branch m_current = Branchs::Branch::Unknown;
    std::shared_ptr<GameSetting> m_gameSetting;
    std::function<void()> m_reloadLanguage;
};

}  // namespace Tarn::Settings
