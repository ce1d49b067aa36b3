/*
 * Carries a press of the shutter through to a stored photo. A game event starts OnCameraSnap,
 * which refuses or claims the shutter and then awaits Snap: judge the shot, grade the quests, cut
 * the picture, show the preview, store it and report. The claim and the zoom lock live in a
 * SnapHold shared by the controller and the running coroutine, so either can give them back. The
 * HUD can vanish during a wait, so uiController is tested again before it is used after one.
 */
#include "game/Photography/PhotographySnapController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelResample.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowBands.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/TranslucentImage.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/Photo/PhotoInfo.h"
#include "game/Photo/PhotoManager.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Photography/IPhotoTriggerable.h"
#include "game/Photography/PhotoEasterEggHelper.h"
#include "game/Photography/PhotoSnapQuestController.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhotographySnapDebug.h"
#include "game/Puzzles/Photography/PhotoQuestBase.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Photography/PhotographyUIController.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/RxGameEventListener.h"
#include "game/Utilities/TextureConverter.h"
#include "game/View/ViewManager.h"

namespace Tarn::PhotographySystem {

using Puzzles::Photo::PhotoQuestBase;
using Puzzles::Photo::QuestStatus;
using Puzzles::Photo::SendResultTime;
using UI::Photography::PhotographyUIController;

namespace {
// One flag shared by all controllers. The static initializer registers the reset on the first
// call, so a world reset clears the flag even if a snapshot was still under way.
bool& Snapping() {
    static bool snapping = false;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { snapping = false; });
    return snapping;
}

UI::IconController* Icons() {
    UI::UIManager* ui = UI::UIManager::I();
    UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
    return lower ? lower->IconController() : nullptr;
}

UI::PhotoCollectionUI* CollectionScreen() {
    UI::UIManager* ui = UI::UIManager::I();
    UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
    return common ? common->PhotoCollection() : nullptr;
}

void UnlockAchievement(const std::string& key) {
    if (auto* achievements = Mox::Achievement::AchievementManager::I()) achievements->Unlock(key);
}

// Holds a Dispose for the scope of a wait, whichever way the scope is left.
struct DisposeOnExit {
    Engine::Rx::Subscription subscription;
    ~DisposeOnExit() { subscription.Dispose(); }
};
}  // namespace

// What one snapshot has claimed: the shutter flag and, while the preview is open, a zoom lock.
// Release may be called repeatedly and from several owners; only the first call after a claim has
// an effect.
struct PhotographySnapController::SnapHold {
    bool snapping = false;
    std::optional<Inputs::InputLock> zoomLock;

    void LockZoom() {
        // At most one lock is held per snapshot, so a second call adds none and one UnlockZoom is
        // enough.
        if (zoomLock) return;
        zoomLock.emplace(Inputs::LockType::Zoom);
        if (Inputs::InputManager* input = Input()) input->AddLock(*zoomLock);
    }
    void UnlockZoom() {
        if (!zoomLock) return;
        // The lock is copied out and the member emptied before RemoveLock, so a call made again
        // meanwhile returns early.
        Inputs::InputLock lock = *zoomLock;
        zoomLock.reset();
        if (Inputs::InputManager* input = Input()) input->RemoveLock(lock);
    }
    void Release() {
        UnlockZoom();
        // Only the hold that made the claim may clear the shared flag. Without this test, a
        // finished hold destroyed late could free the shutter while a newer snapshot is running.
        if (!snapping) return;
        snapping = false;
        Snapping() = false;
    }
    ~SnapHold() { Release(); }

    // The running input manager only: a snapshot torn down late must not make a new one.
    static Inputs::InputManager* Input() {
        using Inputs::InputManager;
        return InputManager::IsAwakened() && !InputManager::IsDestroyed() ? InputManager::I() : nullptr;
    }
};

namespace {
// Keeps its own share of the hold, so the release happens on return or exception even if the
// controller has dropped m_hold.
struct ReleaseOnExit {
    std::shared_ptr<PhotographySnapController::SnapHold> hold;
    ~ReleaseOnExit() { hold->Release(); }
};
struct UnlockZoomOnExit {
    std::shared_ptr<PhotographySnapController::SnapHold> hold;
    ~UnlockZoomOnExit() { hold->UnlockZoom(); }
};
}  // namespace

