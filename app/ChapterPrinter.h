#pragma once
// What a scripted run prints of the story as it plays: the flow messages the bus carries, the
// open nodes each time they change (as the flow overlay words them), the in-game texts, a shown
// choice's answers, items gained, flags changed, panorama and close-up changes, saves, the cinema
// (its clip, its timed texts), the letter box coming on and going off and withdrawn nodes. Every
// line goes through the front end's own printer, so a script's `until` sees it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PhotographyFrontEnd.h"
#include "app/TextPrinter.h"
#include "engine/core/Lifetime.h"

namespace Engine {
class InputScript;
}
namespace Tarn::Common {
class ActionEvent;
struct PanoramaSwitchedEvent;
}  // namespace Tarn::Common
namespace Mox::Achievement {
struct AchievementUnlockedEvent;
}
namespace Tarn::Items {
struct AddItemEvent;
}
namespace Tarn {
class TalkChoice;
}

namespace Tarn::App {

class ChapterPrinter {
public:
    using PrintFn = std::function<void(const std::string&)>;
    explicit ChapterPrinter(PrintFn print);
    ~ChapterPrinter();
    ChapterPrinter(const ChapterPrinter&) = delete;
    ChapterPrinter& operator=(const ChapterPrinter&) = delete;
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    // Once per frame: what changed since the last frame.
    void Watch();

    // Where the story stands: the current panorama, the items held and the flags set.
    void PrintState();

    // Gives the script camera mode's `snap` and `dial` commands; camera mode's news (the
    // counters, the judgement, the preview, the photos stored) is printed while it is on screen.
    void AttachPhotography(Engine::InputScript& script);

    // The answers of a choice as shown: `Option_0 "text", Option_1 "text"`.
    static std::string DescribeChoice(const TalkChoice& choice);

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& m);
    void OnItem(const Items::AddItemEvent& e);
    void OnAchievement(const Mox::Achievement::AchievementUnlockedEvent& e);
    void OnSwitched(const Common::PanoramaSwitchedEvent& e);
    void WatchFlow();
    void WatchTexts();
    void WatchFlags();
    void WatchPhotography();
    void WatchCameraIcon();
    void WatchCameraMode();
    void WatchIngameMasks();
    // The letter box's slides, named by the flow action that asked for them.
    void NoteLetterBox(const Common::ActionEvent& m);
    void OnLetterBoxLog(std::string_view line);

    PrintFn m_print;
    int m_log = 0;
    std::vector<std::string> m_open;
    TextPrinter m_textPrinter{[this](const std::string& line) { m_print(line); }};
    const TalkChoice* m_choice = nullptr;  // compared only, never followed
    std::string m_closeup;
    std::map<std::string, bool, std::less<>> m_flags;
    PhotographyFrontEnd m_photography{[this](const std::string& line) { m_print(line); }};
    bool m_cameraIconShown = false;
    bool m_cameraMode = false;
    int m_cameraModeVisits = 0;
    // Per in-game layer (lower, middle, upper): a mask fade is under way.
    bool m_maskFading[3] = {false, false, false};
    std::string m_letterBox = "common";  // who asked for the letter box last: common or cinema
    Engine::Lifetime m_life;
};

}  // namespace Tarn::App
