/*
 * Starts a looped music track, a chime and a packaged video, then lets a painted panel steer the
 * sound and follow the clip. StartBundlesMedia creates the objects, gives the panel its printer,
 * picture and video, and returns; after that the work happens in the panel's Update and OnGUI. The
 * video draws into a render texture that the panel shares and shows. Each report goes through the
 * print function handed in at the start, which callbacks copy so that they can run on their own.
 */
#include "app/BundlesMediaDemo.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Projects/FPS.h"
#include "framework/Projects/GUIHelper.h"
#include "framework/Video/TextureVideoPlayer.h"

namespace Tarn::App {

namespace {

using Basalt::Audio::AudioManager;
using Basalt::Projects::GUIHelper::FitWidthColorButton;
using Basalt::Projects::GUIHelper::HorizontalSlider;
using Basalt::Projects::GUIHelper::HorizontalSplitter;

constexpr const char* kMusic = "Framework/Music/Theme";
constexpr const char* kChime = "Framework/Sounds/Chime";
const std::vector<std::string> kMutes{"None", "Music", "Sound", "All"};

// At most two decimals and no padding: 0.5 gives "0.5", 0.756 gives "0.76" and 1 gives "1".
std::string Level(float v) {
    return Engine::Format("{0:0.##}", v);
}

}  // namespace

// The developer panel and what it drives; a drawer of the debug GUI while enabled.
class MediaPanel : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "MediaPanel"; }

    std::function<void(const std::string&)> print;
    Engine::Ref<Basalt::Video::TextureVideoPlayer> video;
    std::shared_ptr<Engine::RenderTexture> picture;
    // The last values applied from the sliders. They start at 1 without asking the audio manager,
    // so nothing is sent to it until a slider moves.
    float musicVolume = 1, soundVolume = 1;
    std::string mute = "None";
    bool videoDone = false;
    // The time text seen by the last Update; while it is empty, the "prepared" line has not been
    // told yet.
    std::string videoTime;

    // OnDisable binds the same method and object as this call, which is how the removal names the
    // drawer added here.
    void OnEnable() override { Engine::GUI::AddDrawer(Engine::Action::Bind<&MediaPanel::OnGUI>(this)); }
    void OnDisable() override { Engine::GUI::RemoveDrawer(Engine::Action::Bind<&MediaPanel::OnGUI>(this)); }

    // The video's progress every two seconds, from the moment it is prepared.
    void Update() override {
        // The total time stays empty until the clip is prepared, and the reference tests false
        // once the video's object is gone.
        if (!video || video->TotalTime().empty()) return;
        const std::string now = video->NowTime();
        // The comparison with videoTime gives one line per new time text, not one per frame. Only
        // the last digit is tested: a time ending in 4 prints, one ending in 5 does not. A
        // progress of 0.426 is told as 43%.
        if (videoTime.empty())
            print(Engine::Format("[Media] video prepared and playing, total {0}", video->TotalTime()));
        else if (now != videoTime && (now.back() - '0') % 2 == 0)
            print(Engine::Format("[Media] video {0} / {1} ({2}%)", now, video->TotalTime(),
                                 static_cast<int>(std::lround(video->Progress() * 100))));
        videoTime = now;
    }

    void OnGUI() {
        const float h = static_cast<float>(Engine::Screen::height());
        // The top edge is 4% of the screen height plus 8, so a height of 1000 starts the panel at
        // 48.
        Engine::GUILayout::BeginArea(Engine::Rect(16, h * 0.04f + 8, 360, h));
        Engine::GUILayout::Box("Framework media", {Engine::GUILayout::Width(344)});
        // The slider returns its current position each time it is drawn; Changed decides whether
        // that is news.
        Changed("Music Volume", musicVolume, HorizontalSlider("Music Volume", musicVolume, 0, 1),
                [](float v) { AudioManager::I()->SetMusicVolume(v); });
        Changed("Sound Volume", soundVolume, HorizontalSlider("Sound Volume", soundVolume, 0, 1),
                [](float v) { AudioManager::I()->SetSoundVolume(v); });
        Engine::GUILayout::Label("Mute");
        Engine::GUI::SetNextControlName("Mute");
        const std::string chosen =
            Basalt::Projects::GUIHelper::SelectionGrid(kMutes, mute, Engine::Color(0.6f, 0.8f, 1, 1));
        if (chosen != mute) {
            mute = chosen;
            // Both flags are set on every change, so going from "All" to "Music" also turns the
            // sound back on.
            AudioManager::I()->SetIsMusicMute(mute == "Music" || mute == "All");
            AudioManager::I()->SetIsSoundMute(mute == "Sound" || mute == "All");
            print("[Media] Mute " + mute);
        }
        HorizontalSplitter(2, 4);
        if (FitWidthColorButton("Chime", Engine::Color(1, 0.85f, 0.4f, 1))) {
            print("[Media] Chime pressed");
            PlayChime();
        }
        HorizontalSplitter(2, 4);
        // The reserved size matches the 320 by 180 render texture made in StartBundlesMedia.
        if (picture) Engine::GUI::DrawTexture(Engine::GUILayout::GetRect(320, 180), picture);
        Engine::GUILayout::Label(video
                                     ? Engine::Format("Video {0} / {1}", video->NowTime(), video->TotalTime())
                                     : std::string(videoDone ? "Video finished" : "Video"));
        Engine::GUILayout::EndArea();
    }

    // Works on the panel's own field through the reference: the new value is stored first, then
    // applied and printed, so the next draw sees no difference and stays quiet.
    template <class F>
    void Changed(const char* title, float& kept, float now, F apply) {
        if (std::fabs(now - kept) < 1e-6f) return;
        kept = now;
        apply(now);
        print(Engine::Format("[Media] {0} {1}", title, Level(now)));
    }

    // The callback takes a copy of the printer instead of the panel, so it does not need the panel
    // to be alive when the sound starts.
    void PlayChime() {
        auto printer = print;
        AudioManager::I()->PlaySound(std::string(kChime), [printer](Engine::AudioSource* s) {
            printer(Engine::Format("[Media] sound {0} plays (priority {1}, volume {2}{3})",
                                   s->gameObject()->name(), s->priority(), Level(s->volume()),
                                   s->mute() ? ", muted" : ""));
        });
    }
};

