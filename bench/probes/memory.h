#pragma once

#include <fstream>
#include <string>

/// A line of this process's status in megabytes: "VmRSS:" for the memory it holds now, "VmHWM:" for its peak.
inline double Megabytes(const std::string& line) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != line;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}
