#pragma once
// Authoring marker of fields that hold photo group names; nothing reads it while the game runs.
namespace Tarn::Settings {

struct PhotoGroupsAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Settings