// Needs the audio manager and its music object to exist already; without them it prints one line
// and creates nothing.
void StartBundlesMedia(std::function<void(const std::string&)> print, const std::filesystem::path& content) {
    AudioManager* audio = AudioManager::I();
    if (!audio || !audio->music()) {
        print("[Media] the framework's audio manager is not there");
        return;
    }
    Engine::GameObject* root = Engine::GameObject::Create("Framework Media");
    root->AddComponent<Basalt::Projects::FPS>();
    auto* panel = root->AddComponent<MediaPanel>();
    // Must be set before PlayChime below, which copies the printer.
    panel->print = print;

    auto printer = print;
    audio->PlayMusic(kMusic, true, 0);
    if (auto* source = audio->music()->GetComponentInChildren<Engine::AudioSource>())
        print(Engine::Format("[Media] music {0} plays ({1}, looping)", kMusic, source->gameObject()->name()));
    panel->PlayChime();

    // The video's object removes itself when the clip has played; the panel only refers to it.
    Engine::GameObject* holder = Engine::GameObject::Create("Video Holder");
    // The holder is inactive while the video's components are added, so the object becomes active
    // in the hierarchy only when it is detached, with m_videoPlayer already assigned.
    holder->SetActive(false);
    Engine::GameObject* go = Engine::GameObject::Create("Texture Video", holder->transform());
    auto* engineVideo = go->AddComponent<Engine::VideoPlayer>();
    panel->picture = std::make_shared<Engine::RenderTexture>(320, 180);
    engineVideo->SetTargetTexture(panel->picture);
    auto* player = go->AddComponent<Basalt::Video::TextureVideoPlayer>();
    player->m_videoPlayer = engineVideo;
    // Detached before the holder is destroyed, so that the video object does not go with it.
    go->transform()->SetParent(nullptr);
    Engine::Object::Destroy(holder);
    panel->video = player;
    Engine::Ref<MediaPanel> panelRef(panel);
    // Set before the clip is requested. The panel is held by a checked reference, since it may be
    // gone when the clip ends; videoDone then switches the label to "Video finished".
    player->SetFinishedCallack([printer, panelRef] {
        printer("[Media] video finished");
        if (panelRef) panelRef->videoDone = true;
    });
    const std::string url = "file://" + (content / "videos" / "Ch1_Open.webm").string();
    player->PrepareByUrl(url);
    print("[Media] video asked for by URL videos/Ch1_Open.webm on a texture video player");
    Engine::GUI::SetPainted(true);
}

}  // namespace Tarn::App
