/*
 * Measures whole processes from outside: how long the game takes to start, how much memory it
 * peaks at and how that memory grows. Probe programs do the work and print one number, which
 * NumberFrom reads. Figures that need an account and downloaded content first create an
 * Installation, which prepares both by a probe run of its own.
 */
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "figure.h"
#include "support/local_server.h"
#include "support/temp_dir.h"

namespace {

double NumberFrom(const Program& probe) {
    const std::string line = probe.ReadLine();
    // A probe that ends without printing gives an empty line.
    if (line.empty()) throw std::runtime_error("the probe failed");
    return std::stod(line);
}

/// A server, and a data folder in which the game has been played before.
class Installation {
public:
    // The members are ready by now, so the server already answers when the install job calls it.
    Installation() { Run("install"); }

    double Run(const std::string& job) const {
        return NumberFrom(Program("probe-game", {job, "--data", m_folder / "game", "--server", m_server.Url(), "--ca",
                                                 m_server.Certificate()}));
    }

private:
    // Declared before the server, which keeps its data inside: the folder is made first and
    // removed last.
    TempDir m_folder;
    LocalServer m_server{m_folder / "server"};
};

double WarmStartSeconds() {
    // Opening no sound card prints pages of complaints, and a real one should not play during a measurement.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Installing happens before the clock starts, so the five launches find the content in place.
    const Installation installation;
    std::vector<double> times(5);
    for (double& time : times) {
        const auto launch = std::chrono::steady_clock::now();
        installation.Run("start");
        time = std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
    }
    return Median(times);
}

double MegabytesOverWindow() {
    const auto peakOf = [](const std::string& program, std::vector<std::string> arguments) {
        Program probe(program, std::move(arguments));
        const double peak = NumberFrom(probe);
        probe.Finish();
        return peak;
    };
    // What SDL and an empty window need is subtracted, which leaves the game's own share.
    return peakOf("probe-game", {"editor"}) - peakOf("probe-window", {});
}

const RegisterFigure kWarmStart{
    {"warm_start_s", "launch to a tappable title, content already there, real time", 1.5, WarmStartSeconds}};
const RegisterFigure kMemory{
    {"memory_over_window_mb", "peak in the editor with 1,000 parts, over a bare window", 80, MegabytesOverWindow}};
const RegisterFigure kGrowth{{"memory_growth_percent", "from the 5th to the 50th trip menu, editor, play, menu", 2,
                              [] { return Installation().Run("trips"); }}};

}  // namespace
