#pragma once
// The photo quests of the camera mode, reached through Main.photoQuestController. Made with the
// main controller and does no work until the photography work gives it the quests.
namespace Tarn::Photography {

class PhotoSnapQuestController {
public:
    PhotoSnapQuestController() = default;
};

}  // namespace Tarn::Photography
