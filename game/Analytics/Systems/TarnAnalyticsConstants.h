#pragma once
// The families of analytic action names.
namespace Tarn::Analytics {

struct TarnAnalyticsConstants {
    static constexpr const char* PUZZLE_ACTION = "Puzzle";
    static constexpr const char* FLOW_ACTION = "Flow";
    static constexpr const char* SETTING_ACTION = "Setting";
    static constexpr const char* PLAYER_ACTION = "Player";
};

// One holder per family for its action names.
struct PuzzleActionConst {};
struct FlowActionConst {};
struct SettingActionConst {};
struct PlayerActionConst {};

}  // namespace Tarn::Analytics
