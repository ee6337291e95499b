/*
 * Finds processes by reading /proc afresh at each call. A process may end between the listing and
 * the reading of its files; the text is then empty, which matches no server and gives parent 0.
 */
#include "support/processes.h"

#include <string>

#include "engine/io/file.h"

namespace {

namespace fs = std::filesystem;

struct Status {
    char state = 0;
    pid_t parent = 0;
};

/// From /proc/PID/stat, whose second field, the program's name, may hold spaces and brackets.
Status StatusOf(pid_t process) {
    const std::string line = engine::ReadFile(fs::path("/proc") / std::to_string(process) / "stat").value_or("");
    // The last bracket ends the name whatever it holds: in "12 (a) b) S 7 1" the state S is two
    // places after it and the parent 7 four.
    const size_t end = line.rfind(')');
    Status status;
    if (end == std::string::npos || end + 4 >= line.size()) return status;
    status.state = line[end + 2];
    status.parent = std::stoi(line.substr(end + 4));
    return status;
}

/// Those of /proc that are processes.
std::vector<pid_t> Processes() {
    std::vector<pid_t> processes;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") == std::string::npos) processes.push_back(std::stoi(name));
    }
    return processes;
}

}  // namespace

std::vector<pid_t> ServersOf(const fs::path& folder) {
    std::vector<pid_t> servers;
    for (const pid_t process : Processes()) {
        const std::string command =
            engine::ReadFile(fs::path("/proc") / std::to_string(process) / "cmdline").value_or("");
        // Each argument in cmdline ends in a zero byte. Searching with it keeps "/brix-server"
        // from matching "/brix-server-old", and folder "/tmp/a" from matching "/tmp/ab".
        const auto has = [&](const std::string& word) { return command.find(word + '\0') != std::string::npos; };
        if (has("/brix-server") && has(fs::weakly_canonical(folder).string())) servers.push_back(process);
    }
    return servers;
}

pid_t ParentOf(pid_t process) { return StatusOf(process).parent; }

std::map<pid_t, char> ChildrenOf(pid_t parent) {
    std::map<pid_t, char> children;
    for (const pid_t process : Processes())
        if (const Status status = StatusOf(process); status.parent == parent) children[process] = status.state;
    return children;
}
