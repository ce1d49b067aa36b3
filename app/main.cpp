// tarn: parses the command line, then hands the options to a front end (a window, a script, a tool
// front end or the headless boot run).
#include <cstdio>
#include <string>
#include <vector>

#include "app/BundlesFrontEnd.h"
#include "app/CreditsRun.h"
#include "app/HeadlessRun.h"
#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "app/PlayFrontEnd.h"
#include "app/PuzzleFrontEnd.h"
#include "app/RunSetup.h"
#include "app/WindowFrontEnd.h"

// Settles what the whole run shares before any front end starts: options, platform, default
// content pack, audio output and frame writer. One front end then supplies the exit code. Bad
// arguments return 2, and a failed set-up step or an unwritten screenshot after a clean run
// returns 1.
int main(int argc, char** argv) {
    // With argc 0 there is no program name to skip and the list is empty; with argc 3 it holds
    // argv[1] and argv[2].
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    auto options = Tarn::App::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), Tarn::App::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", Tarn::App::UsageText().c_str());
        return 0;
    }
    if (!Tarn::App::SetUpPlatform(*options)) return 1;
    if (options->content.empty())
        options->content =
            Tarn::App::FindDefaultContentPack(Tarn::App::ExecutablePath(argc > 0 ? argv[0] : nullptr));
    Tarn::App::ExitAtFrame(*options);
    Tarn::App::AudioOutput audio(options->audioOut);
    if (!audio.Ok()) return 1;
    Tarn::App::FrameWriter frames(options->framesDir, options->every);
    // The test asks whether a code came back, not whether it is zero: a held 0 returns here, and
    // an empty result falls through.
    if (Tarn::App::WantsWindow(*options))
        if (auto rc = Tarn::App::RunWindow(*options)) return *rc;
    Tarn::App::ScreenshotKeeper screenshot(options->screenshot);
    // The first match wins, so play is taken before script when both are set.
    const int rc = options->credits           ? Tarn::App::RunCredits(*options)
                   : !options->play.empty()   ? Tarn::App::RunPlay(*options)
                   : !options->puzzle.empty() ? Tarn::App::RunPuzzle(*options)
                   : options->panorama        ? Tarn::App::RunPanorama(*options)
                   : options->bundles         ? Tarn::App::RunBundles(*options)
                   : !options->script.empty() ? Tarn::App::RunInputScript(*options)
                                              : Tarn::App::RunHeadless(*options);
    // A screenshot asked for and not written fails the run.
    if (!screenshot.Write() && rc == 0) return 1;
    // Write is called before rc is tested, so a failed run still tries its screenshot and keeps
    // its own code.
    return rc;
}
