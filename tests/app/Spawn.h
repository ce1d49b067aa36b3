#pragma once
// The real program started as a child (no shell), its output read back; for runs that must end
// the way a process ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/DemoScript.h"

extern char** environ;

namespace TarnTest {

struct Child {
    int rc = -1;  // the exit code, or 128 + the signal that ended it
    std::string out, err;
    // When it was killed: standard output before the line that had it killed.
    std::optional<std::string> outBeforeKill;
};

// Runs tarn with the arguments, standard error into `errFile`. `killWhen` sees each line of
// standard output as it comes; the first one it holds for has the child killed.
inline Child Spawn(const std::vector<std::string>& args, const std::filesystem::path& errFile,
                   const std::function<bool(const std::string&)>& killWhen = {}) {
    Child child;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv = {TARN_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TARN_BINARY, &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        ADD_FAILURE() << "cannot start " << TARN_BINARY;
        return child;
    }
    bool killed = false;
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        child.out.append(buffer, static_cast<size_t>(n));
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1))
            if (!killed && killWhen && killWhen(pending.substr(0, eol))) {
                kill(pid, SIGKILL);
                killed = true;
                child.outBeforeKill = child.out.substr(0, child.out.size() - pending.size());
            }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    child.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    child.err = ReadText(errFile);
    return child;
}

}  // namespace TarnTest
