#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// One run of the tarnholt-replay program: its exit status and what it wrote.
struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs REPLAY_BIN with `args` (shell words), in `folder` when one is given;
// stderr goes through a file in the scratch folder.
inline ToolResult runReplayTool(const std::string& args, const std::filesystem::path& scratch,
                                const std::filesystem::path& folder = {}) {
    const std::string errPath = (scratch / "stderr.txt").string();
    const std::string in = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
    const std::string cmd = in + std::string(REPLAY_BIN) + " " + args + " 2>" + errPath;
    ToolResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream e(errPath);
    std::stringstream s;
    s << e.rdbuf();
    r.err = s.str();
    return r;
}