// The debug view is made here so that Start and GetDetectResult can use it without a null test.
PhotographySnapController::PhotographySnapController()
    : m_cameraSnapDebug(std::make_shared<PhotographySnapDebug>()) {}

// Repeats the release of OnDestroy, which costs nothing if that has already run.
PhotographySnapController::~PhotographySnapController() {
    if (m_hold) m_hold->Release();
}

bool PhotographySnapController::IsSnapping() {
    return Snapping();
}

// Writes the shared flag without a hold. After true is passed, the shutter stays refused until
// false is passed, a running snapshot releases its claim or the world is reset.
void PhotographySnapController::SetSnapping(bool snapping) {
    Snapping() = snapping;
}

Engine::Camera* PhotographySnapController::photographyCamera() const {
    Controllers::CameraController* controller = photographyCameraController.get();
    return controller ? controller->SlaveCamera() : nullptr;
}

Puzzles::Photo::PhotoSnapQuestController* PhotographySnapController::questController() {
    Main* main = Main::IsAwakened() && !Main::IsDestroyed() ? Main::I() : nullptr;
    if (Puzzles::Photo::PhotoSnapQuestController* flows = main ? main->photoQuestController() : nullptr)
        return flows;
    // The quest controller keeps no state, so before the flow has made its own (a camera-mode
    // screen opened on its own) a plain one grades the running quests just the same.
    static Puzzles::Photo::PhotoSnapQuestController standalone;
    return &standalone;
}

UI::Photography::PhotographySnapButton* PhotographySnapController::snapButton() const {
    PhotographyUIController* hud = uiController.get();
    return hud ? hud->snapButtonUI.get() : nullptr;
}

