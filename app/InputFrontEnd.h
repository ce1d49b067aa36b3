#pragma once
// The text front end of a scripted run: loads the first scene, makes the start-up calls the
// input needs, plays an input script and prints what the input layer let through.
#include <string>

namespace TarnApp {

struct ScriptRun {
    std::string content;  // the mounted content pack
    std::string script;   // the input script file
    float frameTime = 1.0f / 60.0f;
    bool motion = false;  // gyroscope motion on for this run, whatever the stored switch says
};

// Prints to standard output; returns the process exit code (0 when the script ran to its end).
int RunInputScript(const ScriptRun& run);

}  // namespace TarnApp
