#pragma once
// Takes the photograph. The shared snap event (raised by the HUD's shutter button) starts a
// snapshot unless one runs, a back is being performed, an icon of the in-game bar is locked or
// the photo collection is open. The snapshot judges the shot, shows the splash, lets running
// photo quests react, cuts the picture as the player sees it (zoom blur included), previews it
// until the player closes it, keeps it as an easter-egg or landscape photo, reports the quests'
// results to the flow and unlocks the photo achievements.
//
// IsSnapping is one flag for the whole game. It is cleared however the snapshot ends: finished,
// failed, or cut short because this controller or its HUD went away; the zoom lock it holds
// during the preview is released on every one of those paths.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Photography/DetectResult.h"
#include "game/Photography/NPDetectResult.h"
#include "game/Photography/NPSnapDetect.h"
#include "game/Puzzles/Photography/QuestStatus.h"

namespace Engine {
class Camera;
class GameEvent;
class Texture2D;
class TranslucentImage;
}  // namespace Engine

namespace Tarn {
class PhotoInfo;
class RxGameEventListener;
}  // namespace Tarn

namespace Tarn::Controllers {
class CameraController;
}

namespace Tarn::Puzzles::Photo {
class PhotoQuestBase;
class PhotoSnapQuestController;
}  // namespace Tarn::Puzzles::Photo

namespace Tarn::UI::Photography {
class PhotographySnapButton;
class PhotographyUIController;
}  // namespace Tarn::UI::Photography

namespace Tarn::PhotographySystem {

class PhotographyDetectFSM;
class PhotographySnapDebug;

class PhotographySnapController : public Engine::MonoBehaviour {
public:
    using Entries = std::vector<const PhotoInfo*>;

    static inline bool IS_DEBUG = true;
    static constexpr int kSuperScale = 1;

    Engine::Ref<UI::Photography::PhotographyUIController> uiController;
    Engine::Ref<PhotographyDetectFSM> detectDecisionTree;
    std::shared_ptr<Engine::GameEvent> snapButtonEvent;
    Engine::Ref<Controllers::CameraController> photographyCameraController;
    std::string m_achievementLandscapeFull;
    std::string m_achievementEasterEggGroup = "piecing_together";
    std::string m_achievementEasterEggAllGroups = "complete";
    float kShortPeriod = 0.1f;
    Engine::Ref<Engine::TranslucentImage> blurImage;

    PhotographySnapController();
    ~PhotographySnapController() override;

    // True from the shutter's gate until the snapshot ends (one snapshot at a time in the game).
    static bool IsSnapping();
    static void SetSnapping(bool snapping);

    Engine::Camera* photographyCamera() const;
    static Puzzles::Photo::PhotoSnapQuestController* questController();
    // The HUD's shutter button; null without a HUD.
    UI::Photography::PhotographySnapButton* snapButton() const;
    PhotographySnapDebug* snapDebug() const { return m_cameraSnapDebug.get(); }

    Engine::Task<void> OnCameraSnap();
    Engine::Task<void> Snap();
    virtual Engine::Task<DetectResult> GetDetectResult();
    std::vector<NPDetectResult> GetNPDetectResult(PhotographySnapDebug* debug);
    virtual std::shared_ptr<Engine::Texture2D> GetChopTex();

    // The picture: source stretched to width x height bilinearly, the bytes a blit into a
    // temporary target stores.
    static std::shared_ptr<Engine::Texture2D> UpscaleTexture(const std::shared_ptr<Engine::Texture2D>& source,
                                                             int width, int height);
    // Each pixel, all four channels: sharp + clamp(alpha, 0, 1) * (blurred - sharp). Throws
    // std::invalid_argument for pictures of different sizes.
    static std::shared_ptr<Engine::Texture2D> BlendTextures(const Engine::Texture2D& blurredChop,
                                                            const Engine::Texture2D& originalChop,
                                                            float alpha);

    void SetPreview(const std::shared_ptr<Engine::Texture2D>& chopTex, const Entries& entries,
                    bool isEasterEggFlow);
    // True when the landscape album was already full (nothing stored).
    bool PlayCountAnim(const std::shared_ptr<Engine::Texture2D>& chopTex, const Entries& entries,
                       bool isEasterEggFlow);
    bool TriggerSnapSuccess_FlowEvent(const Puzzles::Photo::PhotoQuestBase& quest,
                                      const DetectResult& result);
    // The same for the status the quest was given right after the judgement.
    bool TriggerSnapSuccess_FlowEvent(const Puzzles::Photo::PhotoQuestBase& quest,
                                      Puzzles::Photo::QuestStatus status);
    void OnSnapFinished_EasterEggHandling(const Entries& entries, bool isEasterEggFlow);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PhotographySnapController>& t);

    // What a snapshot in progress holds, shared with its sequence so that it can be let go of
    // from either side (the sequence ending, or this controller going away).
    struct SnapHold;

private:
    NPSnapDetect m_snapDetect;
    std::shared_ptr<PhotographySnapDebug> m_cameraSnapDebug;
    std::shared_ptr<RxGameEventListener> m_snapListener;
    std::shared_ptr<SnapHold> m_hold;
};

}  // namespace Tarn::PhotographySystem