// Refuses the press while another snapshot runs, a back step is under way, either icon is locked
// or the collection screen is open. There is no co_await between the first test and the claim, so
// the coroutine cannot be suspended there and let a second press pass the same test.
Engine::Task<void> PhotographySnapController::OnCameraSnap() {
    if (IsSnapping()) co_return;
    if (Inputs::BackManager* back = Inputs::BackManager::I(); back && back->IsBacking()) co_return;
    if (UI::IconController* icons = Icons()) {
        UI::CameraIcon* camera = icons->m_cameraIcon.iconView();
        UI::Icon* collection = icons->m_photoCollectionIcon.photoCollectionIcon.get();
        if ((camera && camera->isLock()) || (collection && collection->isLock())) co_return;
    }
    if (UI::PhotoCollectionUI* book = CollectionScreen(); book && book->isActiveAndEnabled()) co_return;

    auto hold = std::make_shared<SnapHold>();
    // Both flags are set together: the shared one refuses further presses, and the hold's own one
    // entitles Release to clear it.
    hold->snapping = true;
    Snapping() = true;
    // Kept in the member so that OnDestroy can release the claim while this coroutine is still
    // suspended.
    m_hold = hold;
    ReleaseOnExit release{hold};
    try {
        // The listener starts this coroutine without awaiting it, so exceptions from any step are
        // dealt with here. The release guard lies outside the try and runs after either handler.
        co_await Snap();
    } catch (const Engine::OperationCanceledException&) {
        // The HUD went away mid-step: the snapshot just ends.
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

Engine::Task<void> PhotographySnapController::Snap() {
    // Without a claim from OnCameraSnap a fresh hold is used. Its snapping flag is false, so
    // releasing it gives back the zoom lock but leaves the shared flag alone.
    std::shared_ptr<SnapHold> hold = m_hold ? m_hold : std::make_shared<SnapHold>();
    UnlockZoomOnExit unlockZoom{hold};

    DetectResult result = co_await GetDetectResult();
    // This is the verdict on the shot as a whole, separate from each quest's grade. A quest is
    // reported only when both hold: the shot is a success and the quest's own status is Success.
    const bool success =
        result.resultType == ResultType::Scenary_Success || result.resultType == ResultType::NP_Contains;
    Puzzles::Photo::PhotoSnapQuestController* quests = questController();
    std::vector<std::shared_ptr<PhotoQuestBase>> runningQuests;
    if (quests) runningQuests = quests->GetRunningQuests();
    // Each quest is graded once, now: its monologue and its report to the flow both follow this
    // grade, even when what it reads (a flag, say) changes before the preview closes.
    std::vector<QuestStatus> statuses;
    // Entry i belongs to runningQuests[i], and both loops below rely on that pairing.
    for (const auto& quest : runningQuests) statuses.push_back(quest->GetStatus(result));

    if (!uiController) co_return;
    co_await uiController->ShowSplashAnim();

    std::vector<PhotoOS> monologues;
    if (success) {
        // Quests are handled in list order. If the first is Default and the second is
        // InterruptOnSplash and succeeds, the first one's monologue is collected, then the
        // snapshot ends at the second: no picture is cut or stored and that monologue is not
        // raised.
        for (size_t i = 0; i < runningQuests.size(); ++i) {
            const PhotoQuestBase& quest = *runningQuests[i];
            if (quest.sendResultTime == SendResultTime::InterruptOnSplash) {
                if (TriggerSnapSuccess_FlowEvent(quest, statuses[i])) co_return;
            } else if (quest.sendResultTime == SendResultTime::TriggerOnSplash) {
                // The pause follows only when the event was really raised; a failed quest does not
                // delay the preview.
                if (TriggerSnapSuccess_FlowEvent(quest, statuses[i])) co_await Engine::Delay(kShortPeriod);
            }
            // Collected for failed quests too, since the shot can be a success while a single
            // quest is not. The lines are held back until the preview has closed.
            if (quests) monologues.push_back(quests->GetQuestResponseOS(quest, statuses[i]));
        }
    }

    const bool isCaptureAny = quests && quests->IsCaptureAnyQuestTarget(result);
    Entries entries;
    const bool hasEntries = PhotoEasterEggHelper::TryGetEasterEggEntries(result, entries);
    // The easter-egg flow needs exactly one entry and no target of a running decoration quest in
    // the shot. With two entries, or one entry plus such a target, the photo is treated as an
    // ordinary landscape.
    const bool isEasterEggFlow = hasEntries && !isCaptureAny && entries.size() == 1;

    std::shared_ptr<Engine::Texture2D> chopTex = GetChopTex();
    // The picture and its background are set before the splash is hidden, so they are in place
    // when it goes.
    SetPreview(chopTex, entries, isEasterEggFlow);

    if (!uiController) co_return;
    co_await uiController->ShowBlur();
    if (!uiController) co_return;
    co_await uiController->HideSplashAnim();

    if (isEasterEggFlow)
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::OS_Upper, Common::ActionState::Start, entries.front()->ResponseOS));

    // The player closes the preview. A HUD that goes away meanwhile ends the snapshot.
    if (!uiController) co_return;
    // Zoom is locked just for the open preview. The guard at the top gives it back if the wait
    // throws.
    hold->LockZoom();
    {
        // The flag is shared by the subscription and the wait condition, so neither depends on the
        // lifetime of the other.
        auto ended = std::make_shared<bool>(false);
        DisposeOnExit listening{
            uiController->onPreviewEnd().First().Subscribe([ended](Engine::Rx::Unit) { *ended = true; })};
        // The condition holds its own copy of the reference and so does not read the controller.
        // It becomes true when the preview is closed or when the HUD is gone, and the test after
        // the wait tells these apart.
        Engine::Ref<PhotographyUIController> hud = uiController;
        auto closedOrGone = [ended, hud] { return *ended || !hud; };
        co_await Engine::WaitUntilTask(closedOrGone);
    }
    // Given back before the closing animation, so zoom is available while that plays; the guard
    // then finds no lock left.
    hold->UnlockZoom();
    if (!uiController) co_return;

    const bool full = PlayCountAnim(chopTex, entries, isEasterEggFlow);
    if (UI::PhotoCollectionUI* book = CollectionScreen()) book->LoadDataAndUpdateRedPoints();

    if (full)
        co_await uiController->HidePreview_Full();
    else
        co_await uiController->HidePreview_Normal();

    // The two splash timings were reported above; the remaining quests are reported now that the
    // preview is closed. The earlier grades are used, but TriggerFlowEvents still tests that each
    // puzzle is Current, so one that ended during the preview is not ended again.
    if (success) {
        for (size_t i = 0; i < runningQuests.size(); ++i) {
            SendResultTime when = runningQuests[i]->sendResultTime;
            if (when == SendResultTime::Default || when == SendResultTime::Unknown)
                TriggerSnapSuccess_FlowEvent(*runningQuests[i], statuses[i]);
        }
        if (result.successNPs)
            for (const Engine::Ref<NPHandlerBase>& np : *result.successNPs)
                if (NPHandlerBase* handler = np.get())
                    for (IPhotoTriggerable* triggerable :
                         handler->gameObject()->GetComponents<IPhotoTriggerable>())
                        triggerable->Trigger();
    }
    // After an unsuccessful shot the list is empty and this raises nothing.
    if (quests) quests->RaisePhotoOS(monologues);
    OnSnapFinished_EasterEggHandling(entries, isEasterEggFlow);
}

