/*
 * Runs the registered figures through Google Benchmark and prints them as a table or as JSON. Each
 * figure becomes a benchmark named by its key, Measure stores the number in a counter of the same
 * name, and Collector reads it back by that name. The library thus serves for selecting and
 * running, while the figures do their own timing.
 */
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "figure.h"

namespace {

struct Result {
    // Points into the list of figures, which must not grow once results are collected.
    const Figure* figure;
    double value;
};

/// Collects the figures instead of printing timings.
class Collector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& key = run.run_name.function_name;
            // A failed figure is reported on stderr and gets no row, so stdout stays valid JSON.
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", key, run.error_message);
                failed = true;
            } else {
                // The search cannot come up empty, because main registers benchmarks from this
                // same list.
                results.push_back(
                    {&*std::ranges::find(RegisterFigure::All(), key, &Figure::key), run.counters.at(key)});
            }
        }
    }

    std::vector<Result> results;
    bool failed = false;
};

void Measure(benchmark::State& state, const Figure& figure) {
    // Runs once, as main asks for a single iteration; a figure repeats its own work where it needs
    // to.
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            state.counters[figure.key] = figure.measure();
        } catch (const std::exception& error) {
            // The library expects the loop to be left after an error is set, hence the break.
            state.SkipWithError(error.what());
            break;
        }
    }
}

void PrintTable(const std::vector<Result>& results) {
    fmt::print("{:<26}{:>10}{:>9}{:8}{}\n", "figure", "measured", "at most", "", "what");
    for (const auto& [figure, value] : results)
        fmt::print("{:<26}{:>10.3f}{:>9}{:^8}{}\n", figure->key, value, figure->limit,
                   value <= figure->limit ? "ok" : "MISSED", figure->what);
}

void PrintJson(const std::vector<Result>& results) {
    engine::Json json = engine::Json::object();
    for (const auto& [figure, value] : results) json[figure->key] = value;
    fmt::print("{}\n", json.dump());
}

}  // namespace

int main(int argc, char** argv) try {
    bool json = false;
    std::string filter = ".";
    CLI::App commandLine("Measures how fast Brix is. Use the release build.");
    commandLine.add_flag("--json", json, "Print one JSON object instead of the table");
    commandLine.add_option("--filter", filter, "Measure only the figures whose keys match")->type_name("REGEX");
    CLI11_PARSE(commandLine, argc, argv);
    // The game's own notes would bury the table.
    engine::Log::SetPrintedLevel(engine::Log::Level::Warning);

    for (const Figure& figure : RegisterFigure::All())
        benchmark::RegisterBenchmark(figure.key.c_str(), Measure, figure)->Iterations(1);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, filter);
    benchmark::Shutdown();

    (json ? PrintJson : PrintTable)(collector.results);
    // A figure above its limit still exits with 0. Failure means that a measurement threw or that
    // the filter matched nothing.
    return collector.failed || collector.results.empty() ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brix-bench: %s\n", error.what());
    return 1;
}
