// tarn: boots the platform on a content pack, runs the frame loop and exits cleanly.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "app/InputFrontEnd.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/UpdateManager.h"

namespace {

struct Options {
    std::string content = "content/demo";
    int frames = 0;
    float seconds = 1.0f;
    float frameTime = 1.0f / 60.0f;
    // Scripted input run (app/InputFrontEnd).
    std::string script;
    bool motion = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: tarn [--content DIR] [--frames N | --seconds S] [--fps N]\n"
                 "  --content DIR  content pack to run (default content/demo)\n"
                 "  --frames N     run N frames, then quit\n"
                 "  --seconds S    run S seconds of game time, then quit (default 1)\n"
                 "  --fps N        frames per second of the simulated clock (default 60)\n"
                 "  --script FILE  play an input script on the _Main scene and print the input\n"
                 "  --motion       with --script: gyroscope motion on for the run\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tarn: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--content") {
            const char* v = next("--content");
            if (!v) return false;
            o.content = v;
        } else if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return false;
            o.frames = std::atoi(v);
        } else if (a == "--seconds") {
            const char* v = next("--seconds");
            if (!v) return false;
            o.seconds = static_cast<float>(std::atof(v));
        } else if (a == "--fps") {
            const char* v = next("--fps");
            if (!v) return false;
            int fps = std::atoi(v);
            if (fps <= 0) return false;
            o.frameTime = 1.0f / static_cast<float>(fps);
        } else if (a == "--script") {
            const char* v = next("--script");
            if (!v) return false;
            o.script = v;
        } else if (a == "--motion") {
            o.motion = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "tarn: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    namespace fs = std::filesystem;
    if (!fs::is_directory(options.content)) {
        std::fprintf(stderr, "tarn: content pack not found: %s\n", options.content.c_str());
        return 1;
    }
    Engine::Debug::SetEcho(false);
    Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        const char* tag = e.type == Engine::LogType::Log       ? ""
                          : e.type == Engine::LogType::Warning ? "warning: "
                                                               : "error: ";
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    });

    auto& world = Engine::World::Get();
    Tarn::UpdateManager::I();
    if (!Engine::ContentPack::Mount(options.content) || !Tarn::Settings::LoadStartupSettings()) return 1;
    if (!options.script.empty()) {
        const int rc = TarnApp::RunInputScript({options.content, options.script, options.frameTime, options.motion});
        world.Shutdown();
        return rc;
    }
    std::printf("%s\n", Engine::Format("Tarn: content pack {0} ({1} assets)", options.content,
                                       Engine::ContentPack::Addresses().size())
                            .c_str());
    if (Engine::GameObject* drawer = Engine::Addressables::InstantiateSync("Templates/Ch1/Drawer")) {
        std::printf("%s\n", Engine::Format("Placed {0} with {1} parts.", drawer->name(),
                                           drawer->transform()->childCount())
                                .c_str());
        if (auto* animator = drawer->GetComponent<Engine::Animator>()) animator->SetTrigger("Open");
    }
    if (options.frames > 0)
        world.RunFrames(options.frames, options.frameTime);
    else
        world.RunFor(options.seconds, options.frameTime);
    std::printf("%s\n", Engine::Format("Ran {0} frames ({1:F2} s of game time), tick {2}.",
                                       Engine::Time::frameCount(), Engine::Time::time(),
                                       Tarn::UpdateManager::CurrentTick())
                            .c_str());
    world.Shutdown();
    return 0;
}