Engine::Task<DetectResult> PhotographySnapController::GetDetectResult() {
    ViewManager* views =
        ViewManager::IsAwakened() && !ViewManager::IsDestroyed() ? ViewManager::I() : nullptr;
    CameraManager* cameras = views ? views->camManager() : nullptr;
    Controllers::CameraController* active = cameras ? cameras->activeController() : nullptr;
    // Without an active physical camera the graph is not run. The warning says that the camera is
    // not a physical one and that detection is skipped.
    if (!active || !active->IsPhysicalCamera()) {
        Engine::Debug::LogWarning("不是 Physical Camera, 不會偵測");
        co_return DetectResult::None();
    }
    PhotographyUIController* hud = uiController.get();
    Engine::Rect rect = hud ? hud->GetDetectAreaScreenRect() : Engine::Rect{};
    // Cleared before GetNPDetectResult, which is handed the same debug view; clearing later would
    // wipe what this shot adds to it.
    m_cameraSnapDebug->Clear(rect);
    PhotographyDetectContext context;
    context.snapCameraController = photographyCameraController;
    context.snapCamera = Engine::Ref<Engine::Camera>(photographyCamera());
    context.detectResults = GetNPDetectResult(m_cameraSnapDebug.get());
    context.debugController = m_cameraSnapDebug;
    PhotographyDetectFSM* tree = detectDecisionTree.get();
    // The exception ends the snapshot: OnCameraSnap logs it and frees the shutter.
    if (!tree) throw std::runtime_error("PhotographySnapController: no judgement graph");
    DetectResult result = co_await tree->GetDetectResult(std::move(context));
    m_cameraSnapDebug->PrepareDrawContext();
    if (IS_DEBUG) Engine::Debug::Log(result.ToString());
    co_return result;
}

// No camera or HUD gives an empty list rather than an error, and so the graph still runs and
// decides. Without a manager the detection is called with no handlers.
std::vector<NPDetectResult> PhotographySnapController::GetNPDetectResult(PhotographySnapDebug* debug) {
    Engine::Camera* camera = photographyCamera();
    PhotographyUIController* hud = uiController.get();
    if (!camera || !hud) return {};
    std::vector<NPHandlerBase*> handlers;
    if (NPManager* nps = NPManager::I()) handlers = nps->GetActiveHandlers();
    return m_snapDetect.GetNPDetectResult(*camera, hud->GetDetectAreaScreenRect(), handlers, debug);
}

