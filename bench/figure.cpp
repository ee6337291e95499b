/*
 * Keeps the list of figures and supplies the clock and the statistics they are computed with.
 */
#include "figure.h"

#include <algorithm>
#include <ctime>

namespace {

// Counts the calling thread alone, so sleeping, waiting and work on other threads do not show.
double CpuClock() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

std::vector<Figure>& RegisterFigure::All() {
    // Created on the first call, since constants in other source files register themselves in no
    // fixed order before main.
    static std::vector<Figure> figures;
    return figures;
}

double CpuSeconds(const std::function<void()>& work) {
    const double start = CpuClock();
    work();
    return CpuClock() - start;
}

double CpuRatio(int turns, const std::function<void()>& work, const std::function<void()>& baseline) {
    double workSeconds = 0, baselineSeconds = 0;
    // The ratio is taken of the sums, so a long turn weighs more than a short one.
    for (int turn = 0; turn < turns; ++turn) {
        workSeconds += CpuSeconds(work);
        baselineSeconds += CpuSeconds(baseline);
    }
    return workSeconds / baselineSeconds;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values; an empty list throws.
    return values.at(values.size() / 2);
}
