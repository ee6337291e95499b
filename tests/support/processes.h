#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include <sys/types.h>

/// The brix-servers that serve that folder.
std::vector<pid_t> ServersOf(const std::filesystem::path& folder);
/// Its parent, or 0 once it has gone.
pid_t ParentOf(pid_t process);
/// Each process whose parent it is, with its state as /proc gives it: 'Z' for one that has ended and not been waited
/// for.
std::map<pid_t, char> ChildrenOf(pid_t parent);