// Cuts the view area out of an enlarged render and, if a blur overlay is showing, mixes in the
// same area of its blurred copy. Whenever the blurred part is missing, the sharp cut is returned
// alone. A missing HUD or camera throws, which ends the snapshot.
std::shared_ptr<Engine::Texture2D> PhotographySnapController::GetChopTex() {
    PhotographyUIController* hud = uiController.get();
    Engine::Camera* camera = photographyCamera();
    if (!hud || !camera)
        throw std::runtime_error("PhotographySnapController: no HUD or camera to cut the picture from");
    const Engine::Rect rect = hud->GetViewAreaScreenRect(static_cast<float>(kSuperScale));
    // Fractions are cut off, so a width of 1203.7 gives 1203. The blurred cut is scaled to this
    // size, and BlendTextures throws unless the sharp cut has the same one.
    const int w = static_cast<int>(rect.width);
    const int h = static_cast<int>(rect.height);

    Engine::TranslucentImage* blur = blurImage.get();
    Engine::TranslucentImageSource* source = blur ? blur->source() : nullptr;
    const bool hasBlur = source && source->HasScreen();
    const float alpha = hasBlur ? blur->color().a : 0.0f;
    // Mixing by nothing keeps every sharp byte as it is: the blurred copy and its upscale would
    // change nothing, so the camera renders once.
    const bool mixes = hasBlur && !(std::clamp(alpha, 0.0f, 1.0f) == 0.0f);
    const Engine::Texture2D* blurred = mixes ? source->BlurredScreen() : nullptr;

    std::shared_ptr<Engine::Texture2D> originalChop =
        TextureConverter::CreateChoppedTex(camera, rect, kSuperScale, nullptr);
    if (!hasBlur) return originalChop;
    if (!mixes) {
        Engine::Debug::Log(Engine::Format("start blend by alpha {0}", alpha));
        return originalChop;
    }
    if (!blurred) return originalChop;

    // The blurred copy stands for the camera's viewport at 1/2^k of its size.
    const float scale = 1.0f / static_cast<float>(1 << std::clamp(source->downsample, 0, 30));
    Engine::Rect small = hud->GetViewAreaScreenRect(scale);
    const Engine::Rect screen = source->ScreenRect();
    // The view area is measured from the screen's corner, but the blurred copy starts at the
    // camera's viewport. For a viewport at x 100 and a scale of 0.25, x moves back by 25.
    small.x -= screen.x * scale;
    small.y -= screen.y * scale;
    std::shared_ptr<Engine::RenderTexture> copy =
        Engine::RenderTexture::GetTemporary(blurred->width(), blurred->height());
    std::shared_ptr<Engine::Texture2D> blurredSmall;
    try {
        Engine::Graphics::Blit(*blurred, copy);
        blurredSmall = TextureConverter::RenderTex2Tex2D_CPU(copy, small, nullptr, Engine::FilterMode::Point);
    } catch (...) {
        // The temporary target is given back on failure as well as on success, and the exception
        // travels on.
        Engine::RenderTexture::ReleaseTemporary(copy);
        throw;
    }
    Engine::RenderTexture::ReleaseTemporary(copy);
    std::shared_ptr<Engine::Texture2D> blurredChop = UpscaleTexture(blurredSmall, w, h);
    // Null when the small cut is missing or the size is not positive; the sharp picture then
    // stands alone.
    if (!blurredChop) return originalChop;

    Engine::Debug::Log(Engine::Format("start blend by alpha {0}", alpha));
    return BlendTextures(*blurredChop, *originalChop, alpha);
}

// Scales bilinearly by one of two routes: directly on the pixels when the source is readable and
// can be resampled, otherwise through a temporary render target that is read back. Returns null
// for a null source or a size that is not positive.
std::shared_ptr<Engine::Texture2D> PhotographySnapController::UpscaleTexture(
    const std::shared_ptr<Engine::Texture2D>& source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    if (source->isReadable() && Engine::PixelResample::CanResample(*source)) {
        // What the blit into a temporary target and its read-back store, without the target.
        auto result = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
        result->filterMode = Engine::FilterMode::Point;
        Engine::PixelResample::Resample(*source, Engine::FilterMode::Bilinear, result->pixelBuffer());
        result->Apply();
        return result;
    }
    std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::GetTemporary(width, height);
    // The active target and the source's filter mode outlive this call, so both are remembered
    // here and restored on the normal and the failing path.
    std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::active();
    Engine::FilterMode filter = source->filterMode;
    target->filterMode = Engine::FilterMode::Bilinear;
    source->filterMode = Engine::FilterMode::Bilinear;
    std::shared_ptr<Engine::Texture2D> result;
    try {
        Engine::Graphics::Blit(*source, target);
        result = TextureConverter::RenderTex2Tex2D(target);
    } catch (...) {
        source->filterMode = filter;
        Engine::RenderTexture::SetActive(previous);
        Engine::RenderTexture::ReleaseTemporary(target);
        throw;
    }
    source->filterMode = filter;
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(target);
    return result;
}

// Mixes the four channels, alpha included, from sharp at 0 to blurred at 1; alpha is clamped to
// that range.
std::shared_ptr<Engine::Texture2D> PhotographySnapController::BlendTextures(
    const Engine::Texture2D& blurredChop, const Engine::Texture2D& originalChop, float alpha) {
    // Both pictures are read with one shared index, so differing sizes would pair the wrong pixels
    // or run past the end.
    if (blurredChop.width() != originalChop.width() || blurredChop.height() != originalChop.height())
        throw std::invalid_argument("Textures must be of the same size to blend.");
    float t = std::clamp(alpha, 0.0f, 1.0f);
    auto out = std::make_shared<Engine::Texture2D>(originalChop.width(), originalChop.height());
    const Engine::PixelBuffer& sharpPixels = originalChop.pixelBuffer();
    const Engine::PixelBuffer& blurredPixels = blurredChop.pixelBuffer();
    // The direct route needs both pictures readable and in RGBA8; any other pair goes through
    // Color32 copies below.
    if (blurredChop.isReadable() && originalChop.isReadable() &&
        sharpPixels.layout() == Engine::PixelLayout::RGBA8 &&
        blurredPixels.layout() == Engine::PixelLayout::RGBA8) {
        // Straight from both pictures' bytes into the new one's.
        Engine::PixelResample::Mix(sharpPixels, blurredPixels, t, out->pixelBuffer());
        out->Apply();
        return out;
    }
    std::vector<Engine::Color32> blurred = blurredChop.GetPixels32();
    std::vector<Engine::Color32> sharp = originalChop.GetPixels32();
    auto mix = [t](uint8_t s, uint8_t b) {
        // Done in float because the difference can be negative: sharp 200, blurred 100 and t 0.25
        // give 200 - 25 = 175. Halves round away from zero, so 11.5 becomes 12.
        float v = static_cast<float>(s) + t * (static_cast<float>(b) - static_cast<float>(s));
        return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    // Pixel work only, each row on its own: the rows mix in bands.
    const size_t width = static_cast<size_t>(originalChop.width());
    Engine::RowBands::Run(originalChop.height(), [&](int first, int end) {
        // The end row is exclusive: with a width of 4, rows 2 to 5 cover pixels 8 to 19. Results
        // overwrite sharp in place, which works because each pixel depends only on its own index.
        for (size_t i = static_cast<size_t>(first) * width; i < static_cast<size_t>(end) * width; ++i)
            sharp[i] = Engine::Color32{mix(sharp[i].r, blurred[i].r), mix(sharp[i].g, blurred[i].g),
                                       mix(sharp[i].b, blurred[i].b), mix(sharp[i].a, blurred[i].a)};
    });
    out->SetPixels32(sharp);
    out->Apply();
    return out;
}

void PhotographySnapController::SetPreview(const std::shared_ptr<Engine::Texture2D>& chopTex,
                                           const Entries& entries, bool isEasterEggFlow) {
    PhotographyUIController* hud = uiController.get();
    if (!hud) return;
    if (isEasterEggFlow && !entries.empty())
        hud->SetPreviewBackground(PhotoEasterEggHelper::GetEasterEggPhotoBackground(entries.front()->NP));
    else
        hud->SetPreviewBackgroundAsDefault();
    hud->SetPreviewPhoto(chopTex);
    hud->ShowPreviewPhoto();
}

// Stores the photo and starts the matching count animation without waiting for it. True means that
// the landscape store was already full and the photo was not saved, which selects the other
// closing animation in Snap. A missing HUD skips the animations but not the saving.
bool PhotographySnapController::PlayCountAnim(const std::shared_ptr<Engine::Texture2D>& chopTex,
                                              const Entries& entries, bool isEasterEggFlow) {
    PhotographyUIController* hud = uiController.get();
    // Tested before the landscape limit, so an easter egg is saved even when the landscapes are
    // full.
    if (isEasterEggFlow && !entries.empty()) {
        if (hud) hud->UpdateEasterEggCount(true);
        Common::DeviceCacher::SaveEasterEgg(chopTex.get(), entries.front()->NP);
        if (hud) hud->PlayCountAnim_EasterEgg().Forget();
        return false;
    }
    if (Common::DeviceCacher::IsLandscapeFull()) {
        if (hud) hud->PlayFullAnim_Landscape().Forget();
        return true;
    }
    if (hud) hud->UpdateLandscapeCount(true);
    Common::DeviceCacher::SaveLandscape(chopTex.get());
    if (hud) hud->PlayCountAnim_Landscape().Forget();
    // Asked again after saving: the photo that fills the last place unlocks the achievement and
    // still returns false. The next landscape shot stops at the test above and returns true.
    if (Common::DeviceCacher::IsLandscapeFull()) UnlockAchievement(m_achievementLandscapeFull);
    return false;
}

// Grades the quest at the moment of the call, whereas the overload below acts on a grade taken
// earlier.
bool PhotographySnapController::TriggerSnapSuccess_FlowEvent(const PhotoQuestBase& quest,
                                                             const DetectResult& result) {
    Puzzles::Photo::PhotoSnapQuestController* quests = questController();
    return quests && quests->TriggerQuest_Gameflow(quest, result);
}

bool PhotographySnapController::TriggerSnapSuccess_FlowEvent(const PhotoQuestBase& quest,
                                                             QuestStatus status) {
    return Puzzles::Photo::PhotoSnapQuestController::TriggerFlowEvents(status, quest);
}

// Checks the two easter-egg achievements once PlayCountAnim has passed the new photo to
// DeviceCacher. Without a branch or its catalogue neither is considered.
void PhotographySnapController::OnSnapFinished_EasterEggHandling(const Entries& entries,
                                                                 bool isEasterEggFlow) {
    if (!isEasterEggFlow || entries.empty()) return;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    PhotoSetting* catalogue = branch ? branch->Photo.get() : nullptr;
    if (!catalogue) return;
    const std::string* group = PhotoManager::I()->GetGroup(entries.front()->Key());
    std::vector<std::string> groupKeys;
    // An entry without a group leaves groupKeys empty, so the count below is 0.
    if (group)
        for (const PhotoInfo* row : catalogue->GetInfos(*group)) groupKeys.push_back(row->Key());
    std::vector<Common::DeviceCacher::PhotoPtr> existing = Common::DeviceCacher::GetAllExistEasterEggs();
    const auto n = std::count_if(existing.begin(), existing.end(), [&groupKeys](const auto& photo) {
        return photo && std::find(groupKeys.begin(), groupKeys.end(), photo->key()) != groupKeys.end();
    });
    Engine::Debug::Log(Engine::Format("EasterEgg Count: {0}", static_cast<int>(n)));
    // Three saved photos from the new entry's group are enough: 2 does not unlock it, 3 does.
    if (n > 2) UnlockAchievement(m_achievementEasterEggGroup);
    // This compares totals across all groups: a catalogue of 12 rows needs 12 saved photos.
    if (catalogue->Infos().size() == existing.size()) UnlockAchievement(m_achievementEasterEggAllGroups);
}

void PhotographySnapController::Awake() {
    m_snapListener = std::make_shared<RxGameEventListener>();
    m_snapListener->rxSubject.Subscribe([this](Engine::Rx::Unit) { OnCameraSnap().Forget(); }).AddTo(this);
    // The event is given a raw pointer, so m_snapListener must stay alive until OnDestroy
    // unregisters it.
    if (snapButtonEvent) snapButtonEvent->RegisterListener(m_snapListener.get());
}

void PhotographySnapController::Start() {
    m_cameraSnapDebug->Init(nullptr, this);
    // The overlay shows the blurred copy of the camera it lies over, unless content chose another.
    Engine::TranslucentImage* blur = blurImage.get();
    Engine::Camera* camera = photographyCamera();
    // A source that is already set is kept, and without a camera the overlay is left as it is.
    if (blur && !blur->source() && camera)
        blur->SetSource(camera->GetComponent<Engine::TranslucentImageSource>());
}

void PhotographySnapController::OnDestroy() {
    // Must name the same listener that Awake registered, while m_snapListener still owns it.
    if (snapButtonEvent && m_snapListener) snapButtonEvent->UnregisterListener(m_snapListener.get());
    // The snapshot ends with its controller: the shutter and the zoom work again at once.
    if (m_hold) m_hold->Release();
}

// The strings are the names the fields are exposed under, so renaming a member does not require
// changing its string.
void PhotographySnapController::Reflect(Engine::TypeBuilder<PhotographySnapController>& t) {
    t.Field("uiController", &PhotographySnapController::uiController);
    t.Field("detectDecisionTree", &PhotographySnapController::detectDecisionTree);
    t.Field("snapButtonEvent", &PhotographySnapController::snapButtonEvent);
    t.Field("photographyCameraController", &PhotographySnapController::photographyCameraController);
    t.Field("m_achievementLandscapeFull", &PhotographySnapController::m_achievementLandscapeFull);
    t.Field("m_achievementEasterEggGroup", &PhotographySnapController::m_achievementEasterEggGroup);
    t.Field("m_achievementEasterEggAllGroups", &PhotographySnapController::m_achievementEasterEggAllGroups);
    t.Field("blurImage", &PhotographySnapController::blurImage);
}

namespace {
const Engine::RegisterComponent<PhotographySnapController> kPhotographySnapControllerComponent;
}  // namespace

}  // namespace Tarn::PhotographySystem
